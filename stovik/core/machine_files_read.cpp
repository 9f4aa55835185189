/*
 * Turns the bytes of needle files and control-line files into NeedleRows or vectors of tagCNTLINE.
 * A needle parser gets a non-zero width and height from ReadSize, compares the file's length with
 * the layout they imply, and only then touches the rows, because Unpack and CopyLines check no
 * bounds themselves. The control-line parsers settle their record count against the length in the
 * same way before they copy or convert. RowsFitNeedles and RestoreCntClamps work later, on lines
 * that are already parsed.
 */
#include "stovik/core/machine_files_read.h"

#include <algorithm>
#include <cstring>

#include "libs/machine_records/con_to_cnt.h"
#include "platform/win/byte_order.h"
#include "platform/win/nibble_rows.h"

namespace stovik {
namespace {

constexpr size_t kAuxHead = 32;
constexpr size_t kAuxCountAt = 18;
constexpr uint8_t kAuxMark0 = 0xAA;
constexpr uint8_t kAuxMark1 = 'f';
constexpr size_t kConHead = kConFileHead;
constexpr size_t kCntHead = kCntFileHead;

// Width and height from the head; nullopt when the file has no head or no cells.
std::optional<std::pair<size_t, size_t>> ReadSize(std::span<const uint8_t> file) {
    // The four head bytes are just what the two 16-bit reads below need.
    if (file.size() < kDatHead) return std::nullopt;
    const size_t width = zt::GetU16LE(file.data());
    const size_t height = zt::GetU16LE(file.data() + 2);
    if (width == 0 || height == 0) return std::nullopt;
    return std::make_pair(width, height);
}

// Unpacks height rows of (width + 1) / 2 bytes starting at `start`.
NeedleRows Unpack(std::span<const uint8_t> file, size_t width, size_t height, size_t start) {
    // An odd width leaves a spare nibble at the end of a packed row: width 5 takes 3 bytes. The
    // output has no such gap, so row r is read at r * packed but written at r * width.
    const size_t packed = static_cast<size_t>(zt::PackedRowBytes(static_cast<int>(width)));
    NeedleRows out;
    out.width = static_cast<int>(width);
    out.height = static_cast<int>(height);
    out.rows.resize(width * height);
    for (size_t r = 0; r < height; ++r) {
        const uint8_t* in = file.data() + start + r * packed;
        zt::UnpackNibbleRow(in, static_cast<int>(width), out.rows.data() + r * width);
    }
    return out;
}

std::vector<tagCNTLINE> CopyLines(const uint8_t* data, size_t count) {
    std::vector<tagCNTLINE> lines(count);
    // With count 0 the vector's data() may be null, which memcpy must not be given. The caller has
    // already checked that count whole records lie at data.
    if (count != 0) std::memcpy(lines.data(), data, count * kCntLineSize);
    return lines;
}

}  // namespace

std::optional<NeedleRows> ParseDatBytes(std::span<const uint8_t> file) {
    const auto size = ReadSize(file);
    if (!size) return std::nullopt;
    const auto [width, height] = *size;
    // The length must match exactly: 10 x 3 needles make 4 + 30 = 34 bytes.
    if (file.size() != kDatHead + width * height) return std::nullopt;
    NeedleRows out;
    out.width = static_cast<int>(width);
    out.height = static_cast<int>(height);
    out.rows.resize(width * height);
    // Keeps the low nibble only. WriteDatBytes stores index 5 as 0x55, and the mask brings it back
    // to 5.
    for (size_t i = 0; i < out.rows.size(); ++i) out.rows[i] = file[kDatHead + i] & 0x0F;
    return out;
}

std::optional<NeedleRows> ParseDatPacked(std::span<const uint8_t> file) {
    const auto size = ReadSize(file);
    if (!size) return std::nullopt;
    const auto [width, height] = *size;
    const size_t rowsEnd =
        kPackedStart + static_cast<size_t>(zt::PackedRowBytes(static_cast<int>(width))) * height;
    // Only a lower bound, since an auxiliary block may follow. It also keeps the subspan offset
    // below within the file.
    if (file.size() < rowsEnd) return std::nullopt;

    // The rows end the file or are followed by exactly one auxiliary block; other bytes
    // there mean the head does not describe the file.
    std::vector<tagCNTLINE> aux;
    const std::span<const uint8_t> tail = file.subspan(rowsEnd);
    if (!tail.empty()) {
        // The length test stands first so that the two marks and the count at byte 18 are read
        // inside the tail.
        if (tail.size() < kAuxHead || tail[0] != kAuxMark0 || tail[1] != kAuxMark1)
            return std::nullopt;
        const size_t count = zt::GetU16LE(tail.data() + kAuxCountAt);
        // A count of 2 needs a tail of exactly 32 + 2 * 128 = 288 bytes. A count of 0 passes with
        // the bare 32-byte block head and yields no lines.
        if (tail.size() != kAuxHead + count * kCntLineSize) return std::nullopt;
        aux = CopyLines(tail.data() + kAuxHead, count);
    }
    NeedleRows out = Unpack(file, width, height, kPackedStart);
    out.auxLines = std::move(aux);
    return out;
}

std::optional<NeedleRows> ParsePatFile(std::span<const uint8_t> file) {
    const auto size = ReadSize(file);
    if (!size) return std::nullopt;
    const auto [width, height] = *size;
    // Width 100 starts the rows at byte 50. Up to width 33 the half is at most 16, so the fixed
    // start of 16 applies.
    const size_t start = std::max(width / 2, kPackedStart);
    const size_t packed = static_cast<size_t>(zt::PackedRowBytes(static_cast<int>(width)));
    if (file.size() != start + packed * height) return std::nullopt;
    return Unpack(file, width, height, start);
}

std::optional<std::vector<tagCNTLINE>> ParseConLong(std::span<const uint8_t> file) {
    if (file.size() < kConHead) return std::nullopt;
    const size_t count = zt::GetU16LE(file.data() + 2);
    // A count of 0 is refused, so a returned vector has at least one line.
    if (count == 0 || file.size() != kConHead + count * kConLineSize) return std::nullopt;
    std::vector<tagCNTLINE> lines(count);
    std::memset(lines.data(), 0, count * kCntLineSize);
    ConvertConLines(lines.data(), file.data() + kConHead, static_cast<int>(count));
    return lines;
}

std::optional<std::vector<tagCNTLINE>> ParseCon128(std::span<const uint8_t> file) {
    // Demands the head and at least one record. The reads of bytes 4-6 and the subtraction in
    // count below rely on that.
    if (file.size() % kCntLineSize != 0 || file.size() < 2 * kCntHead) return std::nullopt;
    const bool checked = file[4] == 0xAA && file[5] == 0x01 && file[6] == 0x01;
    // The count comes from the length, not from the head: 384 bytes are 3 units of 128, less one
    // for the head, so 2 records.
    const size_t count = file.size() / kCntLineSize - 1;
    if (checked) {
        for (size_t k = 0; k < count; ++k) {
            const uint8_t* rec = file.data() + kCntHead + k * kCntLineSize;
            uint8_t sum = 0;
            // The XOR over a whole record, check byte included, comes to 0: bytes 0x12, 0x34 and
            // 0x26 cancel out. A change to any single byte makes it non-zero, and one bad record
            // refuses the whole file.
            for (int i = 0; i < kCntLineSize; ++i) sum ^= rec[i];
            if (sum != 0) return std::nullopt;
        }
    }
    return CopyLines(file.data() + kCntHead, count);
}

void ConvertConLines(tagCNTLINE* out, const uint8_t* in, int count) {
    for (int k = 0; k < count; ++k) {
        tagCONLINE line;
        // Copied into a local because records at multiples of 182 bytes need not be aligned for
        // the struct. The caller must supply count whole records, as no length is passed in.
        std::memcpy(&line, in + static_cast<size_t>(k) * kConLineSize, sizeof line);
        out[k] = ConToCntLine(line, kSimulationConToCnt);
    }
}

bool RowsFitNeedles(std::span<const tagCNTLINE> lines, int height) {
    for (const tagCNTLINE& line : lines) {
        for (const tagCNTBED& bed : line.bed) {
            // Rows count from 1, so wLine equal to height is the last row and still fits, and 0
            // passes as well.
            if (bed.wLine > height) return false;
        }
    }
    return true;
}

void RestoreCntClamps(std::vector<tagCNTLINE>& lines, const std::vector<tagCNTLINE>& fileRecords,
                      int controllerType) {
    // Records are paired by index. Lines beyond the shorter of the two vectors keep their bytes.
    const size_t n = std::min(lines.size(), fileRecords.size());
    for (size_t k = 0; k < n; ++k) {
        uint8_t* d = Bytes(lines[k]);
        const uint8_t* f = Bytes(fileRecords[k]);
        if (controllerType != 4) {
            d[105] = f[105];
            d[106] = f[106];
            continue;
        }
        // Clamp c closes on bit 9 - 2c and opens on bit 8 - 2c of byte 85.
        d[105] = d[106] = 0;
        // Counting down lets the lowest clamp win when several bits are set. With byte 85 at 0x88,
        // bit 3 first gives clamp 3, then bit 7 replaces it with 1, so byte 105 ends as 1, and
        // byte 106 stays 0 as no opening bit is set.
        for (int c = 4; c >= 1; --c) {
            if (f[85] & (1u << (9 - 2 * c))) d[105] = static_cast<uint8_t>(c);
            if (f[85] & (1u << (8 - 2 * c))) d[106] = static_cast<uint8_t>(c);
        }
    }
}

}  // namespace stovik

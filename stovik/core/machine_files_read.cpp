#include "stovik/core/machine_files_read.h"

#include <algorithm>
#include <cstring>

#include "platform/win/byte_order.h"
#include "platform/win/nibble_rows.h"

namespace stovik {
namespace {

constexpr size_t kDatHead = 4;
constexpr size_t kPackedStart = 16;
constexpr size_t kAuxHead = 32;
constexpr size_t kAuxCountAt = 18;
constexpr uint8_t kAuxMark0 = 0xAA;
constexpr uint8_t kAuxMark1 = 'f';
constexpr size_t kConHead = 4;
constexpr size_t kCntHead = 128;

// Width and height from the head; nullopt when the file has no head or no cells.
std::optional<std::pair<size_t, size_t>> ReadSize(std::span<const uint8_t> file) {
    if (file.size() < kDatHead) return std::nullopt;
    const size_t width = zt::GetU16LE(file.data());
    const size_t height = zt::GetU16LE(file.data() + 2);
    if (width == 0 || height == 0) return std::nullopt;
    return std::make_pair(width, height);
}

// Unpacks height rows of (width + 1) / 2 bytes starting at `start`.
NeedleRows Unpack(std::span<const uint8_t> file, size_t width, size_t height, size_t start) {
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
    if (count != 0) std::memcpy(lines.data(), data, count * kCntLineBytes);
    return lines;
}

// Mask of the colour indices in a list of at most 15 bytes; 0 ends the list (the
// compiler fills the unused places with 0) and values above 15 are no index.
uint16_t ColourMask(const uint8_t* list) {
    uint16_t mask = 0;
    for (int i = 0; i < 15 && list[i] != 0; ++i)
        if (list[i] <= 15) mask = static_cast<uint16_t>(mask | (1u << list[i]));
    return mask;
}

// The 128-byte racking flags of a 182-byte racking side and word (see the compiler's
// racking words: 0xD0 and 0xC0 over-rack by one and by half a needle).
uint8_t RackingFlags(uint8_t side, uint8_t word) {
    const int h = word >> 4;
    uint8_t flags = 0;
    if (side == 0x80) flags = h == 0xD ? 0xE0 : h == 0xC ? 0xD0 : 0xC0;
    else if (side == 0x40) flags = h == 0xD ? 0xA0 : h == 0xC ? 0x90 : 0x80;
    if (h == 0xF) flags |= 0x01;
    if (h == 0xB) flags |= 0x08;
    return flags;
}

}  // namespace

std::optional<NeedleRows> ParseDatBytes(std::span<const uint8_t> file) {
    const auto size = ReadSize(file);
    if (!size) return std::nullopt;
    const auto [width, height] = *size;
    if (file.size() != kDatHead + width * height) return std::nullopt;
    NeedleRows out;
    out.width = static_cast<int>(width);
    out.height = static_cast<int>(height);
    out.rows.resize(width * height);
    for (size_t i = 0; i < out.rows.size(); ++i) out.rows[i] = file[kDatHead + i] & 0x0F;
    return out;
}

std::optional<NeedleRows> ParseDatPacked(std::span<const uint8_t> file) {
    const auto size = ReadSize(file);
    if (!size) return std::nullopt;
    const auto [width, height] = *size;
    const size_t rowsEnd =
        kPackedStart + static_cast<size_t>(zt::PackedRowBytes(static_cast<int>(width))) * height;
    if (file.size() < rowsEnd) return std::nullopt;

    // The rows end the file or are followed by exactly one auxiliary block; other bytes
    // there mean the head does not describe the file.
    std::vector<tagCNTLINE> aux;
    const std::span<const uint8_t> tail = file.subspan(rowsEnd);
    if (!tail.empty()) {
        if (tail.size() < kAuxHead || tail[0] != kAuxMark0 || tail[1] != kAuxMark1)
            return std::nullopt;
        const size_t count = zt::GetU16LE(tail.data() + kAuxCountAt);
        if (tail.size() != kAuxHead + count * kCntLineBytes) return std::nullopt;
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
    const size_t start = std::max(width / 2, kPackedStart);
    const size_t packed = static_cast<size_t>(zt::PackedRowBytes(static_cast<int>(width)));
    if (file.size() != start + packed * height) return std::nullopt;
    return Unpack(file, width, height, start);
}

std::optional<std::vector<tagCNTLINE>> ParseConLong(std::span<const uint8_t> file) {
    if (file.size() < kConHead) return std::nullopt;
    const size_t count = zt::GetU16LE(file.data() + 2);
    if (count == 0 || file.size() != kConHead + count * kConLineBytes) return std::nullopt;
    std::vector<tagCNTLINE> lines(count);
    std::memset(lines.data(), 0, count * kCntLineBytes);
    ConvertConLines(lines.data(), file.data() + kConHead, static_cast<int>(count));
    return lines;
}

std::optional<std::vector<tagCNTLINE>> ParseCon128(std::span<const uint8_t> file) {
    if (file.size() % kCntLineBytes != 0 || file.size() < 2 * kCntHead) return std::nullopt;
    const bool checked = file[4] == 0xAA && file[5] == 0x01 && file[6] == 0x01;
    const size_t count = file.size() / kCntLineBytes - 1;
    if (checked) {
        for (size_t k = 0; k < count; ++k) {
            const uint8_t* rec = file.data() + kCntHead + k * kCntLineBytes;
            uint8_t sum = 0;
            for (int i = 0; i < kCntLineBytes; ++i) sum ^= rec[i];
            if (sum != 0) return std::nullopt;
        }
    }
    return CopyLines(file.data() + kCntHead, count);
}

void ConvertConLines(tagCNTLINE* out, const uint8_t* in, int count) {
    for (int k = 0; k < count; ++k) {
        const uint8_t* s = in + static_cast<size_t>(k) * kConLineBytes;
        uint8_t* d = Bytes(out[k]);
        d[0] = s[148];
        d[1] = s[149];
        d[2] = d[6] = s[86];
        zt::PutU16LE(d + 3, ColourMask(s + 87));
        zt::PutU16LE(d + 7, ColourMask(s + 118));
        d[10] = s[0];
        d[11] = s[1];
        d[12] = d[16] = s[8];
        zt::PutU16LE(d + 13, ColourMask(s + 40));
        zt::PutU16LE(d + 17, ColourMask(s + 9));
        for (int i = 70; i <= 77; ++i)
            if (s[i] >= 1 && s[i] <= 8) d[81] = static_cast<uint8_t>(d[81] | (1u << (8 - s[i])));
        std::memcpy(d + 92, s + 156, 5);
        d[97] = s[168];
        d[100] = RackingFlags(s[162], s[163]);
        d[101] = static_cast<uint8_t>((s[163] & 0x0F) | ((s[163] >> 4) == 0xE ? 0x40 : 0));
        d[105] = s[6];
        d[106] = s[7];
        d[107] = s[171];
        d[108] = s[161];
        d[110] = s[3];
        d[111] = s[2];
        d[112] = s[167];
        d[115] = s[165];
        d[116] = s[175];
        d[119] = s[174];
        d[120] = s[169];
        std::memcpy(d + 122, s + 176, 6);
    }
}

void RestoreCntClamps(std::vector<tagCNTLINE>& lines, const std::vector<tagCNTLINE>& fileRecords,
                      int controllerType) {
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
        for (int c = 4; c >= 1; --c) {
            if (f[85] & (1u << (9 - 2 * c))) d[105] = static_cast<uint8_t>(c);
            if (f[85] & (1u << (8 - 2 * c))) d[106] = static_cast<uint8_t>(c);
        }
    }
}

}  // namespace stovik

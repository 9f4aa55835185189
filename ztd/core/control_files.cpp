/*
 * Turns control files into one run of 128-byte records. Both basic readers check the file's size
 * against its record layout before they touch a record, so a misfit gives nullopt and not a
 * partial result. The long form is converted record by record, while the short form is copied as
 * it stands. The .cnt reader builds on the short .con reader and then corrects the copy in place,
 * leaving the file itself unchanged.
 */
#include "ztd/core/control_files.h"

#include <cstring>

#include "libs/machine_records/con_to_cnt.h"
#include "libs/machine_records/machine_file_sizes.h"
#include "platform/win/atomic_file.h"
#include "platform/win/byte_order.h"
#include "platform/win/program_folder.h"

namespace ztd {
namespace {

constexpr size_t kConHead = kConFileHead;
constexpr size_t kRecord = kCntLineSize;
constexpr int kCarrierBytes[] = {81, 84, 87, 90};
constexpr int kRackingByte = cnt_at::kRacking;

ControlRecords TakeRecords(const uint8_t* first, size_t count) {
    ControlRecords out;
    out.count = static_cast<int>(count);
    out.bytes.assign(first, first + count * kRecord);
    return out;
}

}  // namespace

tagCNTLINE ConvertConLine(const tagCONLINE& s) { return ConToCntLine(s, kViewerConToCnt); }

// Both corrections undo themselves, so a second run over the same records would bring back the
// uncorrected bytes; run it once per load.
void CorrectCntRecords(uint8_t* records, int count, int controllerType) {
    for (int k = 0; k < count; ++k) {
        uint8_t* r = records + static_cast<size_t>(k) * kRecord;
        for (const int offset : kCarrierBytes)
            if (r[offset] != 0) r[offset] = zt::ReverseBits(r[offset]);
        if (controllerType == 1) {
            uint8_t& b = r[kRackingByte];
            // Bits 2-7 stay while bits 0 and 1 trade places: 0x05 becomes 0x06.
            b = static_cast<uint8_t>((b & ~0x03u) | ((b & 0x01u) << 1) | ((b & 0x02u) >> 1));
        }
    }
}

std::optional<ControlRecords> ReadConLong(const std::string& path) {
    const std::optional<std::vector<uint8_t>> file = zt::ReadFileNoCase(path, kControlFileLargest);
    if (!file || file->size() < kConHead) return std::nullopt;
    const size_t count = zt::GetU16LE(file->data() + 2);
    // This exact match also keeps the loop's copies inside the file: two records need 4 + 2 x 182
    // = 368 bytes.
    if (count == 0 || file->size() != kConHead + count * kConLineSize) return std::nullopt;

    ControlRecords out;
    out.count = static_cast<int>(count);
    out.bytes.resize(count * kRecord);
    for (size_t k = 0; k < count; ++k) {
        tagCONLINE in;
        std::memcpy(&in, file->data() + kConHead + k * kConLineSize, sizeof in);
        const tagCNTLINE line = ConvertConLine(in);
        std::memcpy(out.bytes.data() + k * kRecord, &line, sizeof line);
    }
    return out;
}

std::optional<ControlRecords> ReadConFile(const std::string& path) {
    const std::optional<std::vector<uint8_t>> file = zt::ReadFileNoCase(path, kControlFileLargest);
    // 384 bytes give 384 / 128 - 1 = 2 records; a head with no record after it is refused.
    if (!file || file->size() % kRecord != 0 || file->size() < 2 * kRecord) return std::nullopt;
    return TakeRecords(file->data() + kRecord, file->size() / kRecord - 1);
}

std::optional<ControlRecords> ReadCntFile(const std::string& path, int controllerType) {
    std::optional<ControlRecords> records = ReadConFile(path);
    if (records) CorrectCntRecords(records->bytes.data(), records->count, controllerType);
    return records;
}

}  // namespace ztd

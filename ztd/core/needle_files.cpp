/*
 * Reads three needle file layouts into one colour index per needle. Every reader takes width and
 * height from the head, then checks the file size before it fills the codes, so a caller gets
 * either the full width x height or nullopt. The two packed forms share one routine, where a flag
 * selects the start of the rows and how strict the size check is.
 */
#include "ztd/core/needle_files.h"

#include <algorithm>
#include <cstddef>
#include <span>

#include "libs/machine_records/machine_file_sizes.h"
#include "platform/win/atomic_file.h"
#include "platform/win/byte_order.h"
#include "platform/win/nibble_rows.h"
#include "platform/win/program_folder.h"

namespace ztd {
namespace {

constexpr size_t kCountsSize = 4;
constexpr size_t kPackedStart = 16;

// The counts of the head; nullopt when the file is shorter than them or holds no needle.
std::optional<NeedleRows> ReadCounts(std::span<const uint8_t> file) {
    if (file.size() < kCountsSize) return std::nullopt;
    NeedleRows rows;
    rows.width = zt::GetU16LE(file.data());
    rows.height = zt::GetU16LE(file.data() + 2);
    if (rows.width == 0 || rows.height == 0) return std::nullopt;
    return rows;
}

// Widened before multiplying, since two 16-bit counts such as 65535 x 65535 overflow an int.
size_t NeedleCount(const NeedleRows& rows) {
    return static_cast<size_t>(rows.width) * static_cast<size_t>(rows.height);
}

// Unpacks the packed rows of a ".pat" (which ends with its rows) or of a packed ".dat"
// (which may carry more after them).
std::optional<NeedleRows> ReadPackedRows(const std::string& path, bool pat) {
    const std::optional<std::vector<uint8_t>> file = zt::ReadFileNoCase(path, kNeedleFileLargest);
    if (!file) return std::nullopt;
    std::optional<NeedleRows> rows = ReadCounts(*file);
    if (!rows) return std::nullopt;

    // For a ".pat", width 200 starts the rows at byte 100, while width 20 would give 10 and is
    // raised to 16.
    const size_t start = pat ? std::max(static_cast<size_t>(rows->width / 2), kPackedStart)
                             : kPackedStart;
    const size_t rowBytes = static_cast<size_t>(zt::PackedRowBytes(rows->width));
    const size_t end = start + rowBytes * static_cast<size_t>(rows->height);
    // Also keeps the row pointers below inside the file. A packed ".dat" of width 5 and height 3
    // has 3 bytes per row and needs at least 16 + 3 x 3 = 25 bytes.
    if (pat ? file->size() != end : file->size() < end) return std::nullopt;

    rows->codes.resize(NeedleCount(*rows));
    for (int r = 0; r < rows->height; ++r) {
        const uint8_t* in = file->data() + start + rowBytes * static_cast<size_t>(r);
        zt::UnpackNibbleRow(in, rows->width,
                            rows->codes.data() + static_cast<size_t>(r) * static_cast<size_t>(rows->width));
    }
    return rows;
}

}  // namespace

std::optional<NeedleRows> ReadDatBytes(const std::string& path) {
    const std::optional<std::vector<uint8_t>> file = zt::ReadFileNoCase(path, kNeedleFileLargest);
    if (!file) return std::nullopt;
    std::optional<NeedleRows> rows = ReadCounts(*file);
    // Width 3 and height 2 need exactly 4 + 6 = 10 bytes.
    if (!rows || file->size() != kCountsSize + NeedleCount(*rows)) return std::nullopt;
    rows->codes.assign(file->begin() + kCountsSize, file->end());
    // The high four bits are dropped, so that a code stays within 0-15: 0x3A becomes 0x0A.
    for (uint8_t& code : rows->codes) code &= 0x0F;
    return rows;
}

std::optional<NeedleRows> ReadDatPacked(const std::string& path) {
    return ReadPackedRows(path, false);
}

std::optional<NeedleRows> ReadPatFile(const std::string& path) {
    return ReadPackedRows(path, true);
}

}  // namespace ztd

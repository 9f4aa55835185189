/*
 * Reads needle files of three layouts into a NeedleGrid with one byte per needle. The two public
 * readers choose a Layout; Read loads the file, and Parse checks its length against the header
 * before copying or unpacking the rows.
 */
#include "dezad/core/needle_files.h"

#include <algorithm>
#include <cstdint>
#include <span>
#include <vector>

#include "libs/machine_records/machine_file_sizes.h"
#include "platform/win/atomic_file.h"
#include "platform/win/byte_order.h"
#include "platform/win/nibble_rows.h"

namespace dezad {
namespace {

constexpr size_t kHead = 4;
constexpr size_t kPackedStart = 16;

enum class Layout { BytePerNeedle, PackedDat, Pat };

size_t RowStart(Layout layout, size_t width) {
    switch (layout) {
        case Layout::BytePerNeedle: return kHead;
        case Layout::PackedDat: return kPackedStart;
        // Width 200 starts the rows at 100, width 20 at 16.
        case Layout::Pat: return std::max(width / 2, kPackedStart);
    }
    return kHead;
}

std::optional<NeedleGrid> Parse(std::span<const uint8_t> bytes, Layout layout) {
    if (bytes.size() < kHead) return std::nullopt;
    const size_t width = zt::GetU16LE(bytes.data());
    const size_t rows = zt::GetU16LE(bytes.data() + 2);
    if (width == 0 || rows == 0) return std::nullopt;

    const bool packed = layout != Layout::BytePerNeedle;
    const size_t rowBytes = packed ? static_cast<size_t>(zt::PackedRowBytes(static_cast<int>(width)))
                                   : width;
    const size_t start = RowStart(layout, width);
    // The first test keeps the subtraction from wrapping, and dividing avoids multiplying counts
    // taken from the file; rowBytes is at least 1 because width is not 0. A packed .dat with W = 5
    // and H = 3 needs 16 + 3 * 3 = 25 bytes.
    if (bytes.size() < start || (bytes.size() - start) / rowBytes < rows) return std::nullopt;

    // Allocated after the length test, so the counts cannot claim more than two cells per byte of
    // the file.
    std::vector<uint8_t> cells(width * rows);
    const uint8_t* in = bytes.data() + start;
    if (!packed) {
        std::copy_n(in, cells.size(), cells.begin());
    } else {
        for (size_t r = 0; r < rows; ++r) {
            const uint8_t* src = in + r * rowBytes;
            zt::UnpackNibbleRow(src, static_cast<int>(width), cells.data() + r * width);
        }
    }
    return NeedleGrid(static_cast<int>(width), static_cast<int>(rows), std::move(cells));
}

std::optional<NeedleGrid> Read(const std::string& path, Layout layout) {
    const std::optional<std::vector<uint8_t>> bytes = zt::ReadWholeFile(path, kNeedleFileLargest);
    if (!bytes) return std::nullopt;
    return Parse(*bytes, layout);
}

}  // namespace

std::optional<NeedleGrid> ReadDatFile(const std::string& path, bool packed) {
    return Read(path, packed ? Layout::PackedDat : Layout::BytePerNeedle);
}

std::optional<NeedleGrid> ReadPatFile(const std::string& path) { return Read(path, Layout::Pat); }

}  // namespace dezad

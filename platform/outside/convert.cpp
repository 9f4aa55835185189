/*
 * Repacks a one-byte-per-needle pattern into two needles per byte, after checking that the input
 * really holds the rows its head announces.
 */
#include "platform/outside/convert.h"

#include <algorithm>
#include <vector>

#include "platform/win/byte_order.h"
#include "platform/win/nibble_rows.h"

namespace {

constexpr size_t kHeadBytes = 4;
constexpr size_t kPackedStart = 16;

size_t RowStart(uint8_t kind, size_t width) {
    // For kinds 1 to 4 a width of 100 starts the rows at byte 50, while a width of 20 gives 10 and
    // is raised to 16.
    return kind == 0 ? kPackedStart : std::max(width / 2, kPackedStart);
}

}  // namespace

std::vector<uint8_t> Convert2PAT(std::span<const uint8_t> dat, uint8_t kind) {
    if (kind > 4 || dat.size() < kHeadBytes) return {};
    const uint16_t width = zt::GetU16LE(dat.data());
    const uint16_t rows = zt::GetU16LE(dat.data() + 2);
    const size_t w = width;
    // The size test above keeps this subtraction from wrapping; bytes beyond the last row are
    // ignored.
    if (dat.size() - kHeadBytes < w * rows) return {};

    const size_t packed = static_cast<size_t>(zt::PackedRowBytes(width));
    const size_t start = RowStart(kind, w);
    std::vector<uint8_t> out(start + packed * rows, 0);
    zt::PutU16LE(out.data(), width);
    zt::PutU16LE(out.data() + 2, rows);
    for (size_t r = 0; r < rows; ++r) {
        const uint8_t* in = dat.data() + kHeadBytes + r * w;
        uint8_t* row = out.data() + start + r * packed;
        zt::PackNibbleRow(in, width, row);
    }
    return out;
}

/*
 * Sizes, fills and scrolls a raster's pixels inside its own buffer, and turns a table of Windows
 * colours into pixels.
 */
#include "libs/draw/raster.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace draw {

Raster::Raster(int width, int height, uint32_t fill) { Reshape(width, height, fill); }

void Raster::Reshape(int width, int height, uint32_t fill) {
    width_ = std::max(width, 0);
    height_ = std::max(height, 0);
    // One zero side empties both, so a 5 × 0 raster equals a default-built one.
    if (width_ == 0 || height_ == 0) width_ = height_ = 0;
    pixels_.assign(static_cast<size_t>(width_) * height_, fill);
}

void Raster::Fill(uint32_t pixel) { std::fill(pixels_.begin(), pixels_.end(), pixel); }

void Raster::Shift(int dx, int dy) {
    // With no overlap left, or an empty raster, nothing moves.
    if (std::abs(dx) >= width_ || std::abs(dy) >= height_) return;
    // Width 10 and dx 3 move 7 pixels per row, from column 0 to column 3.
    const int span = width_ - std::abs(dx);
    const int from = std::max(0, -dx);
    const int to = std::max(0, dx);
    // Rows are walked away from the side they move to, so no source row is
    // overwritten before it is read.
    auto moveRow = [&](int y) {
        // With dy 0 the two ranges share a row and can overlap, hence memmove.
        std::memmove(Row(y + dy) + to, Row(y) + from, static_cast<size_t>(span) * sizeof(uint32_t));
    };
    if (dy > 0) {
        for (int y = height_ - 1 - dy; y >= 0; --y) moveRow(y);
    } else {
        for (int y = -dy; y < height_; ++y) moveRow(y);
    }
}

Palette256 Palette256::FromColorRefs(std::span<const uint32_t, 256> colorRefs) {
    Palette256 palette;
    for (int i = 0; i < 256; ++i) palette.colors[i] = XrgbFromColorRef(colorRefs[i]);
    return palette;
}

}  // namespace draw

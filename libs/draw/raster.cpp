#include "libs/draw/raster.h"

#include <algorithm>

namespace draw {

Raster::Raster(int width, int height, uint32_t fill)
    : width_(std::max(width, 0)), height_(std::max(height, 0)) {
    if (width_ == 0 || height_ == 0) width_ = height_ = 0;
    pixels_.assign(static_cast<size_t>(width_) * height_, fill);
}

void Raster::Fill(uint32_t pixel) { std::fill(pixels_.begin(), pixels_.end(), pixel); }

Palette256 Palette256::FromColorRefs(std::span<const uint32_t, 256> colorRefs) {
    Palette256 palette;
    for (int i = 0; i < 256; ++i) palette.colors[i] = XrgbFromColorRef(colorRefs[i]);
    return palette;
}

}  // namespace draw

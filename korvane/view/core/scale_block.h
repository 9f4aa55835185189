#pragma once

#include <cstdint>
#include <vector>

namespace korvane {

// A packed block of width × height codes resampled to targetWidth × targetHeight by
// nearest cell with truncation: target cell (r, c) takes source cell
// (trunc(r * height / targetHeight), trunc(c * width / targetWidth)), the ratios in
// single precision. Empty when a size is not above 0 or the block is short.
std::vector<uint8_t> ScaleBlock(const std::vector<uint8_t>& block, int32_t width, int32_t height,
                                int32_t targetWidth, int32_t targetHeight);

}  // namespace korvane

#pragma once

#include <cstdint>
#include <functional>
#include <vector>

// A picture becomes a block of colour codes: the shoe-picture import's conversion.
namespace korvane {

// The bits of a picture as a device-independent bitmap holds them.
struct PictureBits {
    int32_t width = 0;
    int32_t height = 0;
    uint16_t bitsPerPixel = 0;
    int32_t lineBytes = 0;              // bytes from one row to the next
    std::vector<uint8_t> bits;          // rows top first
    std::vector<uint32_t> colorTable;   // 8-bit pictures: blue in the low byte
};

// Called after each converted row with the rows done so far and the picture's height.
using RowProgress = std::function<void(int32_t done, int32_t total)>;

// Codes of the picture widened to a multiple of 4 columns (the extra columns black),
// bottom row first (row 1), cropped to the fractions left..right of the width and
// top..bottom of the height measured from the top (clamped to 0..1); each pixel's colour
// posterized by posterizeMode before the nearest of the first 33 codes. outWidth x
// outHeight packed codes; nothing (and 0 x 0) for an empty picture or an empty crop.
std::vector<uint8_t> BitmapToCodes(const PictureBits& picture, int32_t& outWidth,
                                   int32_t& outHeight, float left, float right, float top,
                                   float bottom, int posterizeMode,
                                   const RowProgress& progress = {});

}  // namespace korvane

#pragma once

#include <cstdint>

// A pixel of a picture becomes a colour code: read by its pixel size, posterized, then the
// nearest code of the colour table.
namespace korvane {

// Pixel sizes 1 and 2 read a 5-5-5 word (a 1-byte pixel is the word's low byte), 3 and 4
// blue, green, red; any other size reads black. Posterize modes 0-7 as PosterizeRGB.
// full: search the first 255 codes, else the first 33.
uint8_t PixelToCode(const uint8_t* pixel, uint16_t bytesPerPixel, int posterizeMode, bool full);

// Reduces the channels in place to a few levels by the picture colour mode 0-7; other
// modes leave them.
void PosterizeRGB(uint8_t& red, uint8_t& green, uint8_t& blue, int mode);

}  // namespace korvane

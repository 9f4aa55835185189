#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

// The fixed 256-colour palette that true-colour pictures are reduced to before their
// pixels become colour codes.
namespace korvane {

// Entries as bitmap colour-table values: blue in the low byte, then green, then red.
const std::array<uint32_t, 256>& FixedPalette();

// Squared distance between the colour of a 12-bit key (blue, green, red nibbles from the
// high end; each nibble * 16) and a palette entry.
int32_t PaletteDistance(uint16_t key, uint32_t entry);

// One palette index per pixel of a 3- or 4-byte (blue, green, red) picture: each distinct
// 12-bit key is matched once against the palette, the lowest index winning a tie. Rows
// of the result are (width + 3) / 4 * 4 bytes apart, the padding 0. A pixel the bits do not
// hold whole, or any pixel of another pixel size, gets index 0.
std::vector<uint8_t> QuantizeToPalette(std::span<const uint8_t> bits, int bytesPerPixel,
                                       int32_t lineBytes, int32_t width, int32_t height,
                                       const std::array<uint32_t, 256>& palette);

}  // namespace korvane

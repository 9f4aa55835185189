#pragma once

#include <cstdint>
#include <vector>

namespace korvane {

// A picture taken from the clipboard as the paste block: rgb holds width × height pixels
// of red, green, blue, rows top first; code (x, y) at y × width + x is the nearest of the
// first 33 colour codes to pixel (x, y). Empty when a side is not above 0.
std::vector<uint8_t> PictureToCodes(const uint8_t* rgb, int width, int height);

}  // namespace korvane

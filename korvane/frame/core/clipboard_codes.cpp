/*
 * Turns a picture's RGB pixels into one colour code each, in the same row order.
 */
#include "korvane/frame/core/clipboard_codes.h"

#include <cstddef>

#include "korvane/document/app_helpers.h"

namespace korvane {

std::vector<uint8_t> PictureToCodes(const uint8_t* rgb, int width, int height) {
    if (width <= 0 || height <= 0 || rgb == nullptr) return {};
    // Widened before multiplying, so that a large picture's pixel count does not overflow int.
    const size_t count = static_cast<size_t>(width) * static_cast<size_t>(height);
    std::vector<uint8_t> codes(count);
    for (size_t i = 0; i < count; ++i) {
        const uint8_t* pixel = rgb + 3 * i;
        codes[i] = GetNearestCode(pixel[0], pixel[1], pixel[2], false);
    }
    return codes;
}

}  // namespace korvane

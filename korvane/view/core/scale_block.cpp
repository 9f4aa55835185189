/*
 * Resamples a block by picking one source cell for each target cell, so growing repeats codes,
 * shrinking skips some, and no new codes arise.
 */
#include "korvane/view/core/scale_block.h"

#include <algorithm>

namespace korvane {

std::vector<uint8_t> ScaleBlock(const std::vector<uint8_t>& block, int32_t width, int32_t height,
                                int32_t targetWidth, int32_t targetHeight) {
    if (width <= 0 || height <= 0 || targetWidth <= 0 || targetHeight <= 0) return {};
    if (block.size() < static_cast<size_t>(width) * static_cast<size_t>(height)) return {};
    const float sx = static_cast<float>(width) / static_cast<float>(targetWidth);
    const float sy = static_cast<float>(height) / static_cast<float>(targetHeight);
    std::vector<uint8_t> scaled(static_cast<size_t>(targetWidth) * static_cast<size_t>(targetHeight));
    for (int32_t r = 0; r < targetHeight; ++r) {
        // From 4 rows to 8 the ratio is 0.5, so target row 5 takes source row 2. Single-precision
        // rounding can carry a large product up to the height, and the limit keeps it on the last
        // row.
        const int32_t sr = std::min(static_cast<int32_t>(static_cast<float>(r) * sy), height - 1);
        for (int32_t c = 0; c < targetWidth; ++c) {
            const int32_t sc = std::min(static_cast<int32_t>(static_cast<float>(c) * sx), width - 1);
            scaled[static_cast<size_t>(r) * targetWidth + c] = block[static_cast<size_t>(sr) * width + sc];
        }
    }
    return scaled;
}

}  // namespace korvane

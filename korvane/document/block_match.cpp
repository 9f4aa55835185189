/*
 * Compares a block of codes with a place in a grid and writes such a block into it. The strides
 * differ: grid rows are padded to a multiple of 4, block rows are packed. Matching refuses a block
 * that does not fit entirely, while writing skips the cells that fall outside.
 */
#include "korvane/document/block_match.h"

#include <cmath>
#include <cstddef>

namespace korvane {
namespace {

// Width 5 gives 8, and width 8 stays 8.
size_t Stride(int32_t width) { return static_cast<size_t>((width + 3) / 4 * 4); }

bool Complete(const CodeBlock& block) {
    return block.width >= 1 && block.height >= 1 &&
           block.codes.size() >= static_cast<size_t>(block.width) * static_cast<size_t>(block.height);
}

}  // namespace

bool MatchBlockAt(const uint8_t* grid, int32_t width, int32_t height, int32_t column, int32_t row,
                  const CodeBlock& block) {
    if (grid == nullptr || !Complete(block)) return false;
    // Subtracting the block's size also turns away a block larger than the grid, because the limit
    // is then negative.
    if (column < 0 || row < 0 || column > width - block.width || row > height - block.height) return false;
    const size_t stride = Stride(width);
    for (int32_t i = 0; i < block.height; ++i) {
        const uint8_t* line = grid + static_cast<size_t>(row + i) * stride + static_cast<size_t>(column);
        const uint8_t* cells = block.codes.data() + static_cast<size_t>(i) * static_cast<size_t>(block.width);
        for (int32_t j = 0; j < block.width; ++j) {
            if (line[j] != cells[j]) return false;
        }
    }
    return true;
}

void WriteBlockAt(uint8_t* grid, int32_t width, int32_t height, int32_t column, int32_t row,
                  const CodeBlock& block, double centre) {
    if (grid == nullptr || !Complete(block)) return;
    const size_t stride = Stride(width);
    const bool mirrored = block.height == 1 && centre > 0.0;
    for (int32_t i = 0; i < block.height; ++i) {
        const int32_t r = row + i;
        if (r < 0 || r >= height) continue;
        uint8_t* line = grid + static_cast<size_t>(r) * stride;
        for (int32_t j = 0; j < block.width; ++j) {
            const int32_t c = column + j;
            const uint8_t code = block.codes[static_cast<size_t>(i) * static_cast<size_t>(block.width) + static_cast<size_t>(j)];
            // A cell that already holds the code is skipped together with its mirror.
            if (c < 0 || c >= width || line[c] == code) continue;
            line[c] = code;
            if (!mirrored) continue;
            // Checked before the conversion: a far-off centre must not overflow it.
            const double m = std::trunc(2.0 * centre - c - 2);
            // With centre 10, column 3 mirrors to 20 - 3 - 2 = 15.
            if (m >= 0.0 && m < width) line[static_cast<int32_t>(m)] = code;
        }
    }
}

}  // namespace korvane

#include "libs/draw/page_tiles.h"

#include <algorithm>

namespace draw {
namespace {

// Pixels of one page along an axis: whole cells, one at least.
int32_t Step(int cell, int32_t page) { return std::max<int32_t>(page / cell, 1) * cell; }

}  // namespace

std::vector<PageTile> SplitIntoPages(int32_t width, int32_t height, int cell, int32_t pageWidth,
                                     int32_t pageHeight) {
    std::vector<PageTile> pages;
    if (width <= 0 || height <= 0) return pages;
    cell = std::max(cell, 1);
    const int32_t across = Step(cell, pageWidth), down = Step(cell, pageHeight);
    for (int32_t y = 0; y < height; y += down) {
        for (int32_t x = 0; x < width; x += across)
            pages.push_back({x, y, std::min(across, width - x), std::min(down, height - y)});
    }
    return pages;
}

}  // namespace draw

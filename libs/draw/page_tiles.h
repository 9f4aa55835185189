#pragma once
// How a picture drawn in cells is split over printed pages: each page holds whole
// cells, in reading order.

#include <cstdint>
#include <vector>

namespace draw {

// A part of the picture, in its pixels.
struct PageTile {
    int32_t x = 0;
    int32_t y = 0;
    int32_t width = 0;
    int32_t height = 0;

    bool operator==(const PageTile&) const = default;
};

// The pages for a picture of width x height pixels drawn in square cells of `cell`
// pixels, on pages that hold pageWidth x pageHeight of its pixels. A page takes as
// many whole cells as fit, and one at least when the page is smaller than a cell;
// the last page of a row or column takes what is left. Pages go left to right, then
// down. No pages for an empty picture.
std::vector<PageTile> SplitIntoPages(int32_t width, int32_t height, int cell, int32_t pageWidth,
                                     int32_t pageHeight);

}  // namespace draw

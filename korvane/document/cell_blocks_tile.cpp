// Tiling the boxed block over the whole grid or over the region around a clicked cell.

#include <vector>

#include "korvane/document/cell_blocks.h"
#include "korvane/document/cell_grid.h"

namespace korvane::cell_blocks {

using cell_grid::At;
using cell_grid::Edges;
using cell_grid::EdgesOf;
using cell_grid::InGrid;
using cell_grid::Mod;
using cell_grid::Stride;

void TileGrid(const DocRect& box, int32_t width, int32_t height, uint8_t* grid) {
    if (!HasCells(box) || !grid) return;
    const std::vector<uint8_t> block = CopyBlock(box, width, height, grid);
    const int32_t bw = box.cols, bh = box.rows;
    const int32_t stride = Stride(width);
    for (int32_t r = 1; r <= height; ++r) {
        for (int32_t c = 1; c <= width; ++c) {
            grid[At(stride, c, r)] =
                block[static_cast<size_t>((c - 1) % bw) + static_cast<size_t>(bw) * ((r - 1) % bh)];
        }
    }
}

void TileRegion(const DocRect& box, int32_t width, int32_t height, uint8_t* grid, int32_t x,
                int32_t y) {
    if (!HasCells(box) || !grid || !InGrid(width, height, x, y)) return;
    const Edges e = EdgesOf(box);
    const std::vector<uint8_t> block = CopyBlock(box, width, height, grid);
    const int32_t bw = box.cols, bh = box.rows;
    const int32_t stride = Stride(width);
    std::vector<uint8_t> marks(static_cast<size_t>(stride) * height, 0);
    const uint8_t k = grid[At(stride, x, y)];
    marks[At(stride, x, y)] = 1;

    // Box cells are passed over, cells of code k marked; anything else ends a direction.
    const auto passes = [&](int32_t c, int32_t r) {
        if (Contains(box, c, r)) return true;
        if (grid[At(stride, c, r)] != k) return false;
        marks[At(stride, c, r)] = 1;
        return true;
    };
    // From row y, one run per row: the run through the column found, then on to the next
    // row through the first column of the run's span that is in the box or holds k.
    const auto scan = [&](int32_t step) {
        int32_t lo = x, hi = x, r = y;
        for (;;) {
            while (lo >= 1 && passes(lo, r)) --lo;
            ++lo;
            while (hi <= width && passes(hi, r)) ++hi;
            --hi;
            if (r + step < 1 || r + step > height) return;
            r += step;
            int32_t next = 0;
            for (int32_t c = lo; c <= hi && next == 0; ++c) {
                if (Contains(box, c, r) || grid[At(stride, c, r)] == k) next = c;
            }
            if (next == 0) return;
            lo = hi = next;
        }
    };
    scan(+1);
    scan(-1);

    for (int32_t r = 1; r <= height; ++r) {
        for (int32_t c = 1; c <= width; ++c) {
            if (!marks[At(stride, c, r)] || Contains(box, c, r)) continue;
            grid[At(stride, c, r)] = block[static_cast<size_t>(Mod(c - e.left, bw)) +
                                           static_cast<size_t>(bw) * Mod(r - e.bottom, bh)];
        }
    }
}

}  // namespace korvane::cell_blocks

// Copying, clearing, flipping and filling the boxed block.

#include "korvane/document/cell_blocks.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "korvane/document/cell_clipboard.h"
#include "korvane/document/cell_grid.h"

namespace korvane::cell_blocks {

using cell_grid::At;
using cell_grid::Edges;
using cell_grid::EdgesOf;
using cell_grid::InGrid;
using cell_grid::MirrorCode;
using cell_grid::Mod;
using cell_grid::Stride;

bool HasCells(const DocRect& box) {
    return box.col >= 0 && box.row >= 0 && box.cols > 0 && box.rows > 0;
}

bool Contains(const DocRect& box, int32_t x, int32_t y) {
    if (!HasCells(box)) return false;
    // The edges are 1-based and inclusive: col 2 with cols 3 covers columns 3 to 5.
    const Edges e = EdgesOf(box);
    return e.left <= x && x <= e.right && e.bottom <= y && y <= e.top;
}

std::vector<uint8_t> CopyBlock(const DocRect& box, int32_t width, int32_t height,
                               const uint8_t* grid) {
    if (!HasCells(box)) return {};
    const Edges e = EdgesOf(box);
    return CopyRectBlock(e.left, e.bottom, e.right, e.top, width, height, grid);
}

std::vector<uint8_t> CopyRectBlock(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t width,
                                   int32_t height, const uint8_t* grid) {
    if (x1 < 1 || y1 < 1 || x2 < 1 || y2 < 1 || !grid) return {};
    const int32_t l = std::min(x1, x2), b = std::min(y1, y2);
    const int32_t bw = std::max(x1, x2) - l + 1, bh = std::max(y1, y2) - b + 1;
    const int32_t stride = Stride(width);
    // The block keeps the full size of the rectangle even where that passes the grid, so i * bw +
    // j stays valid; cells the loop skips keep this 0.
    std::vector<uint8_t> block(static_cast<size_t>(bw) * bh, 0);
    for (int32_t i = 0; i < bh; ++i) {
        for (int32_t j = 0; j < bw; ++j) {
            if (InGrid(width, height, l + j, b + i)) {
                block[static_cast<size_t>(i) * bw + j] = grid[At(stride, l + j, b + i)];
            }
        }
    }
    return block;
}

void CopyToClipboard(const DocRect& box, int32_t width, int32_t height, const uint8_t* grid) {
    if (!HasCells(box)) return;
    CodeBlock& clipboard = CellClipboard();
    clipboard.codes = CopyBlock(box, width, height, grid);
    // The size is the box's, not the part inside the grid, and so matches the packed block
    // CopyBlock returns.
    clipboard.width = box.cols;
    clipboard.height = box.rows;
}

void CutToClipboard(const DocRect& box, int32_t width, int32_t height, uint8_t* grid) {
    // The copy has to come first, since clearing destroys the codes it takes.
    CopyToClipboard(box, width, height, grid);
    ClearCells(box, width, height, grid, kClearInside);
}

void ClearCells(const DocRect& box, int32_t width, int32_t height, uint8_t* grid, int mode) {
    if (!HasCells(box) || !grid || (mode != kClearInside && mode != kClearOutside)) return;
    const Edges e = EdgesOf(box);
    const int32_t stride = Stride(width);
    for (int32_t y = 1; y <= height; ++y) {
        for (int32_t x = 1; x <= width; ++x) {
            // The edges are not cut to the grid; the loops visit grid cells only, so a box
            // reaching outside is harmless in both modes.
            const bool inside = e.left <= x && x <= e.right && e.bottom <= y && y <= e.top;
            if (inside == (mode == kClearInside)) grid[At(stride, x, y)] = 0;
        }
    }
}

void MirrorBlock(uint8_t* block, int32_t blockWidth, int32_t blockHeight, int mode,
                 const SelectBoxContext& context) {
    if (!block || blockWidth < 1 || blockHeight < 1) return;
    const auto row = [&](int32_t i) { return block + static_cast<size_t>(i) * blockWidth; };
    if (mode == kFlipTopBottom) {
        // Half the rows are enough, as each swap settles two: of 5 rows, 0 and 1 trade with 4 and
        // 3, and row 2 stays. Going on would swap them back.
        for (int32_t i = 0; i < blockHeight / 2; ++i) {
            std::swap_ranges(row(i), row(i) + blockWidth, row(blockHeight - 1 - i));
        }
    } else if (mode == kFlipLeftRight) {
        const bool replace = context.mirrorReplace;
        const uint8_t* pairs = context.mirrorPairs;
        for (int32_t i = 0; i < blockHeight; ++i) {
            uint8_t* cells = row(i);
            for (int32_t j = 0; j < blockWidth / 2; ++j) {
                uint8_t& a = cells[j];
                uint8_t& b = cells[blockWidth - 1 - j];
                std::swap(a, b);
                if (replace) {
                    // Each pair is visited once, so each code is replaced by its partner once,
                    // after it has moved.
                    a = MirrorCode(a, pairs);
                    b = MirrorCode(b, pairs);
                }
            }
            // The pair loop stops short of the middle cell of an odd width; it does not move but
            // still needs its partner code.
            if (replace && blockWidth % 2 == 1) {
                cells[blockWidth / 2] = MirrorCode(cells[blockWidth / 2], pairs);
            }
        }
    }
}

void FillCodeFromClipboard(const DocRect& box, int32_t x, int32_t y, int32_t width, int32_t height,
                           uint8_t* grid) {
    const CodeBlock& clip = CellClipboard();
    if (clip.codes.empty() || clip.width < 1 || clip.height < 1 || !HasCells(box) || !grid ||
        !InGrid(width, height, x, y)) {
        return;
    }
    const Edges e = EdgesOf(box);
    const int32_t stride = Stride(width);
    // Taken by value before the loop: the cell at (x, y) may lie in the box and be overwritten,
    // and the remaining cells must still be compared with the old code.
    const uint8_t k = grid[At(stride, x, y)];
    for (int32_t r = e.bottom; r <= std::min(e.top, height); ++r) {
        for (int32_t c = e.left; c <= std::min(e.right, width); ++c) {
            uint8_t& cell = grid[At(stride, c, r)];
            if (cell != k) continue;
            // The tiling starts at the box's lower left cell, not at (x, y). With a clipboard 3
            // wide and 2 high, the cell 7 columns right and 3 rows up takes column 1, row 1, which
            // is index 1 + 3 * 1 = 4.
            const size_t from = static_cast<size_t>(Mod(c - e.left, clip.width)) +
                                static_cast<size_t>(clip.width) * Mod(r - e.bottom, clip.height);
            if (from < clip.codes.size()) cell = clip.codes[from];
        }
    }
}

void FillBox(const DocRect& box, int32_t width, int32_t height, uint8_t* grid, uint8_t code,
             bool whole) {
    if (!HasCells(box) || !grid) return;
    const Edges e = EdgesOf(box);
    const int32_t stride = Stride(width);
    const int32_t right = std::min(e.right, width);
    // A box wholly to the right of the grid would otherwise give a range whose start lies behind
    // its end.
    if (e.left > right) return;
    for (int32_t r = e.bottom; r <= std::min(e.top, height); ++r) {
        uint8_t* first = grid + At(stride, e.left, r);
        uint8_t* last = grid + At(stride, right, r) + 1;
        if (!whole) {
            const auto used = [](uint8_t c) { return c != 0; };
            first = std::find_if(first, last, used);
            if (first == last) continue;
            // The search runs backwards from the right edge, and base() turns its hit into the
            // position just after the last non-zero cell. A row 0 3 0 5 0 is thus filled from its
            // second to its fourth cell, the gap between them included.
            last = std::find_if(std::make_reverse_iterator(last), std::make_reverse_iterator(first),
                                used)
                       .base();
        }
        std::fill(first, last, code);
    }
}

}  // namespace korvane::cell_blocks

// Row and column insertion and deletion limited to the box: rows change only in the
// box's columns, columns only in the box's rows.

#include <algorithm>
#include <cstring>

#include "korvane/document/cell_blocks.h"
#include "korvane/document/cell_grid.h"

namespace korvane::cell_blocks {

using cell_grid::At;
using cell_grid::Edges;
using cell_grid::EdgesOf;
using cell_grid::Stride;

namespace {

// The box's columns (rows) clipped to the grid: cells first..last of a row (column).
struct Span {
    int32_t first, last;
    bool Empty() const { return first > last; }
};

// Row `to` of the grid, in columns s, takes row `from` of source, or 0 when `from` lies
// outside rows 1..height.
void CopyRowPart(uint8_t* grid, const uint8_t* source, int32_t stride, int32_t height, Span s,
                 int32_t to, int32_t from) {
    uint8_t* target = grid + At(stride, s.first, to);
    const size_t count = static_cast<size_t>(s.last - s.first + 1);
    if (from < 1 || from > height) {
        std::memset(target, 0, count);
    } else {
        std::memmove(target, source + At(stride, s.first, from), count);
    }
}

// Column `to` of the grid, in rows s, takes column `from` of source, or 0 when `from`
// lies outside columns 1..width.
void CopyColPart(uint8_t* grid, const uint8_t* source, int32_t stride, int32_t width, Span s,
                 int32_t to, int32_t from) {
    for (int32_t r = s.first; r <= s.last; ++r) {
        grid[At(stride, to, r)] = from < 1 || from > width ? 0 : source[At(stride, from, r)];
    }
}

}  // namespace

void InsertRowsAt(const DocRect& box, int32_t row, int32_t count, int32_t width, int32_t height,
                  uint8_t* grid, int mode) {
    if (!HasCells(box) || !grid || row < 1 || count < 1 || row + count > height) return;
    const Edges e = EdgesOf(box);
    const Span cols{e.left, std::min(e.right, width)};
    if (cols.Empty()) return;
    const int32_t stride = Stride(width);
    for (int32_t r = height; r >= row + count; --r) {
        CopyRowPart(grid, grid, stride, height, cols, r, r - count);
    }
    for (int32_t r = row; r < row + count; ++r) {
        if (mode == 0) CopyRowPart(grid, grid, stride, height, cols, r, 0);
        if (mode == 1 && r > row) CopyRowPart(grid, grid, stride, height, cols, r, row);
    }
}

void InsertRowsInBox(const DocRect& box, uint8_t* grid, const uint8_t* backup, int32_t width,
                     int32_t height, int32_t interval, int32_t count) {
    if (interval <= 0 || count <= 0 || !HasCells(box) || !grid || !backup) return;
    const Edges e = EdgesOf(box);
    const Span cols{e.left, std::min(e.right, width)};
    if (cols.Empty()) return;
    const int32_t stride = Stride(width);
    const int32_t h = box.rows;
    const int32_t n = (h / interval) * count + h;
    // The box rows, count empty rows after every interval of them.
    for (int32_t i = 0; i < n && e.bottom + i <= height; ++i) {
        const int32_t q = i / (interval + count), p = i % (interval + count);
        const int32_t from = p < interval ? e.bottom + p + interval * q : 0;
        CopyRowPart(grid, backup, stride, height, cols, e.bottom + i, from);
    }
    // The rows above the box move up by n - h.
    for (int32_t i = n; i <= height - e.bottom; ++i) {
        CopyRowPart(grid, backup, stride, height, cols, e.bottom + i, e.bottom + h + (i - n));
    }
}

void DeleteRowsInBox(const DocRect& box, uint8_t* grid, const uint8_t* backup, int32_t width,
                     int32_t height, int32_t interval, int32_t count) {
    if (interval <= 0 || count < 0 || !HasCells(box) || !grid || !backup) return;
    const Edges e = EdgesOf(box);
    const Span cols{e.left, std::min(e.right, width)};
    if (cols.Empty()) return;
    const int32_t stride = Stride(width);
    const int32_t h = box.rows;
    const int32_t gone = count == h ? count : (h / (interval + count)) * count;
    const int32_t kept = h - gone;
    // After every interval kept rows, count rows are skipped.
    for (int32_t k = 0; k < kept && e.bottom + k <= height; ++k) {
        const int32_t from = e.bottom + k % interval + (interval + count) * (k / interval);
        CopyRowPart(grid, backup, stride, height, cols, e.bottom + k, from);
    }
    for (int32_t i = kept; i <= height - e.bottom - gone; ++i) {
        CopyRowPart(grid, backup, stride, height, cols, e.bottom + i, e.bottom + gone + i);
    }
    for (int32_t r = std::max(height - gone + 1, 1); r <= height; ++r) {
        CopyRowPart(grid, backup, stride, height, cols, r, 0);
    }
}

void InsertColsInBox(const DocRect& box, uint8_t* grid, const uint8_t* backup, int32_t width,
                     int32_t height, int32_t interval, int32_t count) {
    if (interval <= 0 || count < 0 || !HasCells(box) || !grid || !backup) return;
    const Edges e = EdgesOf(box);
    const Span rows{e.bottom, std::min(e.top, height)};
    if (rows.Empty()) return;
    const int32_t stride = Stride(width);
    const int32_t w = box.cols;
    const int32_t n = (w / interval) * count + w;
    for (int32_t i = 0; i < n && e.left + i <= width; ++i) {
        const int32_t q = i / (interval + count), p = i % (interval + count);
        const int32_t from = p < interval ? e.left + p + interval * q : 0;
        // Columns of a box reaching past the right edge are not there to move.
        if (from > width) return;
        CopyColPart(grid, backup, stride, width, rows, e.left + i, from);
    }
    for (int32_t i = n; i <= width - e.left; ++i) {
        CopyColPart(grid, backup, stride, width, rows, e.left + i, e.left + w + (i - n));
    }
}

void DeleteColsInBox(const DocRect& box, uint8_t* grid, const uint8_t* backup, int32_t width,
                     int32_t height, int32_t interval, int32_t count) {
    if (interval <= 0 || count < 0 || !HasCells(box) || !grid || !backup) return;
    const Edges e = EdgesOf(box);
    const Span rows{e.bottom, std::min(e.top, height)};
    if (rows.Empty()) return;
    const int32_t stride = Stride(width);
    const int32_t w = box.cols;
    const int32_t gone = count == w ? count : (w / (interval + count)) * count;
    const int32_t kept = w - gone;
    for (int32_t k = 0; k < kept && e.left + k <= width; ++k) {
        const int32_t from = e.left + k % interval + (interval + count) * (k / interval);
        CopyColPart(grid, backup, stride, width, rows, e.left + k, from);
    }
    for (int32_t i = kept; i <= width - e.left - gone; ++i) {
        CopyColPart(grid, backup, stride, width, rows, e.left + i, e.left + gone + i);
    }
    for (int32_t c = std::max(width - gone + 1, 1); c <= width; ++c) {
        CopyColPart(grid, backup, stride, width, rows, c, 0);
    }
}

}  // namespace korvane::cell_blocks

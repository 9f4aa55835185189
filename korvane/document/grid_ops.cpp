/*
 * Edits, scans and recolours byte grids in place, finding each line through a shared row address
 * and padded stride. The row and column edits refuse or cut their arguments first, then shift the
 * surviving cells, and only then fill the gap, because the copying modes read the insertion row or
 * column after the shift. The used-cell and packed-block searches are thin wrappers that choose a
 * stride, a direction and a cell test for two common scanners. Recolouring passes each cell of a
 * clipped rectangle to a callback.
 */
#include "korvane/document/grid_ops.h"

#include <algorithm>
#include <cstring>

#include "korvane/document/korvane_doc.h"
#include "ulmo/model/ccheck.h"

namespace korvane {

namespace {

// Rounds up to the next multiple of 4: width 130 gives 133 / 4 = 33, so 132 bytes.
size_t Stride(int width) { return static_cast<size_t>((width + 3) / 4 * 4); }

uint8_t* Row(uint8_t* grid, int width, int row) {
    return grid + static_cast<size_t>(row - 1) * Stride(width);
}

// Strip bytes that an inserted copy of a row must not repeat.
constexpr int kControlBytes[] = {3, 18, 19, 54, 55, 56, 75, 76, 77, 112, 119, 122, 125};
// These are cleared in mode 2 only, while the list above applies to modes 1 and 2.
constexpr int kMoreControlBytes[] = {62, 63, 64, 65, 13, 37};
constexpr int kEndPointByte = 95;

// At least one old row must stay below the top edge: with height 10 and row 8, count 2 fits and
// count 3 does not. A zero or negative count can pass as well, and the move, copy and clear steps
// then do nothing.
bool RowsFit(int row, int count, int height) {
    return row >= 1 && row <= height && row + count >= 1 && row + count <= height;
}

void MoveRowsUp(int row, int count, int width, int height, uint8_t* grid) {
    if (count <= 0) return;
    // With height 10, row 4 and count 3 this is 4: rows 4-7 move to 7-10. Source and target may
    // overlap, which is why memmove is used.
    const size_t rows = static_cast<size_t>(height - count - row + 1);
    std::memmove(Row(grid, width, row + count), Row(grid, width, row), rows * Stride(width));
}

// Relies on MoveRowsUp having left the old bytes in the insertion row, since its target starts
// count rows higher. Row row + count already holds the moved original, so the copies stop one
// short of it.
void CopyInsertionRow(int row, int count, int width, uint8_t* grid) {
    for (int k = 1; k < count; ++k) {
        std::memcpy(Row(grid, width, row + k), Row(grid, width, row), static_cast<size_t>(width));
    }
}

}  // namespace

void InsertGridRows(int row, int count, int width, int height, uint8_t* grid, int mode) {
    if (grid == nullptr || width <= 0 || !RowsFit(row, count, height)) return;
    MoveRowsUp(row, count, width, height, grid);
    if (mode == 0) {
        if (count > 0) std::memset(Row(grid, width, row), 0, static_cast<size_t>(count) * Stride(width));
    } else if (mode == 1) {
        CopyInsertionRow(row, count, width, grid);
    }
}

void InsertGridRowsClearCtrl(int row, int count, int width, int height, uint8_t* grid,
                             int mode) {
    if (grid == nullptr || width <= 0 || !RowsFit(row, count, height)) return;
    // Modes without control clearing take the plain insertion, which repeats the same checks.
    if (mode != 1 && mode != 2) {
        InsertGridRows(row, count, width, height, grid, mode);
        return;
    }
    MoveRowsUp(row, count, width, height, grid);
    CopyInsertionRow(row, count, width, grid);
    // In mode 1 a grid of another width is not treated as a strip, so its rows remain plain
    // copies.
    if (mode == 1 && width != kStripWidth) return;
    const int bytes = static_cast<int>(Stride(width));
    // Mode 2 accepts narrow grids, so a position beyond the row's stride is skipped instead of
    // landing in a following row.
    const auto clear = [&](int r, int at) {
        if (at < bytes) Row(grid, width, r)[at] = 0;
    };
    // The two ranges are one row apart on purpose. Inserting 2 rows at row 5 makes rows 5-7 equal;
    // the controls are then cleared in 6 and 7 and the end point in 5 and 6. RowsFit guarantees
    // that row + count, the highest row touched, exists.
    for (int k = 0; k < count; ++k) {
        for (int at : kControlBytes) clear(row + 1 + k, at);
        clear(row + k, kEndPointByte);
        if (mode == 2) {
            for (int at : kMoreControlBytes) clear(row + 1 + k, at);
        }
    }
}

void DeleteGridRows(int row, int count, int width, int height, uint8_t* grid) {
    if (grid == nullptr || width <= 0 || row < 1 || row > height || count <= 0) return;
    // The cut must come before the sizes below are derived from count. With height 10, row 8 and
    // count 9, count becomes 3, no rows are left above to move, and rows 8-10 are cleared.
    count = std::min(count, height - row + 1);
    const size_t above = static_cast<size_t>(height - (row + count) + 1);
    std::memmove(Row(grid, width, row), Row(grid, width, row + count), above * Stride(width));
    std::memset(Row(grid, width, height - count + 1), 0, static_cast<size_t>(count) * Stride(width));
}

void InsertGridCols(int column, int count, int width, int height, uint8_t* grid, int mode) {
    if (grid == nullptr || column < 1 || column > width || count <= 0) return;
    // The insertion column itself always survives: width 10, column 8, count 5 is cut to 2, moving
    // column 8 to 10. At column == width the count becomes 0 and no cell changes.
    count = std::min(count, width - column);
    for (int r = 1; r <= height; ++r) {
        // The shift runs from the right edge leftwards so that each source cell is read before it
        // is overwritten.
        uint8_t* line = Row(grid, width, r);
        // Column c (1-based) is line[c - 1].
        for (int c = width; c >= column + count; --c) line[c - 1] = line[c - 1 - count];
        if (mode == 1) {
            // The shift wrote nothing left of column + count, so the insertion column still holds
            // its old value here.
            for (int c = column + 1; c <= column + count; ++c) line[c - 1] = line[column - 1];
        } else if (mode == 0) {
            for (int c = column; c < column + count; ++c) line[c - 1] = 0;
        }
    }
}

void DeleteGridCols(int column, int count, int width, int height, uint8_t* grid) {
    if (grid == nullptr || column < 1 || column > width || count <= 0) return;
    count = std::min(count, width - column + 1);
    for (int r = 1; r <= height; ++r) {
        uint8_t* line = Row(grid, width, r);
        // Runs left to right, the opposite of the insertion, because the sources now lie to the
        // right of their targets.
        for (int c = column; c <= width - count; ++c) line[c - 1] = line[c - 1 + count];
        for (int c = width - count + 1; c <= width; ++c) line[c - 1] = 0;
    }
}

void FillByteRun(uint8_t* bytes, int first, int last, uint8_t value) {
    if (bytes == nullptr || last < first || first < 1) return;
    std::memset(bytes + first - 1, value, static_cast<size_t>(last - first + 1));
}

namespace {

bool IsUsedCode(uint8_t v) { return v != 0 && v != 16 && v != 186; }
bool IsNonZero(uint8_t v) { return v != 0; }

// The first column (from the left, or from the right when fromRight) of rows
// first..last that holds a cell the test accepts; none: width + 1 from the left, 0
// from the right. Rows lie stride bytes apart; they are read one after the other, each
// only up to the best column found so far.
template <typename Test>
int ScanCols(const uint8_t* grid, int width, size_t stride, int first, int last, bool fromRight,
             Test test) {
    // The value for a miss doubles as the first search limit. Both loops stop short of found, so a
    // later row can only improve it: once column 6 is found from the left, the next row is tested
    // in columns 1-5 only.
    int found = fromRight ? 0 : width + 1;
    if (grid == nullptr || width <= 0) return found;
    for (int r = std::max(first, 1); r <= last; ++r) {
        const uint8_t* line = grid + static_cast<size_t>(r - 1) * stride;
        if (fromRight) {
            for (int c = width; c > found; --c) {
                if (test(line[c - 1])) {
                    found = c;
                    break;
                }
            }
        } else {
            for (int c = 1; c < found; ++c) {
                if (test(line[c - 1])) {
                    found = c;
                    break;
                }
            }
        }
    }
    return found;
}

// The first row (from the bottom, or from the top when fromTop) of first..last of a
// packed block holding a non-zero byte; none: last + 1 from the bottom, first - 1 from
// the top.
int ScanRowsPacked(const uint8_t* block, int width, int first, int last, bool fromTop) {
    if (block != nullptr && width > 0) {
        const int lo = std::max(first, 1);
        // Counting steps rather than rows lets one loop serve both directions. An empty range runs
        // no step and falls through to the miss value.
        for (int n = 0; n <= last - lo; ++n) {
            const int r = fromTop ? last - n : lo + n;
            const uint8_t* line = block + static_cast<size_t>(r - 1) * static_cast<size_t>(width);
            if (std::any_of(line, line + width, IsNonZero)) return r;
        }
    }
    return fromTop ? first - 1 : last + 1;
}

}  // namespace

int GetFirstUsedCol(const uint8_t* grid, int width, int first, int last) {
    return ScanCols(grid, width, Stride(width), first, last, false, IsUsedCode);
}

int GetRowFirstUsedCol(const uint8_t* grid, int width, int row) {
    return GetFirstUsedCol(grid, width, row, row);
}

int GetLastUsedCol(const uint8_t* grid, int width, int first, int last) {
    return ScanCols(grid, width, Stride(width), first, last, true, IsUsedCode);
}

int GetRowLastUsedCol(const uint8_t* grid, int width, int row) {
    return GetLastUsedCol(grid, width, row, row);
}

int GetLastNonZeroCol(const uint8_t* grid, int width, int first, int last) {
    return ScanCols(grid, width, Stride(width), first, last, true, IsNonZero);
}

int GetFirstRowPacked(const uint8_t* block, int width, int first, int last) {
    // Row 1 is the bottom, so the first row is searched from below and the last one from the top.
    return ScanRowsPacked(block, width, first, last, false);
}

int GetLastRowPacked(const uint8_t* block, int width, int first, int last) {
    return ScanRowsPacked(block, width, first, last, true);
}

int GetFirstColPacked(const uint8_t* block, int width, int first, int last) {
    // Packed rows have no padding, so the stride is the width itself. A negative width is raised
    // to 0 before the conversion to size_t, and ScanCols then rejects the original width.
    return ScanCols(block, width, static_cast<size_t>(std::max(width, 0)), first, last, false, IsNonZero);
}

int GetLastColPacked(const uint8_t* block, int width, int first, int last) {
    return ScanCols(block, width, static_cast<size_t>(std::max(width, 0)), first, last, true, IsNonZero);
}

float GetCenterCol(const uint8_t* grid, int width, int height) {
    if (grid == nullptr || width <= 0) return 0.0f;
    for (int r = 1; r <= height; ++r) {
        const uint8_t* line = grid + static_cast<size_t>(r - 1) * Stride(width);
        const int first = CCheck::GetLeftStart(line, 1, width);
        // A start beyond the width marks a row without cells; the first row that passes this test
        // decides the result.
        if (first > width) continue;
        return static_cast<float>(first + CCheck::GetRghtEnd(line, 1, width)) / 2.0f;
    }
    return 0.0f;
}

namespace {

// Calls recode(cell) for every cell of rect that lies in the grid.
template <typename Recode>
void ForCellsInRect(uint8_t* grid, int width, int height, const zt::RECT& rect, Recode recode) {
    if (grid == nullptr || width <= 0) return;
    // A rectangle wholly outside the grid ends up with left > right or bottom > top, and the loops
    // do not run.
    const int left = std::max(rect.left, 1), right = std::min(rect.right, width);
    const int bottom = std::max(rect.bottom, 1), top = std::min(rect.top, height);
    for (int r = bottom; r <= top; ++r) {
        uint8_t* line = Row(grid, width, r);
        for (int c = left; c <= right; ++c) recode(line[c - 1]);
    }
}

}  // namespace

void ReplaceCodesInRect(uint8_t* grid, int width, int height, const zt::RECT& rect,
                        std::span<const uint8_t> from, std::span<const uint8_t> to) {
    const size_t n = std::min(from.size(), to.size());
    ForCellsInRect(grid, width, height, rect, [&](uint8_t& cell) {
        for (size_t k = 0; k < n; ++k) {
            if (cell == from[k]) {
                cell = to[k];
                // Leaves only the callback for this cell, so the new code is not compared with
                // later pairs.
                return;
            }
        }
    });
}

void SwapCodesInRect(uint8_t* grid, int width, int height, const zt::RECT& rect,
                     std::span<const uint8_t> from, std::span<const uint8_t> to) {
    const size_t n = std::min(from.size(), to.size());
    ForCellsInRect(grid, width, height, rect, [&](uint8_t& cell) {
        for (size_t k = 0; k < n; ++k) {
            if (cell == from[k]) {
                cell = to[k];
                return;
            }
            // Both sides of a pair are tested before the next pair. With from = {3, 5} and to =
            // {5, 9}, a 5 becomes 3 through the first pair and never reaches the second, while a 9
            // becomes 5.
            if (cell == to[k]) {
                cell = from[k];
                return;
            }
        }
    });
}

}  // namespace korvane

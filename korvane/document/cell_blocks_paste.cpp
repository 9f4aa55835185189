// Pasting a packed block into a grid, and the two repeat tools built on it.

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "korvane/document/cell_blocks.h"
#include "korvane/document/cell_grid.h"

namespace korvane::cell_blocks {

using cell_grid::At;
using cell_grid::Edges;
using cell_grid::EdgesOf;
using cell_grid::InGrid;
using cell_grid::InList;
using cell_grid::IsHiddenRow;
using cell_grid::MirrorCode;
using cell_grid::Stride;

namespace {

// The rows not hidden, lowest first: entry n - 1 is the real row that the n-th row of the
// collapsed display shows.
std::vector<int32_t> ShownRows(std::span<const uint8_t> rowRecords, int32_t height) {
    std::vector<int32_t> rows;
    // A negative height would turn into a huge size here, so it is raised to 0 first.
    rows.reserve(static_cast<size_t>(std::max(height, 0)));
    for (int32_t r = 1; r <= height; ++r) {
        // With row 2 of 4 hidden the list is 1, 3, 4, so display row 2 is real row 3.
        if (!IsHiddenRow(rowRecords, r)) rows.push_back(r);
    }
    return rows;
}

}  // namespace

void PasteBlock(const uint8_t* block, int32_t x, int32_t y, int32_t blockWidth, int32_t blockHeight,
                int32_t width, int32_t height, uint8_t* grid, std::span<const uint8_t> codes,
                int mode, float centreColumn, std::span<const uint8_t> rowRecords,
                const uint8_t* mirrorPairs) {
    // The position is not checked here, because a block may start outside the grid and still reach
    // into it.
    if (!block || !grid || mode < kPastePlain || mode > kPasteUnmasked) return;
    const int32_t stride = Stride(width);
    const bool mirror = centreColumn > 0.1f && mode != kPasteUnmasked;
    // Writes block row i into grid row `row`. The callers below make sure that the row lies in
    // 1..height; columns are checked here, cell by cell.
    const auto writeRow = [&](int32_t i, int32_t row) {
        const uint8_t* cells = block + static_cast<size_t>(i) * blockWidth;
        for (int32_t j = 0; j < blockWidth; ++j) {
            const int32_t column = x + j;
            if (column < 1 || column > width) continue;
            const uint8_t code = cells[j];
            uint8_t& target = grid[At(stride, column, row)];
            // The two list modes test the block's code, while kPasteUnmasked tests the code
            // already in the grid, so target must be read before it is overwritten. A skipped cell
            // gets no mirrored copy either.
            if ((mode == kPasteListed && !InList(codes, code)) ||
                (mode == kPasteUnlisted && InList(codes, code)) ||
                (mode == kPasteUnmasked && InList(codes, target))) {
                continue;
            }
            target = code;
            if (!mirror) continue;
            // 0-based: the partner of column c0 about the centre is 2·centre − c0 − 2.
            const auto m =
                static_cast<int32_t>(2.0f * centreColumn - static_cast<float>(column - 1) - 2.0f);
            // With centre 10.5, column 3 gives 21 - 2 - 2 = 17, which is column 18 counted from 1.
            // Where a block straddles the centre, a later write replaces an earlier one.
            if (m >= 0 && m < width) {
                grid[static_cast<size_t>(row - 1) * stride + m] = MirrorCode(code, mirrorPairs);
            }
        }
    };
    if (mode != kPastePlain) {
        for (int32_t i = 0; i < blockHeight; ++i) {
            if (y + i >= 1 && y + i <= height) writeRow(i, y + i);
        }
        return;
    }
    // Hidden rows receive nothing; the block goes on above them.
    int32_t t = y;
    // Both counters advance together, and t also jumps over hidden rows, so the shift adds up.
    // From y = 5 with rows 6 and 7 hidden, three block rows land in 5, 8 and 9.
    for (int32_t i = 0; i < blockHeight; ++i, ++t) {
        // A block row below row 1 is used up without being written: from y = -1 the first two are
        // lost and the third is the first candidate for row 1.
        if (t < 1 || t > height) continue;
        while (t <= height && IsHiddenRow(rowRecords, t)) ++t;
        // The target row only rises, so no later block row can fit either.
        if (t > height) return;
        writeRow(i, t);
    }
}

DocRect PastedRows(int32_t y, int32_t blockHeight, int32_t width, int32_t height, int mode,
                   std::span<const uint8_t> rowRecords) {
    // The rows of PasteBlock's walk, without writing them.
    int32_t low = 0, high = 0, t = y;
    // This walk must stay in step with the one in PasteBlock, or the reported rows would differ
    // from the written ones. Columns play no part in it.
    for (int32_t i = 0; i < blockHeight; ++i, ++t) {
        if (t < 1 || t > height) continue;
        while (mode == kPastePlain && t <= height && IsHiddenRow(rowRecords, t)) ++t;
        if (t > height) break;
        // Rows that count are at least 1, so 0 can stand for none found yet.
        if (low == 0) low = t;
        high = t;
    }
    if (low == 0) return {};
    // Converts to the 0-based start of DocRect: rows 5 to 9 give row 4 and 5 rows. Hidden rows
    // between the first and last written row are included.
    return {0, low - 1, std::max(width, 0), high - low + 1};
}

void RepeatAlongLine(const DocRect& box, const SelectBoxContext& context, const uint8_t* block,
                     int32_t x, int32_t y, int32_t dx, int32_t dy, int32_t width, int32_t height,
                     uint8_t* grid, float centreColumn) {
    if (!HasCells(box) || !block || !grid) return;
    const Edges e = EdgesOf(box);
    const int32_t bw = box.cols, bh = box.rows;
    const int32_t tx = x + dx, ty = y + dy;
    // For a box 4 wide and 3 high at (1, 1) and a target of (10, 5), the distances 9 and 4 hold 2
    // and 1 whole boxes, so n is 2.
    const int32_t n = std::max(std::abs(ty - e.bottom) / bh, std::abs(tx - e.left) / bw);
    // Besides meaning that there is nothing to copy, 0 must not reach the divisions by n below.
    if (n == 0) return;
    // Whole box steps only: the longer axis gives the count, the other is cut to it.
    int32_t stepsX = e.left - tx;
    int32_t stepsY = ty - e.bottom;
    // In the example above stepsY is 4, within 2 * 3, and stays; stepsX is -9 and is cut to -8.
    // The copies then start at (5, 3) and (9, 5). stepsX has the opposite sign to the movement,
    // which is why px subtracts it.
    if (std::abs(stepsY) > n * bh) stepsY = (ty > e.bottom ? 1 : -1) * n * bh;
    if (std::abs(stepsX) > n * bw) stepsX = (tx < e.left ? 1 : -1) * n * bw;
    const std::span<const uint8_t> masked = context.maskedCodes;
    // kPastePlain ignores the code list, so masked codes need kPasteUnmasked, which in turn
    // neither mirrors nor steps over hidden rows.
    const int mode = masked.empty() ? kPastePlain : kPasteUnmasked;
    const int32_t stride = Stride(width);
    for (int32_t k = 1; k <= n; ++k) {
        const int32_t px = e.left - (stepsX / n) * k;
        int32_t py = e.bottom + (stepsY / n) * k;
        if (context.hideEmptyRows) {
            // Turns py from a count of shown rows into a real row, and py grows while the loop
            // runs. With rows 2 and 5 hidden, 4 becomes 5 at row 2 and 6 at row 5. Reaching the
            // top row ends the climb.
            for (int32_t r = 1; r <= py && py <= height - 1; ++r) {
                if (IsHiddenRow(context.rowRecords, r)) ++py;
            }
        }
        PasteBlock(block, px, py, bw, bh, width, height, grid, masked, mode, centreColumn,
                   context.rowRecords, context.mirrorPairs);
        if (centreColumn <= 0.5f) continue;
        // The box's own block is mirrored too, in the box's rows.
        for (int32_t i = 0; i < bh; ++i) {
            const int32_t row0 = e.bottom + i - 1;
            if (row0 < 0 || row0 >= height) continue;
            for (int32_t j = 0; j < bw; ++j) {
                // The same reflection as in PasteBlock, but from a 1-based column: centre 10.5 and
                // column 3 give 21 - 3 - 1 = 17, counted from 0.
                const auto col0 = static_cast<int32_t>(2.0f * centreColumn -
                                                       static_cast<float>(e.left + j) - 1.0f);
                if (col0 < 0 || col0 >= width) continue;
                grid[static_cast<size_t>(row0) * stride + col0] =
                    block[static_cast<size_t>(i) * bw + j];
            }
        }
    }
}

void RepeatOverRect(const DocRect& box, const SelectBoxContext& context, const uint8_t* block,
                    int32_t x, int32_t y, int32_t width, int32_t height, uint8_t* grid,
                    float centreColumn) {
    if (!HasCells(box) || !block || !grid) return;
    const Edges e = EdgesOf(box);
    const int32_t bw = box.cols, bh = box.rows;
    // The farther edge decides, so that the copies reach y. For box rows 4 to 6 and y = 12 this is
    // 1 + 8 / 3 = 3 copies, at 4, 7 and 10; for y = 1 it is 1 + 5 / 3 = 2, at 4 and 1.
    const int32_t copyRows = 1 + std::max(std::abs(y - e.bottom), std::abs(y - e.top)) / bh;
    const int32_t copyCols = 1 + std::max(std::abs(x - e.left), std::abs(x - e.right)) / bw;
    // Nothing is written outside the rectangle spanned by the box and (x, y).
    const int32_t clipLeft = std::min(e.left, x), clipRight = std::max(e.right, x);
    const int32_t clipBottom = std::min(e.bottom, y), clipTop = std::max(e.top, y);
    // Copies go only towards (x, y) on each axis; copy 0 is the box itself.
    const int32_t sx = e.left < x ? 1 : -1;
    const int32_t sy = e.bottom < y ? 1 : -1;
    const std::span<const uint8_t> masked = context.maskedCodes;
    const int32_t stride = Stride(width);
    std::vector<int32_t> shown;
    if (context.hideEmptyRows) shown = ShownRows(context.rowRecords, height);
    for (int32_t u = 0; u < copyRows; ++u) {
        for (int32_t v = 0; v < copyCols; ++v) {
            const int32_t ox = e.left + sx * v * bw;
            const int32_t oy = e.bottom + sy * u * bh;
            for (int32_t i = 0; i < bh; ++i) {
                for (int32_t j = 0; j < bw; ++j) {
                    const int32_t column = ox + j;
                    int32_t row = oy + i;
                    if (column < clipLeft || column > clipRight || row < clipBottom ||
                        row > clipTop || !InGrid(width, height, column, row) ||
                        InList(masked, grid[At(stride, column, row)])) {
                        continue;
                    }
                    if (context.hideEmptyRows) {
                        // Counted in shown rows; past the last shown row is above the top.
                        if (row > static_cast<int32_t>(shown.size())) continue;
                        // The translation follows the clip test because the rectangle is counted
                        // in shown rows. InGrid has already ensured that row is at least 1, so the
                        // index cannot be negative.
                        row = shown[static_cast<size_t>(row - 1)];
                    }
                    const uint8_t code = block[static_cast<size_t>(i) * bw + j];
                    grid[At(stride, column, row)] = code;
                    if (centreColumn <= 0.1f) continue;
                    const auto m =
                        static_cast<int32_t>(2.0f * centreColumn - static_cast<float>(column));
                    // Here both columns are 1-based: centre 10.5 takes column 3 to 18. The
                    // mirrored cell is held to the grid but not to the rectangle.
                    if (m >= 1 && m <= width) {
                        grid[At(stride, m, row)] = MirrorCode(code, context.mirrorPairs);
                    }
                }
            }
        }
    }
}

}  // namespace korvane::cell_blocks

/*
 * Collects, reshapes and applies the cells that a pending action would write. A set comes from a
 * drawing run on blank grids or from comparing a grid with its layer; sets can then be merged,
 * thinned and trimmed, and are at last written over a grid. The arrays of a set are packed at
 * rect.cols per row, while grids are padded to Stride(width), so an index into one does not fit
 * the other. A code means something only where its written flag is set, and cells without the flag
 * leave whatever lies below them.
 */
#include "korvane/view/core/pending_cells.h"

#include <algorithm>
#include <cstring>

#include "korvane/document/cell_grid.h"

namespace korvane {

using cell_grid::Stride;

namespace {

// The rectangle around the cells of `area` (0-based) for which `set` holds; none without.
std::optional<DocRect> BoundsWhere(const DocRect& area, const std::function<bool(int32_t col, int32_t row)>& set) {
    // The rows of the area must not be negative, since a top still at -1 is the sign that no cell
    // was found.
    int32_t left = INT32_MAX, right = -1, bottom = INT32_MAX, top = -1;
    for (int32_t r = area.row; r < area.row + area.rows; ++r) {
        for (int32_t c = area.col; c < area.col + area.cols; ++c) {
            if (!set(c, r)) continue;
            left = std::min(left, c);
            right = std::max(right, c);
            bottom = std::min(bottom, r);
            // Rows are visited upwards, so the last one with a hit is the highest.
            top = r;
        }
    }
    if (top < 0) return std::nullopt;
    return DocRect{left, bottom, right - left + 1, top - bottom + 1};
}

}  // namespace

std::optional<uint8_t> PendingCells::At(int32_t col, int32_t row) const {
    if (col < rect.col || row < rect.row || col >= rect.col + rect.cols || row >= rect.row + rect.rows)
        return std::nullopt;
    // Positions are relative to the rectangle: with its corner at (10, 20) and 5 columns, cell
    // (12, 21) is entry 1 * 5 + 2 = 7.
    const size_t at = static_cast<size_t>(row - rect.row) * static_cast<size_t>(rect.cols) +
                      static_cast<size_t>(col - rect.col);
    // The size test also covers a set whose arrays are shorter than its rectangle.
    if (at >= written.size() || written[at] == 0) return std::nullopt;
    return codes[at];
}

void PendingCells::Add(const PendingCells& over) {
    if (over.Empty()) return;
    if (Empty()) {
        *this = over;
        return;
    }
    const DocRect& o = over.rect;
    const bool inside = o.col >= rect.col && o.row >= rect.row && o.col + o.cols <= rect.col + rect.cols &&
                        o.row + o.rows <= rect.row + rect.rows;
    // Outside the present rectangle there is no room in the arrays, so they are rebuilt over the
    // union. Columns 2 to 4 in row 0 joined with columns 4 to 5 in rows 1 to 2 give the rectangle
    // {2, 0, 4, 3}.
    if (!inside) {
        const int32_t left = std::min(rect.col, o.col), bottom = std::min(rect.row, o.row);
        const int32_t right = std::max(rect.col + rect.cols, o.col + o.cols);
        const int32_t top = std::max(rect.row + rect.rows, o.row + o.rows);
        PendingCells both;
        both.rect = {left, bottom, right - left, top - bottom};
        const size_t count = static_cast<size_t>(both.rect.cols) * static_cast<size_t>(both.rect.rows);
        both.codes.assign(count, 0);
        both.written.assign(count, 0);
        // This calls Add again only once, because the old rectangle lies inside the union and
        // takes the in-place path. The old cells must go in before those of `over`, which win
        // where both write.
        both.Add(*this);
        *this = std::move(both);
    }
    for (int32_t r = 0; r < o.rows; ++r) {
        const size_t from = static_cast<size_t>(r) * static_cast<size_t>(o.cols);
        const size_t to = static_cast<size_t>(o.row - rect.row + r) * static_cast<size_t>(rect.cols) +
                          static_cast<size_t>(o.col - rect.col);
        for (int32_t c = 0; c < o.cols; ++c) {
            // A cell that `over` does not write keeps the code and flag it had here.
            if (from + c >= over.written.size() || over.written[from + c] == 0) continue;
            codes[to + c] = over.codes[from + c];
            written[to + c] = 1;
        }
    }
}

void PendingCells::DropRows(int32_t first, int32_t end) {
    // Cut to the rectangle: with rows 10 to 14 held, dropping 12 to 20 clears the flags of rows 12
    // to 14.
    const int32_t low = std::max(first, rect.row), high = std::min(end, rect.row + rect.rows);
    if (Empty() || low >= high) return;
    const size_t cols = static_cast<size_t>(rect.cols);
    // Clearing the flags is enough, as At and Add test them before they use a code; the old codes
    // stay in place.
    std::fill(written.begin() + static_cast<std::ptrdiff_t>(static_cast<size_t>(low - rect.row) * cols),
              written.begin() + static_cast<std::ptrdiff_t>(static_cast<size_t>(high - rect.row) * cols), 0);
}

PendingCells PendingCells::Trimmed() const {
    const size_t width = static_cast<size_t>(std::max(rect.cols, 0));
    const auto isWritten = [&](int32_t c, int32_t r) {
        return written[static_cast<size_t>(r) * width + static_cast<size_t>(c)] != 0;
    };
    // The search runs in positions relative to the rectangle, so it starts at 0 wherever the set
    // lies.
    const std::optional<DocRect> bounds =
        Empty() ? std::nullopt : BoundsWhere({0, 0, rect.cols, rect.rows}, isWritten);
    if (!bounds) return {};
    const int32_t first = bounds->col, low = bounds->row, high = bounds->row + bounds->rows - 1;
    PendingCells cells;
    // Back to grid positions: a set at (10, 20) whose first written column is 2 and lowest written
    // row 1 moves to (12, 21).
    cells.rect = {rect.col + first, rect.row + low, bounds->cols, bounds->rows};
    const size_t cols = static_cast<size_t>(cells.rect.cols);
    for (int32_t r = low; r <= high; ++r) {
        const auto from = static_cast<std::ptrdiff_t>(static_cast<size_t>(r) * static_cast<size_t>(rect.cols) +
                                                      static_cast<size_t>(first));
        // Whole row pieces are copied with their flags, so unwritten gaps inside the new rectangle
        // remain gaps.
        cells.codes.insert(cells.codes.end(), codes.begin() + from,
                           codes.begin() + from + static_cast<std::ptrdiff_t>(cols));
        cells.written.insert(cells.written.end(), written.begin() + from,
                             written.begin() + from + static_cast<std::ptrdiff_t>(cols));
    }
    return cells;
}

PendingCells CellsDrawn(int32_t width, int32_t height, const std::function<void(uint8_t* grid)>& draw) {
    if (width < 1 || height < 1) return {};
    // Drawn on grids of 0 and of 255: a cell the drawing writes holds the same code in
    // both, a cell it leaves holds its blank in each.
    const size_t stride = static_cast<size_t>(Stride(width));
    std::vector<uint8_t> low(stride * static_cast<size_t>(height), 0), high(low.size(), 0xFF);
    // The drawing runs twice and must give the same codes both times: a cell set to 5 in one run
    // and 6 in the other would count as not written.
    draw(low.data());
    draw(high.data());
    const auto written = [&](int32_t c, int32_t r) {
        const size_t at = static_cast<size_t>(r) * stride + static_cast<size_t>(c);
        // A written 0 reads 0 and 0, and a written 255 reads 255 and 255, so both codes are told
        // apart from an untouched cell, which reads 0 and 255.
        return low[at] == high[at];
    };
    const std::optional<DocRect> bounds = BoundsWhere({0, 0, width, height}, written);
    if (!bounds) return {};
    PendingCells cells;
    cells.rect = *bounds;
    const size_t count = static_cast<size_t>(cells.rect.cols) * static_cast<size_t>(cells.rect.rows);
    cells.codes.assign(count, 0);
    cells.written.assign(count, 0);
    for (int32_t r = cells.rect.row; r < cells.rect.row + cells.rect.rows; ++r) {
        for (int32_t c = cells.rect.col; c < cells.rect.col + cells.rect.cols; ++c) {
            if (!written(c, r)) continue;
            const size_t at = static_cast<size_t>(r - cells.rect.row) * static_cast<size_t>(cells.rect.cols) +
                              static_cast<size_t>(c - cells.rect.col);
            // Both grids agree on a written cell, so either could supply the code.
            cells.codes[at] = low[static_cast<size_t>(r) * stride + static_cast<size_t>(c)];
            cells.written[at] = 1;
        }
    }
    return cells;
}

std::optional<DocRect> ChangedRect(const PendingCells& cells, const uint8_t* grid, int32_t width, int32_t height) {
    if (grid == nullptr || cells.Empty()) return std::nullopt;
    const size_t stride = static_cast<size_t>(Stride(width));
    // Only the part on the grid is compared. Columns 8 to 11 on a width of 10 leave 2 columns; a
    // set wholly outside leaves a count of 0 or less, and the search then visits nothing.
    const int32_t left = std::max(cells.rect.col, 0), bottom = std::max(cells.rect.row, 0);
    const DocRect area{left, bottom, std::min(cells.rect.col + cells.rect.cols, width) - left,
                       std::min(cells.rect.row + cells.rect.rows, height) - bottom};
    return BoundsWhere(area, [&](int32_t c, int32_t r) {
        const std::optional<uint8_t> code = cells.At(c, r);
        // A cell the set does not write has no code here and so never counts as a change.
        return code && grid[static_cast<size_t>(r) * stride + static_cast<size_t>(c)] != *code;
    });
}

PendingCells CellsDiffering(const uint8_t* layer, const uint8_t* grid, int32_t width, int32_t height,
                            const DocRect& within) {
    if (layer == nullptr || grid == nullptr || width < 1 || height < 1) return {};
    const int32_t left = std::clamp(within.col, 0, width), bottom = std::clamp(within.row, 0, height);
    // The sum is made in 64 bits because a corner plus a very large size would overflow 32.
    // Clamping from `left` upwards keeps the width from going negative, which the byte count of
    // memcmp below relies on.
    const int32_t right = static_cast<int32_t>(std::clamp<int64_t>(int64_t{within.col} + within.cols, left, width));
    const int32_t top = static_cast<int32_t>(std::clamp<int64_t>(int64_t{within.row} + within.rows, bottom, height));
    const size_t stride = static_cast<size_t>(Stride(width));
    // The bounds of the cells that differ first, then their codes.
    int32_t first = right, last = -1, low = top, high = -1;
    for (int32_t r = bottom; r < top; ++r) {
        const uint8_t* was = layer + static_cast<size_t>(r) * stride;
        const uint8_t* now = grid + static_cast<size_t>(r) * stride;
        // Besides saving time, this protects the two scans below: they have no end test and stop
        // only because the row is known to hold a differing cell. An empty column range compares
        // as equal and is skipped here too.
        if (std::memcmp(was + left, now + left, static_cast<size_t>(right - left)) == 0) continue;
        int32_t a = left, b = right - 1;
        while (was[a] == now[a]) ++a;
        while (was[b] == now[b]) --b;
        first = std::min(first, a);
        last = std::max(last, b);
        low = std::min(low, r);
        high = r;
    }
    if (high < 0) return {};
    PendingCells cells;
    cells.rect = {first, low, last - first + 1, high - low + 1};
    const size_t count = static_cast<size_t>(cells.rect.cols) * static_cast<size_t>(cells.rect.rows);
    cells.codes.assign(count, 0);
    cells.written.assign(count, 0);
    for (int32_t r = low; r <= high; ++r) {
        const size_t from = static_cast<size_t>(r) * stride;
        const size_t to = static_cast<size_t>(r - low) * static_cast<size_t>(cells.rect.cols);
        for (int32_t c = first; c <= last; ++c) {
            // The rectangle may hold cells that are equal in both grids; they stay unwritten.
            if (layer[from + c] == grid[from + c]) continue;
            cells.codes[to + static_cast<size_t>(c - first)] = grid[from + c];
            cells.written[to + static_cast<size_t>(c - first)] = 1;
        }
    }
    return cells;
}

PendingCells CellsDiffering(const uint8_t* layer, const uint8_t* grid, int32_t width, int32_t height) {
    return CellsDiffering(layer, grid, width, height, {0, 0, width, height});
}

void CopyRows(const uint8_t* from, uint8_t* to, int32_t width, int32_t height, MadeRows rows) {
    if (from == nullptr || to == nullptr || width < 1) return;
    const int32_t low = std::clamp(rows.first, 0, std::max(height, 0));
    // Clamped from `low`, so a reversed range copies nothing, and the default end of INT32_MAX
    // means up to the height.
    const int32_t high = std::clamp(rows.end, low, std::max(height, 0));
    const size_t stride = static_cast<size_t>(Stride(width));
    std::copy(from + static_cast<size_t>(low) * stride, from + static_cast<size_t>(high) * stride,
              to + static_cast<size_t>(low) * stride);
}

std::vector<uint8_t> LayerWith(const uint8_t* layer, int32_t width, int32_t height, const PendingCells& cells) {
    if (layer == nullptr || width < 1 || height < 1) return {};
    const size_t stride = static_cast<size_t>(Stride(width));
    // The layer must hold stride * height bytes, padding included; the result is a separate copy
    // that the caller may change.
    std::vector<uint8_t> grid(layer, layer + stride * static_cast<size_t>(height));
    PutCells(grid.data(), width, height, cells, 0, height);
    return grid;
}

void PutCells(uint8_t* grid, int32_t width, int32_t height, const PendingCells& cells, int32_t first, int32_t end) {
    if (grid == nullptr || width < 1) return;
    const size_t stride = static_cast<size_t>(Stride(width));
    const int32_t low = std::max({cells.rect.row, first, 0});
    // The set, the asked rows and the grid each limit the range: a set of rows 5 to 14, asked for
    // 8 to 99 on a height of 12, writes rows 8 to 11.
    const int32_t high = std::min({cells.rect.row + cells.rect.rows, end, height});
    for (int32_t r = low; r < high; ++r) {
        for (int32_t c = std::max(cells.rect.col, 0); c < std::min(cells.rect.col + cells.rect.cols, width); ++c) {
            if (const std::optional<uint8_t> code = cells.At(c, r)) grid[static_cast<size_t>(r) * stride + c] = *code;
        }
    }
}

}  // namespace korvane

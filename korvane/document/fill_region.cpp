/*
 * Maps 1-based cells onto a padded code plane and does two walks over it: growing a region from a
 * start cell and finding the rectangle where the plane differs from an earlier copy. Neither walk
 * writes to the plane itself, so painting is left to the caller.
 */
#include "korvane/document/fill_region.h"

#include <algorithm>
#include <deque>

#include "korvane/document/cell_grid.h"

namespace korvane {

int32_t FillGrid::Stride() const { return cell_grid::Stride(width); }

size_t FillGrid::Size() const {
    return static_cast<size_t>(Stride()) * static_cast<size_t>(std::max(height, 0));
}

bool FillGrid::Contains(int32_t x, int32_t y) const {
    return cells != nullptr && cell_grid::InGrid(width, height, x, y);
}

bool FillGrid::AcceptsPress(int32_t x, int32_t y) const {
    return Contains(x, y) && !cell_grid::IsHiddenRow(rowRecords, y);
}

// Has no bounds check of its own, so (x, y) must already lie in the grid.
uint8_t& FillGrid::At(int32_t x, int32_t y) const { return cells[cell_grid::At(Stride(), x, y)]; }

std::vector<zt::POINT> GrowRegion(const FillGrid& grid, int32_t x, int32_t y,
                                  const std::function<bool(int32_t, int32_t)>& enter) {
    std::vector<zt::POINT> region;
    if (!grid.Contains(x, y)) return region;
    // One flag per cell without row padding, hence mark steps by width rather than Stride().
    std::vector<uint8_t> seen(static_cast<size_t>(grid.width) * static_cast<size_t>(grid.height), 0);
    auto mark = [&](int32_t cx, int32_t cy) -> uint8_t& {
        return seen[static_cast<size_t>(cy - 1) * static_cast<size_t>(grid.width) + static_cast<size_t>(cx - 1)];
    };
    std::deque<zt::POINT> queue{{x, y}};
    mark(x, y) = 1;
    static constexpr zt::POINT kSteps[] = {{-1, 0}, {0, -1}, {1, 0}, {0, 1}};  // left, below, right, above
    while (!queue.empty()) {
        const zt::POINT cell = queue.front();
        queue.pop_front();
        region.push_back(cell);
        for (const zt::POINT& step : kSteps) {
            const int32_t nx = cell.x + step.x;
            const int32_t ny = cell.y + step.y;
            // Contains has to come first, because mark and enter index by the cell.
            if (!grid.Contains(nx, ny) || mark(nx, ny) != 0 || !enter(nx, ny)) continue;
            // Marked when queued, not when taken out, so a cell with two queued neighbours enters
            // the region once.
            mark(nx, ny) = 1;
            queue.push_back({nx, ny});
        }
    }
    return region;
}

DocRect ChangedCells(const FillGrid& grid, std::span<const uint8_t> before) {
    // The bounds start inverted; right stays 0 only if no cell differs, since x starts at 1.
    int32_t left = grid.width + 1, right = 0, bottom = grid.height + 1, top = 0;
    for (int32_t y = 1; y <= grid.height; ++y) {
        for (int32_t x = 1; x <= grid.width; ++x) {
            const size_t at = cell_grid::At(grid.Stride(), x, y);
            if (at >= before.size() || before[at] == grid.cells[at]) continue;
            left = std::min(left, x);
            right = std::max(right, x);
            bottom = std::min(bottom, y);
            top = std::max(top, y);
        }
    }
    if (right == 0) return {};
    // Back to a 0-based origin: changes in columns 3 to 5 give 2 and a width of 3.
    return {left - 1, bottom - 1, right - left + 1, top - bottom + 1};
}

}  // namespace korvane

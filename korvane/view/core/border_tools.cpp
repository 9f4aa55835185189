/*
 * Traces an outline by walking cell by cell along the edge of the clicked region and painting in
 * place. BorderPress copies the grid, picks a start beside the clicked run, then lets
 * BoundaryWalk::Step move the position and heading until the tool's end condition or the step
 * limit, and reports the cells that differ from the copy. Step tests neighbours in the same grid
 * it paints; this works because a press whose code equals the region's returns early, so a painted
 * cell no longer counts as region.
 */
#include "korvane/view/core/border_tools.h"

#include <array>
#include <optional>
#include <vector>

namespace korvane {
namespace {

// The values index lastPainted in BorderPress, so they must stay 0 to 3.
enum Heading { kUp, kRight, kDown, kLeft };

struct Pos {
    int32_t col = 0;  // 0-based from the left
    int32_t row = 0;  // 0-based from the bottom
    bool operator==(const Pos&) const = default;
};

// The walk in 0-based cells; a cell outside the plane never holds the region's code.
class BoundaryWalk {
public:
    BoundaryWalk(const FillGrid& grid, uint8_t region, uint8_t code) : grid_(grid), region_(region), code_(code) {}

    bool Holds(int32_t col, int32_t row) const {
        return Inside({col, row}) && grid_.At(col + 1, row + 1) == region_;
    }
    bool Inside(Pos p) const { return p.col >= 0 && p.col < grid_.width && p.row >= 0 && p.row < grid_.height; }
    void Paint(Pos p) const {
        if (Inside(p)) grid_.At(p.col + 1, p.row + 1) = code_;
    }

    // One step from p with heading h; returns whether p was painted. The edge rules
    // bring a position that left the plane back onto its edge row or column.
    bool Step(Pos& p, Heading& h) const {
        // Each heading keeps the region on its right hand. If the right-hand cell is not region,
        // the walk turns right into it, which rounds an outer corner; if the cell ahead is also
        // region, it turns left, as in an inner corner; otherwise it goes straight on.
        switch (h) {
        case kUp:
            // With height 10, going up from (4, 9) gives row 10; this step then resumes at (5, 9)
            // heading right, so the walk advances one column along the top row.
            if (p.row >= grid_.height) {
                p = {p.col + 1, grid_.height - 1};
                h = kRight;
                return false;
            }
            Paint(p);
            if (!Holds(p.col + 1, p.row)) {
                ++p.col;
                h = kRight;
            } else if (Holds(p.col, p.row + 1)) {
                --p.col;
                h = kLeft;
            } else {
                ++p.row;
            }
            return true;
        case kRight:
            if (p.col >= grid_.width) {
                p = {grid_.width - 1, p.row - 1};
                h = kDown;
                return false;
            }
            Paint(p);
            if (!Holds(p.col, p.row - 1)) {
                --p.row;
                h = kDown;
            } else if (Holds(p.col + 1, p.row)) {
                ++p.row;
                h = kUp;
            } else {
                ++p.col;
            }
            return true;
        case kDown:
            if (p.row < 0) {
                p = {p.col - 1, 0};
                h = kLeft;
                return false;
            }
            Paint(p);
            if (!Holds(p.col - 1, p.row)) {
                --p.col;
                h = kLeft;
            } else if (Holds(p.col, p.row - 1)) {
                ++p.col;
                h = kRight;
            } else {
                --p.row;
            }
            return true;
        case kLeft:
            if (p.col < 0) {
                p = {0, p.row + 1};
                h = kUp;
                return false;
            }
            Paint(p);
            if (!Holds(p.col, p.row + 1)) {
                ++p.row;
                h = kUp;
            } else if (Holds(p.col - 1, p.row)) {
                --p.row;
                h = kDown;
            } else {
                --p.col;
            }
            return true;
        }
        return false;
    }

private:
    const FillGrid& grid_;
    uint8_t region_;
    uint8_t code_;
};

}  // namespace

FillResult BorderPress(const FillGrid& grid, BorderTool tool, int32_t x, int32_t y, uint8_t code) {
    if (!grid.Contains(x, y)) return {};
    const uint8_t region = grid.At(x, y);
    if (region == code) return {};
    const std::vector<uint8_t> before(grid.cells, grid.cells + grid.Size());
    const BoundaryWalk walk(grid, region, code);
    const int32_t row = y - 1;

    // The start: left of the clicked run for the ring and the top border, right of it for
    // the bottom border.
    Pos start{0, row};
    if (tool == BorderTool::kBottomBorder) {
        start.col = grid.width - 1;
        if (x < grid.width) {
            start.col = x;
            while (start.col < grid.width - 1 && walk.Holds(start.col, row)) ++start.col;
        }
    } else if (x > 2) {
        // x is 1-based, so x - 2 is the 0-based column left of the click. For x = 6 in a run over
        // 0-based columns 3 to 7, the scan goes from 4 to 2, the first cell outside the run.
        start.col = x - 2;
        while (start.col > 0 && walk.Holds(start.col, row)) --start.col;
    }
    walk.Paint(start);

    Pos p = start;
    Heading h = kUp;
    if (tool == BorderTool::kBottomBorder) {
        p.row = row - 1;
        h = kDown;
    } else {
        p.row = row + 1;
    }
    std::array<std::optional<Pos>, 4> lastPainted;  // the ring's last cell painted with each heading
    // Four headings for each cell, plus 4: a 10 × 5 grid allows 204 steps. The cast comes first so
    // that the product is formed in 64 bits.
    const int64_t maxSteps = 4 * static_cast<int64_t>(grid.width) * grid.height + 4;
    for (int64_t steps = 0; steps < maxSteps; ++steps) {
        if (tool == BorderTool::kBorder) {
            // Besides a return to the start, this catches a repeat of the latest cell painted with
            // the current heading, which would otherwise circle until the step limit.
            if (p == start || lastPainted[h] == p) break;
        } else if (p.row == row) {
            walk.Paint(p);
            break;
        }
        // Step overwrites p and h, so both are saved first; a step that only brings the walk back
        // from outside records nothing.
        const Pos at = p;
        const Heading heading = h;
        if (walk.Step(p, h)) lastPainted[heading] = at;
    }
    return {true, ChangedCells(grid, before)};
}

}  // namespace korvane

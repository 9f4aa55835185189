/*
 * Turns one press of the fill tool into recoloured cells and reports what changed. FillPress
 * rejects presses that cannot paint, copies the plane, then takes one route: row run, column run,
 * the caller's piece fill, or FillArea, which picks the style. Comparing the plane with the copy
 * afterwards gives the changed rectangle, so the routes need not track what they paint.
 */
#include "korvane/document/fill_tools.h"

#include <vector>

#include "korvane/document/cell_blocks.h"
#include "korvane/edit/tool_settings.h"

namespace korvane {
namespace {

enum : int16_t { kStyleConnected = 0, kStyleEveryCell = 1, kStyleBordered = 2 };

// Row fill: the run of the clicked code through (x, y) along its row.
void FillRowThrough(const FillGrid& grid, int32_t x, int32_t y, uint8_t from, uint8_t to) {
    // The leftward pass recolours the start cell, so the rightward one begins at x + 1; starting
    // at x again it would see the new code and stop at once.
    for (int32_t c = x; c >= 1 && grid.At(c, y) == from; --c) grid.At(c, y) = to;
    for (int32_t c = x + 1; c <= grid.width && grid.At(c, y) == from; ++c) grid.At(c, y) = to;
}

// Column fill: the same down the column from (x, y), then up from the cell above.
void FillColumnThrough(const FillGrid& grid, int32_t x, int32_t y, uint8_t from, uint8_t to) {
    for (int32_t r = y; r >= 1 && grid.At(x, r) == from; --r) grid.At(x, r) = to;
    for (int32_t r = y + 1; r <= grid.height && grid.At(x, r) == from; ++r) grid.At(x, r) = to;
}

void Recolour(const FillGrid& grid, const std::vector<zt::POINT>& cells, uint8_t from, uint8_t to) {
    for (const zt::POINT& cell : cells) {
        uint8_t& value = grid.At(cell.x, cell.y);
        // A bordered region can also hold cells of other codes; they are crossed but keep their
        // code.
        if (value == from) value = to;
    }
}

// The area fill by style; false for an unknown style.
bool FillByStyle(const FillGrid& grid, const DocRect& box, bool clickInBox, int32_t x, int32_t y,
                 uint8_t from, uint8_t to, const ToolSettings& settings) {
    switch (settings.g_nFillStyle) {
    case kStyleConnected:
        // The region is complete before any cell is recoloured, so the test for the clicked code
        // sees the original codes throughout.
        Recolour(grid,
                 GrowRegion(grid, x, y,
                            [&](int32_t cx, int32_t cy) {
                                return grid.At(cx, cy) == from &&
                                       (!clickInBox || cell_blocks::Contains(box, cx, cy));
                            }),
                 from, to);
        return true;
    case kStyleEveryCell:
        for (int32_t r = 1; r <= grid.height; ++r) {
            for (int32_t c = 1; c <= grid.width; ++c) {
                if (grid.At(c, r) == from) grid.At(c, r) = to;
            }
        }
        return true;
    case kStyleBordered: {
        // Only the low byte counts: a setting of 0x105 makes 5 the border.
        const auto border = static_cast<uint8_t>(settings.g_nFillCode & 0xFF);
        // GrowRegion takes the start cell untested, so a press on a border cell still grows
        // outwards, but then only that cell holds the clicked code and changes.
        Recolour(grid, GrowRegion(grid, x, y, [&](int32_t cx, int32_t cy) { return grid.At(cx, cy) != border; }),
                 from, to);
        return true;
    }
    default:
        return false;
    }
}

void FillArea(const FillGrid& grid, const DocRect& box, int32_t x, int32_t y, uint8_t from,
              uint8_t to, const ToolSettings& settings, Modifiers keys) {
    const bool clickInBox = cell_blocks::Contains(box, x, y);
    if (keys.shift && clickInBox) {
        cell_blocks::FillBox(box, grid.width, grid.height, grid.cells, to, true);
        return;
    }
    // A fill started outside a box of cells leaves the box's cells as they were (ALT lifts
    // the protection). The fill may pass through the box; only its cells are put back.
    std::vector<uint8_t> saved;
    // The copy must be taken before the fill paints, as it is the only record of the box's old
    // codes.
    if (cell_blocks::HasCells(box) && !keys.alt && !clickInBox) {
        saved = cell_blocks::CopyBlock(box, grid.width, grid.height, grid.cells);
    }
    // An unknown style has painted nothing, so there is nothing to put back.
    if (!FillByStyle(grid, box, clickInBox, x, y, from, to, settings)) return;
    if (!saved.empty()) {
        // The box's origin is 0-based while cells are 1-based, hence the + 1 on column and row.
        cell_blocks::PasteBlock(saved.data(), box.col + 1, box.row + 1, box.cols, box.rows,
                                grid.width, grid.height, grid.cells, {}, cell_blocks::kPastePlain,
                                0.0f, {});
    }
}

}  // namespace

FillResult FillPress(const FillGrid& grid, const DocRect& box, int32_t x, int32_t y, uint8_t code,
                     const ToolSettings& settings, Modifiers keys, const PieceFill& pieceFill) {
    if (!grid.AcceptsPress(x, y)) return {};
    const uint8_t clicked = grid.At(x, y);
    if (clicked == code) return {};
    const bool clickInBox = cell_blocks::Contains(box, x, y);
    const bool rowFill = keys.shift && !clickInBox;
    // With SHIFT and CTRL both held, the row fill wins.
    const bool columnFill = !rowFill && keys.ctrl && !clickInBox;
    if ((rowFill || columnFill) && clicked == 0) return {};

    // Copies the padding too, so ChangedCells can use the same stride-based index in both planes.
    const std::vector<uint8_t> before(grid.cells, grid.cells + grid.Size());
    if (rowFill) {
        FillRowThrough(grid, x, y, clicked, code);
    } else if (columnFill) {
        // An empty pieceFill or one that answers false falls through to the area fill below.
        FillColumnThrough(grid, x, y, clicked, code);
    } else if (!pieceFill || !pieceFill(x, y, clicked, code)) {
        FillArea(grid, box, x, y, clicked, code, settings, keys);
    }
    return {true, ChangedCells(grid, before)};
}

}  // namespace korvane

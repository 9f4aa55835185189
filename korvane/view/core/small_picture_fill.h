#pragma once

#include <cstdint>
#include <vector>

#include "korvane/document/fill_region.h"

// The small-picture fill ("小图填充"): paints the cell clipboard, tiled, into the cells of
// one code, inside the selection box (mode 0 "圈选区域") or over the clicked region
// (mode 1 "指定区域"). Without something to fill, a press draws the box instead, as a
// two-click action shown in the canvas.
namespace korvane {

class CSelectBox;
struct ToolSettings;

// The pattern view's pending-action state that the tool reads and sets.
struct SmallPictureState {
    bool& idle;                         // false while a box is being drawn
    bool& grabbed;                      // the last idle press lay inside the box
    std::vector<uint8_t>& canvas;  // what the view shows while not idle
};

// A press at (x, y) with the mode and tiling corner of `settings`; box is the view's
// selection box (nothing without one). The picture is the program's cell clipboard. A
// fill keeps a step even when the clipboard is empty; drawing the box keeps none. A
// press outside the grid or on a hidden row does nothing.
FillResult SmallPicturePress(const FillGrid& grid, CSelectBox* box, SmallPictureState state, int32_t x,
                             int32_t y, const ToolSettings& settings);

// A move onto (x, y): while a box is pending the canvas shows the plane again and,
// unless the box was grabbed, the box's second corner follows the pointer.
void SmallPictureMove(const FillGrid& grid, CSelectBox* box, SmallPictureState state, int32_t x, int32_t y);

}  // namespace korvane

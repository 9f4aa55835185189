#pragma once

#include <cstdint>

#include "korvane/document/fill_region.h"

// The border tools: a one-cell outline in the current code around the region of cells
// that share the clicked cell's code. Border ("边框") draws the whole ring, top border
// ("上边框") the part above the clicked row, bottom border ("下边框") the part below it.
namespace korvane {

enum class BorderTool : int { kBorder = 28, kTopBorder = 29, kBottomBorder = 30 };

// A press of a border tool at cell (x, y) with the current code `code`. The outline is
// walked with the region kept on one side: the border and top border start left of the
// clicked run going up, the bottom border right of it going down; the top and bottom
// borders end on reaching the clicked row again. Where the region reaches the plane's
// edge the walk slides along the edge row or column inside the plane. Every walk stops
// after 4 × width × height + 4 steps, so a walk that never closes still ends.
//
// No step when (x, y) is outside the grid or already holds `code`; otherwise a step
// with the changed cells.
FillResult BorderPress(const FillGrid& grid, BorderTool tool, int32_t x, int32_t y, uint8_t code);

}  // namespace korvane

#pragma once

#include <cstdint>
#include <functional>

#include "korvane/document/fill_region.h"
#include "korvane/document/tool_modifiers.h"

// The fill tool ("填充(shift-填充行,ctrl-填充列)"): recolours cells of the current layer
// that hold the clicked code with the current code.
namespace korvane {

struct ToolSettings;

// A press of the fill tool at cell (x, y) with the current code `code`; box is the
// cells of the view's selection box (none when it has no valid box). SHIFT outside the box fills
// the clicked row's run, CTRL outside the box the clicked column's run; every other press fills the
// area by the fill style of `settings` (0 connected region, 1 every cell of the code,
// 2 the region bounded by the border code). A SHIFT press inside the box fills the whole
// box. A press outside a box of cells without ALT never changes the box's cells.
//
// No step when the clicked code already is `code`, when a row or column fill meets an
// empty cell, or when (x, y) is outside the grid or on a hidden row. An unknown fill
// style keeps a step that changed nothing.
//
// An area fill first offers the press to `pieceFill` (clicked code, then `code`): a placed
// garment piece under the cell fills inside itself and answers true, and nothing else
// is filled.
using PieceFill = std::function<bool(int32_t x, int32_t y, uint8_t clicked, uint8_t code)>;
FillResult FillPress(const FillGrid& grid, const DocRect& box, int32_t x, int32_t y, uint8_t code,
                     const ToolSettings& settings, Modifiers keys, const PieceFill& pieceFill = {});

}  // namespace korvane

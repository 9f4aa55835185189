#pragma once

#include <cstdint>

#include "korvane/edit/draw_tool.h"
#include "korvane/view/core/block_tools.h"

// The pattern view's repeat tools: linear repeat (tool 12) and rectangle repeat (tool 13)
// lay copies of a grabbed block between the box and the pointer; row copy (tool 31)
// carries whole rows and stamps them at every click; the format brush (tool 38) turns
// every occurrence of the last selected motif into its edited form. As with the block
// tools, the caller wraps a press in one undo edit of the layer and commits it when the
// press returns true.
namespace korvane {

class CSelectBox;

// Press of tools 12 and 13 at cell (x, y). The first click inside the box grabs its cells
// as the display shows them (the box stays); a first click elsewhere starts a new box.
// The second click after a grab writes the canvas into the layer (true) and drops
// the block; after a new box it only finishes the box.
bool RepeatPress(BlockToolContext& c, int32_t x, int32_t y);
// Move of tools 12 and 13: the box corner follows the cell, or the canvas shows the
// copies of the grabbed block towards the cell (masked codes keep their cells; the
// copies are mirrored about the centre line while drawing symmetrically).
void RepeatDrag(BlockToolContext& c, int tool, int32_t x, int32_t y);

// Press of row copy (tool 31) at cell (x, y). A first click inside the box grabs its
// rows; a first click elsewhere starts a box of whole rows at row y. Once grabbed, every
// click stamps the rows where the canvas shows them (true each time) and the rows
// stay on the pointer until the action is cancelled.
bool RowCopyPress(BlockToolContext& c, int32_t x, int32_t y);
// Move of tool 31: the box spans whole rows up to row y, or the grabbed rows are shown
// from column 1 with their lowest row at row y, pasted with the paste mode and the
// colour-stack panel's codes.
void RowCopyDrag(BlockToolContext& c, int32_t y);

// Press of the format brush (tool 38); the cell pressed does not matter. Each occurrence
// of the selection block in the used rows and columns (up to the strip's end row and the
// last used column) becomes the format brush, the search going on after it. With SHIFT
// the box's own cells, when they hold the brush, first turn back into the selection
// block, and a one-row brush is also written mirrored about the middle of row 1's used
// cells. True whenever there is a box and a layer: the press is an undo step even when
// nothing changes.
bool FormatBrushPress(BlockToolContext& c);
// Move of tool 38 while an action is pending: the box corner follows the cell.
void FormatBrushDrag(BlockToolContext& c, int32_t x, int32_t y);

// The format brush from the box's corners as set (validity not checked): the cells of the
// layer between them, rows 2 and up only; row 1 and cells outside the layer stay 0.
CodeBlock CaptureFormatBrush(const CSelectBox& box, const uint8_t* layer, int32_t width, int32_t height);

}  // namespace korvane

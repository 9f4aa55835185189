#pragma once

#include <span>

#include "libs/draw/raster.h"
#include "stovik/core/view_geometry.h"
#include "stovik/core/view_tools.h"

// The simulation view's picture, drawn without a window: the visible cells in their
// colours, the grid, the stitch symbols at the largest cell size, the selection, the
// blinking row marks and the cross-hair. The frame is the client area plus two cells
// each way, starting at the first visible cell; the window shows it from
// (scrollX mod cell, scrollY mod cell).
namespace stovik {

struct ViewFrameInput {
    const ViewGeometry& view;
    const ViewImage& image;
    const draw::Raster& symbols;     // MakeViewSymbolSheet()
    std::span<const int> whiteRows;  // rows painted white in this blink phase
    int cursorX = -1;                // client point of the mouse; x −1 outside
    int cursorY = -1;
    uint32_t face = 0xF0F0F0;        // the window's background colour
};

// Grid pens: thin green lines, every tenth line 2 pixels in dark red.
inline constexpr uint32_t kViewGridColour = 0x008000;
inline constexpr uint32_t kViewTenthLineColour = 0x800000;

// A block of the frame in whole cells: columns [left, right) and rows [top, bottom),
// counted from the frame's first cell.
struct FrameCells {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    bool Empty() const { return left >= right || top >= bottom; }
};

// Draws the frame, resizing it to the client size plus two cells each way.
void RenderViewFrame(draw::Raster& frame, const ViewFrameInput& in);

// The frame's cell layer alone (cells, white rows, grid, symbols), resized as above;
// the selection and the cross-hair are the overlay that DrawViewOverlay adds.
void RenderViewCells(draw::Raster& frame, const ViewFrameInput& in);
// Redraws one block of the cell layer of a frame of the right size, leaving every
// other pixel as it is; the block's pixels come out as RenderViewCells draws them.
void RenderViewCellBlock(draw::Raster& frame, const ViewFrameInput& in, FrameCells block);
// The selection and the cross-hair over the cell layer.
void DrawViewOverlay(draw::Raster& frame, const ViewFrameInput& in);

}  // namespace stovik

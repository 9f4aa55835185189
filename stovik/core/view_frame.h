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

// Draws the frame, resizing it to the client size plus two cells each way.
void RenderViewFrame(draw::Raster& frame, const ViewFrameInput& in);

}  // namespace stovik

#pragma once

#include <cstdint>

#include "korvane/view/core/pattern_geometry.h"
#include "libs/draw/raster.h"
#include "platform/win/types.h"

// The pattern view's cross-hair: an XOR cross through the pointer in the paint raster
// (which starts at the first visible cell, hence the scroll's part of a cell) and an
// arrow head showing the carriage direction of the row under the pointer.
namespace korvane {

struct CrossHair {
    int32_t x = -1;         // the vertical line; -1 (none) with the pointer outside the client
    int32_t y = 0;          // the horizontal line, always drawn
    uint8_t direction = 0;  // 1 left to right: arrow tip 20 pixels right; 2: left; else none
    // False with the pointer in the client but off the design (the empty area right of
    // or below it): nothing is drawn, as no cell is under the pointer.
    bool shown = true;
};

// The cross-hair for the pointer at client pixel `mouse`. row is the document row
// under the pointer (PixelToCell), whose direction byte (strip byte 65) gives the arrow.
CrossHair GetCrossHair(const ViewMetrics& m, zt::POINT mouse, const uint8_t* strip, int32_t row);

// XORs the cross over the whole raster with the colour, then draws the arrow head in
// the colour itself.
void DrawCrossHair(draw::Raster& raster, const CrossHair& hair, uint32_t color);

}  // namespace korvane

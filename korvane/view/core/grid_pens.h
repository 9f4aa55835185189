#pragma once

#include <cstdint>

#include "libs/draw/primitives.h"

// The pens of the pattern view's cell grid, from zt.ini [GridColor].
namespace korvane {

struct GridPens {
    draw::Pen inner;  // "InGrid": the lines between cells
    draw::Pen outer;  // "OutGrid": every tenth line
};

// Reads "InGrid" and "OutGrid" of [GridColor] in the program folder's zt.ini as decimal
// numbers (default 0, black); the low 32 bits are a Windows colour (red in the low
// byte). Both pens are solid and one pixel wide.
GridPens LoadGridColors();

// The hint of UpdateAllViews after the grid colours of zt.ini changed: the views that
// draw a grid load their pens again.
inline constexpr intptr_t kHintGridColors = 262;

}  // namespace korvane

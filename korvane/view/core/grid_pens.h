#pragma once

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

}  // namespace korvane

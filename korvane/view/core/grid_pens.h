#pragma once

#include <cstdint>
#include <functional>

#include "libs/draw/primitives.h"
#include "platform/win/settings.h"

// The pens of the pattern view's cell grid, from zt.ini [GridColor].
namespace korvane {

struct GridPens {
    draw::Pen inner;  // "InGrid": the lines between cells
    draw::Pen outer;  // "OutGrid": every tenth line
};

// Reads "InGrid" and "OutGrid" of [GridColor] in the program's settings as decimal
// numbers (default 0, black); the low 32 bits are a Windows colour (red in the low
// byte). Both pens are solid and one pixel wide.
GridPens LoadGridColors();

// Calls changed whenever a grid colour of the program's settings changes, for as long
// as the returned listener lives: the views that draw a grid take their pens again.
zt::SettingsListener WatchGridColors(std::function<void()> changed);

}  // namespace korvane

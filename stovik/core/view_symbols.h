#pragma once

#include "libs/draw/raster.h"

// The colours and stitch symbols of the simulation view's 16 colour indexes.
namespace stovik {

inline constexpr int kViewSymbolSize = 16;

// Indexes 0-15 in the toolbar swatches' colours; the other 240 entries are black and
// never used.
const draw::Palette256& ViewPalette();

// The symbol sheet: 16 symbols of 16 × 16 pixels side by side on white (transparent
// when copied), the symbol of index i at x = 16 i. Index 0 is blank.
draw::Raster MakeViewSymbolSheet();

}  // namespace stovik

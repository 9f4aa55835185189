#pragma once

#include "libs/draw/raster.h"

// The stitch-symbol sheets, drawn in code: 256 × 256 pixels, white
// background (transparent when copied), the 16 × 16 symbol of code c at
// x = (c % 16) × 16, y = (c / 16) × 16. Code 0 is left blank.

namespace draw {

constexpr int kSymbolSize = 16;
constexpr int kSymbolSheetSize = 16 * kSymbolSize;
constexpr uint32_t kSymbolInk = kBlack;

enum class SymbolSheet {
    kStitches,      // plane 0 and the colour toolbar
    kNumbers,       // planes 1 and 2 and the function strip: the value in digits
    kShoeStitches,  // kStitches with the shoe-knitting meanings of 188-192 and 200-220
};

// Symbols follow the code families: front knitting a dot, back knitting a
// ring, both beds a dot in a ring, tucks a V (back: upside down), drops an X,
// transfers an arrow (up to the front, down to the back, slanted towards the
// racking, headed at both ends when the loop comes back) with the racking
// below, carriers their shown number under the bed's mark, markers and
// user colours a box with letters. Neighbouring codes never look alike.
Raster MakeSymbolSheet(SymbolSheet kind);

}  // namespace draw

#pragma once

#include "libs/draw/raster.h"

// The stitch-symbol sheets, drawn in code: 16 × 16 symbols on a white
// background (transparent when copied), the symbol of code c at
// x = (c % 16) × size, y = (c / 16) × size, size being 16 pixels (256 × 256
// sheets) or 14 for the small sheet (224 × 224). Code 0 is left blank.

namespace draw {

constexpr int kSymbolSize = 16;
constexpr int kSymbolSheetSize = 16 * kSymbolSize;
constexpr int kSmallSymbolSize = 14;
constexpr uint32_t kSymbolInk = kBlack;

enum class SymbolSheet {
    kStitches,       // plane 0 and the colour toolbar
    kNumbers,        // planes 1 and 2 and the function strip: the value in digits
    kShoeStitches,   // kStitches with the shoe-knitting meanings of 188-192 and 200-220
    kSmallStitches,  // kStitches in 14 × 14 pixels: the stitch preview's cells
};

// The side of one symbol of the sheet: kSmallSymbolSize for kSmallStitches,
// else kSymbolSize.
int SymbolSizeOf(SymbolSheet kind);

// Symbols follow the code families: front knitting a dot, back knitting a
// ring, both beds a dot in a ring, tucks a V (back: upside down), drops an X,
// transfers an arrow (up to the front, down to the back, slanted towards the
// racking, headed at both ends when the loop comes back) with the racking
// below, carriers their shown number under the bed's mark, markers and
// user colours a box with letters. Neighbouring codes never look alike.
Raster MakeSymbolSheet(SymbolSheet kind);

}  // namespace draw

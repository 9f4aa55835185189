#pragma once

#include <cstdint>
#include <string_view>

#include "libs/draw/raster.h"

namespace draw {

// A built-in 5 × 7 pixel font: digits, capital letters (small letters are
// drawn as capitals), space and ! # + - . / : < > ? ( ) = _ *. Characters
// advance 6 pixels; any other character is drawn as '?'.
constexpr int kGlyphWidth = 5;
constexpr int kGlyphHeight = 7;
constexpr int kGlyphAdvance = 6;

// Width in pixels of the text, without the gap after its last character.
int TextWidth5x7(std::string_view text);

// Draws the text with its top-left corner at (x, y), clipped to the raster.
void DrawText5x7(Raster& raster, int x, int y, std::string_view text, uint32_t color);

}  // namespace draw

#pragma once
// The paint bar's button images, drawn here: a small picture of the shape for the
// drawing tools, a tile with the first character of the button's name for the rest.

#include <vector>

#include <wx/bitmap.h>

namespace korvane {

// Size of one image; it sits in a button of 22 x 18 with room for the sunken edge.
inline constexpr int kPaintImageWidth = 18;
inline constexpr int kPaintImageHeight = 16;

// One image per button of the bar, by button index; the background is masked.
std::vector<wxBitmap> PaintBarImages();

}  // namespace korvane

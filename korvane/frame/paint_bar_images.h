#pragma once
// The paint bar's button images, drawn in code: the shape of each drawing tool
// (paint_bar_images.cpp) and a small picture of each operation
// (paint_bar_operation_images.cpp).

#include <vector>

#include <wx/bitmap.h>
#include <wx/dc.h>

namespace korvane {

// Size of one image; it sits in a button of 22 x 18 with room for the sunken edge.
inline constexpr int kPaintImageWidth = 18;
inline constexpr int kPaintImageHeight = 16;

// One image per button of the bar, by button index; the background is masked.
std::vector<wxBitmap> PaintBarImages();

// Draws the picture of the operation of button `index` into an image of the size
// above; false for a drawing tool's button.
bool DrawOperationImage(wxDC& dc, int index);

}  // namespace korvane

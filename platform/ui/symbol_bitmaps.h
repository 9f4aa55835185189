#pragma once
// The stitch-symbol sheets as wx bitmaps, for the windows that draw with wx
// (the colour tool bar): white is transparent through the bitmap's mask.

#include <wx/bitmap.h>

#include "libs/draw/raster.h"

namespace zt::ui {

// A 24-bit bitmap with the pixels of `raster` and a mask that hides its white
// pixels. An empty raster gives an invalid bitmap.
wxBitmap MakeMaskedBitmap(const draw::Raster& raster);

// Entry `entry` (draw::CMemDCCache::Entry) of the program's sheet cache as a
// masked bitmap, built at its first request and kept until the program ends.
// Call on the GUI thread only.
const wxBitmap& SymbolSheetBitmap(int entry);

}  // namespace zt::ui

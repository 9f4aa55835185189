#pragma once
// Copies a finished software frame to a window: the cell views draw into a
// draw::Raster and wx only shows the result.

#include <span>

#include <wx/dc.h>
#include <wx/gdicmn.h>

#include "libs/draw/raster.h"

namespace zt::ui {

// Draws the part `source` of `raster` on `dc` with its top-left corner at `dest`
// (logical coordinates of the DC). The part is clipped to the raster; returns
// false, drawing nothing, when nothing of it lies inside.
bool PresentRaster(wxDC& dc, const draw::Raster& raster, const wxRect& source, const wxPoint& dest);

// Draws the parts `dest` of the DC (logical coordinates, apart from each other) from the
// raster pixels `offset` on: what PresentRaster draws for each part, in one go.
void PresentRasterParts(wxDC& dc, const draw::Raster& raster, const wxPoint& offset, std::span<const wxRect> dest);

// Draws the whole raster stretched (or shrunk) onto `dest`, smoothly filtered; false,
// drawing nothing, for an empty raster or rectangle.
bool PresentRasterScaled(wxDC& dc, const draw::Raster& raster, const wxRect& dest);

}  // namespace zt::ui

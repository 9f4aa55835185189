#pragma once
// The rectangles a paint has to cover. wxGTK reports a paint's update region as the
// bounding box of what was invalidated, so a cross-hair's two thin lines ask for the
// whole window; the cairo context under the paint DC keeps the exact rectangles.

#include <optional>
#include <vector>

#include <wx/dc.h>
#include <wx/gdicmn.h>
#include <wx/region.h>

struct _cairo;

namespace zt::ui {

// The rectangles of a cairo context's clip, in its user space; none where the clip is
// not a set of rectangles.
std::optional<std::vector<wxRect>> ClipRectangles(_cairo* cr);

// The parts of `client` inside both `update` and the clip of the context under `dc`
// (device coordinates); `update`'s rectangles where the clip cannot be read as
// rectangles, and the whole client when `update` is empty (a paint outside a paint
// event).
std::vector<wxRect> PaintRects(wxDC& dc, const wxRegion& update, const wxRect& client);

}  // namespace zt::ui

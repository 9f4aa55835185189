/*
 * Paints a kept frame's presented picture at the frame's own offset, limited to the rectangles
 * PaintRects yields.
 */
#include "korvane/view/present_kept_frame.h"

#include <algorithm>

#include "platform/ui/paint_clip.h"
#include "platform/ui/present_raster.h"

namespace korvane {

void PresentKeptFrame(wxWindow& window, wxDC& dc, const KeptFrame& frame) {
    const wxSize size = window.GetClientSize();
    // Keeps a negative client size out of the rectangle.
    const wxRect client(0, 0, std::max(size.x, 0), std::max(size.y, 0));
    zt::ui::PresentRasterParts(dc, frame.Presented(), wxPoint(frame.OffsetX(), frame.OffsetY()),
                               zt::ui::PaintRects(dc, window.GetUpdateRegion(), client));
}

}  // namespace korvane

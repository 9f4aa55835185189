#include "platform/ui/paint_under_children.h"

#include <cairo.h>
#include <wx/region.h>

#include "platform/ui/paint_clip.h"

namespace zt::ui {
namespace {

// What the paint covers: wxGTK's update region is the bounding box of what was
// invalidated (a pane on either side of a bar asks for the bar too), the cairo context
// GTK paints through keeps the exact rectangles.
wxRegion Exposed(const wxWindow& window) {
#ifdef __WXGTK3__
    if (cairo_t* cr = window.GTKPaintContext()) {
        if (const auto clip = ClipRectangles(cr)) {
            wxRegion exposed;
            for (const wxRect& r : *clip) exposed.Union(r);
            return exposed;
        }
    }
#endif
    return window.GetUpdateRegion();
}

bool LiesUnderShownChildren(const wxWindow& window, wxRegion region) {
    if (region.IsEmpty()) return false;
    for (const wxWindow* child : window.GetChildren()) {
        if (!child->IsShown() || child->IsTopLevel()) continue;
        region.Subtract(child->GetRect());
        if (region.IsEmpty()) return true;
    }
    return false;
}

}  // namespace

void PaintOnlyBesideChildren(wxWindow& window) {
    window.SetBackgroundStyle(wxBG_STYLE_PAINT);
    window.GetEventHandler()->Bind(wxEVT_PAINT, [&window](wxPaintEvent& event) {
        if (!LiesUnderShownChildren(window, Exposed(window))) event.Skip();
    });
}

}  // namespace zt::ui

#include "platform/ui/paint_under_children.h"

#include <cairo.h>
#include <wx/region.h>

namespace zt::ui {
namespace {

// What the paint covers: wxGTK's update region is the bounding box of what was
// invalidated (a pane on either side of a bar asks for the bar too), the cairo context
// GTK paints through keeps the exact rectangles.
wxRegion Exposed(const wxWindow& window) {
#ifdef __WXGTK3__
    if (cairo_t* cr = window.GTKPaintContext()) {
        cairo_rectangle_list_t* clip = cairo_copy_clip_rectangle_list(cr);
        if (clip->status == CAIRO_STATUS_SUCCESS) {
            wxRegion exposed;
            for (int i = 0; i < clip->num_rectangles; ++i) {
                const cairo_rectangle_t& r = clip->rectangles[i];
                exposed.Union(wxRect(static_cast<int>(r.x), static_cast<int>(r.y), static_cast<int>(r.width),
                                     static_cast<int>(r.height)));
            }
            cairo_rectangle_list_destroy(clip);
            return exposed;
        }
        cairo_rectangle_list_destroy(clip);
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

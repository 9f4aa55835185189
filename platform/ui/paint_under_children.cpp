#include "platform/ui/paint_under_children.h"

#include <wx/region.h>

namespace zt::ui {
namespace {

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
        if (!LiesUnderShownChildren(window, window.GetUpdateRegion())) event.Skip();
    });
}

}  // namespace zt::ui

#include "platform/ui/status_bar.h"

#include <wx/frame.h>

#include "platform/ui/theme_attributes.h"

namespace zt::ui {
namespace {

ThemeAttributes g_themeAttributes;

}  // namespace

ZtStatusBar::ZtStatusBar(wxWindow* parent, long style) : wxStatusBar(parent, wxID_ANY, style) {
    g_themeAttributes.ForgetOnThemeChange(this);
}

wxVisualAttributes ZtStatusBar::GetDefaultAttributes() const {
    return g_themeAttributes.Get([this] { return wxStatusBar::GetDefaultAttributes(); });
}

void ZtStatusBar::DoUpdateStatusText(int pane) {
    wxRect rect;
    if (GetFieldRect(pane, rect)) RefreshRect(rect);
}

void ZtStatusBar::DrawField(wxDC& dc, int pane, int textHeight) {
    wxRect rect;
    // A sunken or raised pane's border lies one pixel outside its rectangle.
    if (GetFieldRect(pane, rect) && GetUpdateRegion().Contains(rect.Inflate(1)) == wxOutRegion) return;
    wxStatusBar::DrawField(dc, pane, textHeight);
}

wxStatusBar* CreateZtStatusBar(wxFrame& frame, int panes, long style) {
    auto* bar = new ZtStatusBar(&frame, style);
    bar->SetFieldsCount(panes);
    frame.SetStatusBar(bar);
    return bar;
}

}  // namespace zt::ui

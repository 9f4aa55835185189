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

wxStatusBar* CreateZtStatusBar(wxFrame& frame, int panes, long style) {
    auto* bar = new ZtStatusBar(&frame, style);
    bar->SetFieldsCount(panes);
    frame.SetStatusBar(bar);
    return bar;
}

}  // namespace zt::ui

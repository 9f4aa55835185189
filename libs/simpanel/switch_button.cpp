#include "libs/simpanel/switch_button.h"

#include "libs/simpanel/core/panel_switches.h"

namespace simpanel {

SwitchButton::SwitchButton(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size,
                           const wxString& label)
    : ZtOwnerButton(parent, id, pos, size) {
    SetLabel(label);
    wxControl::Bind(wxEVT_LEFT_DOWN, &SwitchButton::OnLeftDown, this);
    wxControl::Bind(wxEVT_LEFT_UP, &SwitchButton::OnLeftUp, this);
}

void SwitchButton::SetOn(int on) {
    on_ = on;
    Refresh(false);
}

bool SwitchButton::TakesPress(const wxPoint&) const { return true; }

void SwitchButton::OnLeftDown(wxMouseEvent& event) {
    if (!TakesPress(event.GetPosition())) return;
    flippedByPress_ = !readOnly_;
    if (flippedByPress_) SetOn(Flipped(on_));
    event.Skip();  // the press itself
}

void SwitchButton::OnLeftUp(wxMouseEvent& event) {
    flippedByPress_ = false;
    event.Skip();
}

void SwitchButton::OnLButtonDblClk(const wxPoint& pt) {
    // GTK sends a second press before the double click; a double click flips nothing,
    // so that press's flip is taken back.
    if (flippedByPress_) SetOn(Flipped(on_));
    flippedByPress_ = false;
    ZtOwnerButton::OnLButtonDblClk(pt);
}

}  // namespace simpanel

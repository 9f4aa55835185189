/*
 * Turns mouse events into button clicks and leaves the drawing to the subclass's DrawItem. A press
 * sets pressed_ and hover_ and captures the pointer; motion then keeps hover_ current, and a
 * release over the button sends wxEVT_BUTTON. The button counts as held down only while both flags
 * are set, so dragging off and letting go cancels the click.
 */
#include "platform/ui/mfc/zt_owner_button.h"

#include <wx/dcbuffer.h>

#include "platform/ui/theme_attributes.h"

namespace zt::ui {
namespace {

ThemeAttributes g_themeAttributes;

}  // namespace

ZtOwnerButton::ZtOwnerButton(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size,
                             long style) {
    Create(parent, id, pos, size, style);
}

bool ZtOwnerButton::Create(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size,
                           long style) {
    // wxAutoBufferedPaintDC in OnPaint requires this background style.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    if (!wxControl::Create(parent, id, pos, size, style)) return false;
    // DoGetBestSize returns the minimum size, so this also makes the given size the best size.
    SetMinSize(size);
    Bind();
    return true;
}

void ZtOwnerButton::Bind() {
    // The qualified name is needed because this class's own Bind() hides the one from wx.
    wxControl::Bind(wxEVT_PAINT, &ZtOwnerButton::OnPaint, this);
    wxControl::Bind(wxEVT_LEFT_DOWN, &ZtOwnerButton::OnLeftDown, this);
    wxControl::Bind(wxEVT_LEFT_UP, &ZtOwnerButton::OnLeftUp, this);
    wxControl::Bind(wxEVT_MOTION, &ZtOwnerButton::OnMotion, this);
    wxControl::Bind(wxEVT_LEFT_DCLICK, &ZtOwnerButton::OnDoubleClick, this);
    wxControl::Bind(wxEVT_MOUSE_CAPTURE_LOST, &ZtOwnerButton::OnCaptureLost, this);
    wxControl::Bind(wxEVT_SET_FOCUS, [this](wxFocusEvent& e) { Refresh(false); e.Skip(); });
    wxControl::Bind(wxEVT_KILL_FOCUS, [this](wxFocusEvent& e) { Refresh(false); e.Skip(); });
    g_themeAttributes.ForgetOnThemeChange(this);
}

wxVisualAttributes ZtOwnerButton::GetDefaultAttributes() const {
    return g_themeAttributes.Get([this] { return wxControl::GetDefaultAttributes(); });
}

void ZtOwnerButton::OnPaint(wxPaintEvent&) {
    wxAutoBufferedPaintDC dc(this);
    uint32_t state = 0;
    // A held button with the focus gets 0x0001 | 0x0010 = 0x0011.
    if (IsPressed()) state |= ODS_SELECTED;
    if (!IsEnabled()) state |= ODS_DISABLED;
    if (HasFocus()) state |= ODS_FOCUS;
    DrawItem(dc, wxRect(GetClientSize()), state);
}

void ZtOwnerButton::Press() {
    pressed_ = true;
    hover_ = true;
    // A hidden window cannot take the pointer (wx asserts).
    if (!HasCapture() && IsShownOnScreen()) CaptureMouse();
    Refresh(false);
}

void ZtOwnerButton::Release() {
    pressed_ = false;
    if (HasCapture()) ReleaseMouse();
    Refresh(false);
}

void ZtOwnerButton::OnLeftDown(wxMouseEvent&) { Press(); }

void ZtOwnerButton::OnLeftUp(wxMouseEvent& event) {
    if (!pressed_) return;
    const bool inside = wxRect(GetClientSize()).Contains(event.GetPosition());
    // The capture ends before the click is sent, so a handler that opens a dialog does not run
    // with the pointer still held.
    Release();
    if (!inside) return;
    wxCommandEvent click(wxEVT_BUTTON, GetId());
    click.SetEventObject(this);
    ProcessWindowEvent(click);
}

void ZtOwnerButton::OnMotion(wxMouseEvent& event) {
    if (!pressed_) return;
    const bool inside = wxRect(GetClientSize()).Contains(event.GetPosition());
    if (inside != hover_) {
        hover_ = inside;
        Refresh(false);
    }
}

void ZtOwnerButton::OnDoubleClick(wxMouseEvent& event) {
    // GTK delivers a press before the double click, Win32 does not: undo that press, so
    // that a subclass that takes the double click sees no second click.
    if (pressed_) Release();
    OnLButtonDblClk(event.GetPosition());
}

// The release that follows finds pressed_ set and sends the second click.
void ZtOwnerButton::OnLButtonDblClk(const wxPoint&) { Press(); }

void ZtOwnerButton::OnCaptureLost(wxMouseCaptureLostEvent&) {
    // The capture is already gone here, so there is nothing to release; clearing pressed_ makes a
    // later button-up send no click.
    pressed_ = false;
    Refresh(false);
}

}  // namespace zt::ui

/*
 * Draws a grid of buttons in one window and turns mouse input over it into menu commands, hook
 * calls and status-bar help. GetItemRect computes a button's cell from its index, and hit testing,
 * drawing and repainting all rest on it. buttons_ and states_ are parallel, so an index in range
 * for one is in range for the other. A left press lives in pressed_ from OnLeftDown through
 * OnMotion to OnLeftUp, which sends the command only if the pointer is still over the same button.
 * UpdateWindowUI fills the enabled and checked states by asking the event handlers.
 */
#include "platform/ui/mfc/zt_tool_grid.h"

#include <algorithm>

#include <wx/dcbuffer.h>
#include <wx/frame.h>
#include <wx/settings.h>

namespace zt::ui {
namespace {

// The edges of a sunken button, as the classic flat tool bar draws them.
const wxColour kShadow(0x80, 0x80, 0x80);
const wxColour kHighlight(0xFF, 0xFF, 0xFF);
// The ground of a checked button, lighter than the face.
const wxColour kCheckedGround(0xF4, 0xF4, 0xF4);

}  // namespace

ZtToolGrid::ZtToolGrid(wxWindow* parent, wxWindowID id, const wxSize& buttonSize)
    : buttonSize_(buttonSize) {
    // wxAutoBufferedPaintDC in OnPaint requires this style; OnPaint clears the whole ground
    // itself.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    Create(parent, id, wxDefaultPosition, wxDefaultSize, wxBORDER_NONE);
    Bind(wxEVT_PAINT, &ZtToolGrid::OnPaint, this);
    Bind(wxEVT_LEFT_DOWN, &ZtToolGrid::OnLeftDown, this);
    // A second press arrives as a double click: it presses again.
    Bind(wxEVT_LEFT_DCLICK, &ZtToolGrid::OnLeftDown, this);
    Bind(wxEVT_LEFT_UP, &ZtToolGrid::OnLeftUp, this);
    Bind(wxEVT_MOTION, &ZtToolGrid::OnMotion, this);
    Bind(wxEVT_LEAVE_WINDOW, &ZtToolGrid::OnLeave, this);
    Bind(wxEVT_RIGHT_DOWN, &ZtToolGrid::OnRightDown, this);
    Bind(wxEVT_RIGHT_DCLICK, &ZtToolGrid::OnRightDown, this);
    Bind(wxEVT_RIGHT_UP, &ZtToolGrid::OnRightUp, this);
    Bind(wxEVT_MOUSE_CAPTURE_LOST, &ZtToolGrid::OnCaptureLost, this);
}

void ZtToolGrid::SetButtons(std::vector<Button> buttons) {
    buttons_ = std::move(buttons);
    // Sized with buttons_, since the other methods check an index against buttons_ only and then
    // use it on states_.
    states_.assign(buttons_.size(), State{});
    pressed_ = -1;
    SetColumns(columns_);
}

void ZtToolGrid::SetColumns(unsigned columns) {
    // At least one column, because DoGetBestSize and GetItemRect divide by it.
    columns_ = std::max(columns, 1u);
    const wxSize size = DoGetBestSize();
    SetMinSize(size);
    SetSize(size);
    Refresh(false);
    if (GetParent() != nullptr) GetParent()->Layout();
}

wxSize ZtToolGrid::DoGetBestSize() const {
    const int count = GetButtonCount();
    const int columns = static_cast<int>(columns_);
    // Rounds up so that a partly filled last row counts: 7 buttons in 3 columns give (7 + 2) / 3 =
    // 3 rows. With fewer buttons than columns the width shrinks to the buttons there are.
    const int rows = (count + columns - 1) / columns;
    return {std::min(count, columns) * buttonSize_.x, rows * buttonSize_.y};
}

wxRect ZtToolGrid::GetItemRect(int index) const {
    if (index < 0 || index >= GetButtonCount()) return {};
    const int columns = static_cast<int>(columns_);
    // Row by row: with 3 columns and buttons of 24 by 22, index 5 is column 2 of row 1, at (48,
    // 22).
    return {index % columns * buttonSize_.x, index / columns * buttonSize_.y, buttonSize_.x, buttonSize_.y};
}

int ZtToolGrid::HitTest(const wxPoint& point) const {
    for (int i = 0; i < GetButtonCount(); ++i) {
        if (GetItemRect(i).Contains(point)) return i;
    }
    return -1;
}

int ZtToolGrid::GetCommand(int index) const {
    return index >= 0 && index < GetButtonCount() ? buttons_[static_cast<size_t>(index)].command : -1;
}

bool ZtToolGrid::IsButtonEnabled(int index) const {
    return index >= 0 && index < GetButtonCount() && states_[static_cast<size_t>(index)].enabled;
}

bool ZtToolGrid::IsButtonChecked(int index) const {
    return index >= 0 && index < GetButtonCount() && states_[static_cast<size_t>(index)].checked;
}

// pressed_ is -1 while nothing is held, so the check for a negative index keeps -1 from counting
// as pressed.
bool ZtToolGrid::IsButtonPressed(int index) const { return index >= 0 && index == pressed_ && pressedInside_; }

void ZtToolGrid::UpdateWindowUI(long flags) {
    wxWindow::UpdateWindowUI(flags);
    if (!IsShown()) return;
    for (int i = 0; i < GetButtonCount(); ++i) {
        wxUpdateUIEvent event(GetCommand(i));
        event.SetEventObject(this);
        // With no handler for the command the button keeps its last state; a handler changes only
        // the parts it set.
        if (!GetEventHandler()->ProcessEvent(event)) continue;
        State& state = states_[static_cast<size_t>(i)];
        const State before = state;
        if (event.GetSetEnabled()) state.enabled = event.GetEnabled();
        if (event.GetSetChecked()) state.checked = event.GetChecked();
        // Update requests come often, so only a button whose look changed is repainted.
        if (state.enabled != before.enabled || state.checked != before.checked) RefreshButton(i);
    }
}

// --- Drawing

void ZtToolGrid::OnPaint(wxPaintEvent&) {
    wxAutoBufferedPaintDC dc(this);
    dc.SetBackground(wxBrush(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE)));
    dc.Clear();
    for (int i = 0; i < GetButtonCount(); ++i) DrawButton(dc, i);
}

void ZtToolGrid::DrawButton(wxDC& dc, int index) const {
    const wxRect rect = GetItemRect(index);
    const State& state = states_[static_cast<size_t>(index)];
    const bool sunken = state.checked || IsButtonPressed(index);
    // A checked button loses its lighter ground while it is held down, which keeps the press
    // visible although its edges are sunken already.
    if (state.checked && !IsButtonPressed(index)) {
        dc.SetPen(*wxTRANSPARENT_PEN);
        dc.SetBrush(wxBrush(kCheckedGround));
        dc.DrawRectangle(rect);
    }
    const wxBitmap& image = buttons_[static_cast<size_t>(index)].image;
    if (image.IsOk()) {
        // A sunken button shows its image one pixel down and right.
        const int shift = sunken ? 1 : 0;
        // A 16-pixel image in a 24-pixel button starts 4 pixels in, or 5 when sunken.
        const wxPoint at(rect.x + (rect.width - image.GetWidth()) / 2 + shift,
                         rect.y + (rect.height - image.GetHeight()) / 2 + shift);
        dc.DrawBitmap(state.enabled ? image : image.ConvertToDisabled(), at, true);
    }
    if (sunken) {
        // Filled one-pixel strips: lines would leave the corners half covered.
        dc.SetPen(*wxTRANSPARENT_PEN);
        dc.SetBrush(wxBrush(kShadow));
        dc.DrawRectangle(rect.x, rect.y, rect.width, 1);
        dc.DrawRectangle(rect.x, rect.y, 1, rect.height);
        dc.SetBrush(wxBrush(kHighlight));
        // The light strips start one pixel in, leaving the bottom left and top right corners to
        // the shadow.
        dc.DrawRectangle(rect.x + 1, rect.GetBottom(), rect.width - 1, 1);
        dc.DrawRectangle(rect.GetRight(), rect.y + 1, 1, rect.height - 1);
    }
}

void ZtToolGrid::RefreshButton(int index) { RefreshRect(GetItemRect(index), false); }

// --- The mouse

void ZtToolGrid::OnLeftDown(wxMouseEvent& event) {
    const int index = HitTest(event.GetPosition());
    // Also ends a press beside the buttons: HitTest gives -1 there, which never counts as enabled.
    if (!IsButtonEnabled(index)) return;
    pressed_ = index;
    pressedInside_ = true;
    // A hidden window cannot take the pointer (wx asserts).
    if (!HasCapture() && IsShownOnScreen()) CaptureMouse();
    RefreshButton(index);
}

void ZtToolGrid::OnLeftUp(wxMouseEvent& event) {
    const int index = pressed_;
    if (index < 0) return;
    const bool inside = GetItemRect(index).Contains(event.GetPosition());
    // Ends the press before the command goes out, so that its handler runs with the mouse released
    // and no button held. The index was copied above because this resets pressed_.
    ReleasePress();
    // Enabled is asked again, as an update may have disabled the button while it was held.
    if (!inside || !IsButtonEnabled(index)) return;
    wxCommandEvent command(wxEVT_MENU, GetCommand(index));
    command.SetEventObject(this);
    ProcessWindowEvent(command);
}

void ZtToolGrid::OnMotion(wxMouseEvent& event) {
    ShowHelp(HitTest(event.GetPosition()));
    if (pressed_ < 0) return;
    // Only the button first pressed follows the pointer: it rises when the pointer leaves it and
    // sinks again on return, and other buttons do not react.
    const bool inside = GetItemRect(pressed_).Contains(event.GetPosition());
    if (inside != pressedInside_) {
        pressedInside_ = inside;
        RefreshButton(pressed_);
    }
}

void ZtToolGrid::OnLeave(wxMouseEvent& event) {
    ShowHelp(-1);
    event.Skip();
}

void ZtToolGrid::OnRightDown(wxMouseEvent& event) {
    const int index = HitTest(event.GetPosition());
    // The hook is tested first because calling an empty std::function throws.
    if (index >= 0 && hooks_.rightDown) hooks_.rightDown(index);
}

void ZtToolGrid::OnRightUp(wxMouseEvent& event) {
    const int index = HitTest(event.GetPosition());
    if (index >= 0 && hooks_.rightUp) hooks_.rightUp(index);
}

// The capture is gone already, so this must not call ReleaseMouse as ReleasePress does. With
// pressed_ cleared, a later button release sends no command.
void ZtToolGrid::OnCaptureLost(wxMouseCaptureLostEvent&) {
    const int index = pressed_;
    pressed_ = -1;
    if (index >= 0) RefreshButton(index);
}

void ZtToolGrid::ReleasePress() {
    const int index = pressed_;
    pressed_ = -1;
    if (HasCapture()) ReleaseMouse();
    if (index >= 0) RefreshButton(index);
}

void ZtToolGrid::ShowHelp(int index) {
    // Motion events arrive continuously; the status bar is touched only when the button under the
    // pointer changes.
    if (index == helpShown_) return;
    const bool hadHelp = helpShown_ >= 0;
    helpShown_ = index;
    auto* frame = dynamic_cast<wxFrame*>(wxGetTopLevelParent(this));
    if (frame == nullptr) return;
    const std::string help = index >= 0 ? buttons_[static_cast<size_t>(index)].help : std::string();
    if (!help.empty()) {
        frame->DoGiveHelp(wxString::FromUTF8(help), true);
    } else if (hadHelp) {
        // Reached on moving from a button to none or to one without help; false tells the frame to
        // end the help display and bring back its earlier status text.
        frame->DoGiveHelp(wxString(), false);
    }
}

}  // namespace zt::ui

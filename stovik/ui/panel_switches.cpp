#include "stovik/ui/panel_switches.h"

#include <map>
#include <tuple>

#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/event.h>
#include <wx/font.h>
#include <wx/region.h>
#include <wx/window.h>

#include "libs/simpanel/button_face.h"
#include "libs/simpanel/lamp_button.h"

namespace stovik {
namespace {

constexpr size_t kNone = static_cast<size_t>(-1);

// Lamps of one size, label, font and state look alike and share their picture: a step
// of the panel turns a hundred lamps on or off, and drawing a lamp's rim point by point
// each time would make the step slow. The font is known by its description, made once
// per paint by the caller. Kept to the end of the process: pictures must not outlive
// the display.
const wxBitmap& LampFace(const simpanel::LampShape& shape, const wxString& label, const wxFont& font,
                         const wxString& fontDesc, bool on, bool disabled) {
    using Key = std::tuple<int, wxString, wxString, bool, bool>;
    static auto* faces = new std::map<Key, wxBitmap>;
    wxBitmap& face = (*faces)[Key{shape.side, label, fontDesc, on, disabled}];
    if (!face.IsOk()) {
        const wxRect square(0, 0, shape.side, shape.side);
        face = wxBitmap(square.GetSize());
        wxMemoryDC memory(face);
        memory.SetFont(font);
        simpanel::DrawLamp(memory, square, shape, on, label, disabled);
    }
    return face;
}

}  // namespace

PanelSwitches::PanelSwitches(wxWindow* panel) : panel_(panel), pressed_(kNone) {
    panel_->Bind(wxEVT_LEFT_DOWN, &PanelSwitches::OnLeftDown, this);
    panel_->Bind(wxEVT_LEFT_UP, &PanelSwitches::OnLeftUp, this);
    panel_->Bind(wxEVT_LEFT_DCLICK, &PanelSwitches::OnDoubleClick, this);
    panel_->Bind(wxEVT_MOUSE_CAPTURE_LOST, [this](wxMouseCaptureLostEvent&) {
        pressed_ = kNone;
        flippedByPress_ = false;
    });
}

size_t PanelSwitches::Add(int id, Kind kind, const wxRect& rect, const wxString& label) {
    Switch s{id, kind, rect, label, simpanel::LampShapeOf(rect.width, rect.height)};
    if (kind == Kind::Lamp) s.rect.SetSize(wxSize(s.shape.side, s.shape.side));
    switches_.push_back(s);
    panel_->RefreshRect(s.rect, false);
    return switches_.size() - 1;
}

std::optional<size_t> PanelSwitches::Find(int id) const {
    for (size_t i = 0; i < switches_.size(); ++i)
        if (switches_[i].id == id) return i;
    return std::nullopt;
}

void PanelSwitches::SetOn(size_t index, int on) {
    Switch& s = switches_[index];
    if (s.on == on) return;
    s.on = on;
    if (s.shown) panel_->RefreshRect(s.rect, false);
}

void PanelSwitches::Show(size_t index, bool show) {
    Switch& s = switches_[index];
    if (s.shown == show) return;
    s.shown = show;
    if (!show && pressed_ == index) Release();
    panel_->RefreshRect(s.rect, true);
}

void PanelSwitches::Paint(wxDC& dc, const wxRegion& update) const {
    const wxFont font = panel_->GetFont();
    const wxString fontDesc = font.IsOk() ? font.GetNativeFontInfoDesc() : wxString();
    dc.SetFont(font);
    const bool disabled = !panel_->IsEnabled();
    for (const Switch& s : switches_) {
        if (!s.shown || update.Contains(s.rect) == wxOutRegion) continue;
        if (s.kind == Kind::Lamp)
            dc.DrawBitmap(LampFace(s.shape, s.label, font, fontDesc, s.on != 0, disabled), s.rect.GetTopLeft());
        else
            simpanel::DrawButtonFace(dc, s.rect, simpanel::StateInterior(s.on), s.label);
    }
}

void PanelSwitches::PassPresses(wxWindow* control) {
    const auto pass = [this, control](wxMouseEvent& event) {
        Dispatch(event, event.GetPosition() + control->GetPosition());
    };
    for (const auto& type : {wxEVT_LEFT_DOWN, wxEVT_LEFT_UP, wxEVT_LEFT_DCLICK}) control->Bind(type, pass);
}

void PanelSwitches::Dispatch(wxMouseEvent& event, const wxPoint& pt) {
    wxMouseEvent moved(event);
    moved.SetPosition(pt);
    if (event.GetEventType() == wxEVT_LEFT_DOWN)
        OnLeftDown(moved);
    else if (event.GetEventType() == wxEVT_LEFT_UP)
        OnLeftUp(moved);
    else
        OnDoubleClick(moved);
    event.Skip(moved.GetSkipped());
}

size_t PanelSwitches::SwitchAt(const wxPoint& pt) const {
    for (size_t i = 0; i < switches_.size(); ++i) {
        const Switch& s = switches_[i];
        if (!s.shown || !s.rect.Contains(pt)) continue;
        // Only a lamp's round face takes the press; its square's corners are the panel's.
        if (s.kind == Kind::Carrier) return i;
        const int dx = pt.x - s.rect.x - s.shape.cx, dy = pt.y - s.rect.y - s.shape.cy;
        return dx * dx + dy * dy <= s.shape.radius * s.shape.radius ? i : kNone;
    }
    return kNone;
}

void PanelSwitches::OnLeftDown(wxMouseEvent& event) {
    const size_t index = SwitchAt(event.GetPosition());
    if (index == kNone) {
        event.Skip();
        return;
    }
    flippedByPress_ = true;
    SetOn(index, simpanel::Flipped(switches_[index].on));
    Press(index);
}

void PanelSwitches::OnLeftUp(wxMouseEvent& event) {
    if (pressed_ == kNone) {
        event.Skip();
        return;
    }
    const Switch& s = switches_[pressed_];
    const bool inside = s.rect.Contains(event.GetPosition());
    const int id = s.id;
    flippedByPress_ = false;
    Release();
    if (!inside) return;
    wxCommandEvent click(wxEVT_BUTTON, id);
    click.SetEventObject(panel_);
    panel_->ProcessWindowEvent(click);
}

void PanelSwitches::OnDoubleClick(wxMouseEvent& event) {
    // GTK sends a second press before the double click, Win32 does not: a double click
    // flips nothing, so that press's flip is taken back, and it holds the switch down
    // for its release to be a second click.
    const size_t index = pressed_ != kNone ? pressed_ : SwitchAt(event.GetPosition());
    if (index == kNone) {
        event.Skip();
        return;
    }
    if (flippedByPress_) SetOn(index, simpanel::Flipped(switches_[index].on));
    flippedByPress_ = false;
    Release();
    Press(index);
}

void PanelSwitches::Press(size_t index) {
    pressed_ = index;
    // A hidden window cannot take the pointer (wx asserts).
    if (!panel_->HasCapture() && panel_->IsShownOnScreen()) panel_->CaptureMouse();
}

void PanelSwitches::Release() {
    pressed_ = kNone;
    if (panel_->HasCapture()) panel_->ReleaseMouse();
}

}  // namespace stovik

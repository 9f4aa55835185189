#pragma once
// A button that its subclass draws, as an owner-drawn Win32 button: a click sends
// wxEVT_BUTTON with the button's id to the parent, a double click goes to
// OnLButtonDblClk.

#include <cstdint>
#include <wx/control.h>

namespace zt::ui {

// Item states passed to DrawItem (the Win32 ODS_* bits).
inline constexpr uint32_t ODS_SELECTED = 0x0001;
inline constexpr uint32_t ODS_DISABLED = 0x0004;
inline constexpr uint32_t ODS_FOCUS = 0x0010;

class ZtOwnerButton : public wxControl {
public:
    ZtOwnerButton() = default;
    ZtOwnerButton(wxWindow* parent, wxWindowID id, const wxPoint& pos = wxDefaultPosition,
                  const wxSize& size = wxDefaultSize, long style = wxBORDER_NONE);
    bool Create(wxWindow* parent, wxWindowID id, const wxPoint& pos = wxDefaultPosition,
                const wxSize& size = wxDefaultSize, long style = wxBORDER_NONE);

    // Whether the button is held down now (pressed and the pointer over it).
    bool IsPressed() const { return pressed_ && hover_; }

protected:
    // Paints the whole button into `rect` (its client area) for `itemState`, a
    // combination of ODS_* bits.
    virtual void DrawItem(wxDC& dc, const wxRect& rect, uint32_t itemState) = 0;
    // A left double click at client point `pt`. By default it acts as a press, as with a
    // Win32 button, so that its release is a second click.
    virtual void OnLButtonDblClk(const wxPoint& pt);

    wxSize DoGetBestSize() const override { return GetMinSize(); }
    // The theme's attributes of an owner-drawn button, read once (ThemeAttributes).
    wxVisualAttributes GetDefaultAttributes() const override;

private:
    void Bind();
    void OnPaint(wxPaintEvent& event);
    void OnLeftDown(wxMouseEvent& event);
    void OnLeftUp(wxMouseEvent& event);
    void OnMotion(wxMouseEvent& event);
    void OnDoubleClick(wxMouseEvent& event);
    void OnCaptureLost(wxMouseCaptureLostEvent& event);
    void Press();
    void Release();

    bool pressed_ = false;
    bool hover_ = false;
};

}  // namespace zt::ui

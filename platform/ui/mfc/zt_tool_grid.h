#pragma once
// A tool bar that wraps its buttons into columns, as a Win32 tool bar with wrapped
// rows does (a GTK tool bar cannot). One window draws every button: a left click sends
// wxEVT_MENU with the button's command up to the frame, update-UI requests for the
// commands set each button's enabled and checked state, and right-button presses and
// releases over a button go to the owner's hooks. While the pointer rests on a button
// the frame's status bar shows the button's help text.

#include <functional>
#include <string>
#include <vector>

#include <wx/bitmap.h>
#include <wx/window.h>

namespace zt::ui {

class ZtToolGrid : public wxWindow {
public:
    struct Button {
        int command = 0;
        wxBitmap image;    // drawn centred in the button
        std::string help;  // the status-bar text (UTF-8); empty shows none
    };

    // What the owner hears of the right button; `index` is the button under the pointer.
    struct Hooks {
        std::function<void(int index)> rightDown;
        std::function<void(int index)> rightUp;
    };

    ZtToolGrid(wxWindow* parent, wxWindowID id, const wxSize& buttonSize);

    // The buttons, one column until SetColumns; every button starts enabled and clear.
    void SetButtons(std::vector<Button> buttons);
    // Lays the buttons out row by row in `columns` columns (0 counts as 1) and sizes the
    // window to them.
    void SetColumns(unsigned columns);
    void SetHooks(Hooks hooks) { hooks_ = std::move(hooks); }

    int GetButtonCount() const { return static_cast<int>(buttons_.size()); }
    unsigned GetColumns() const { return columns_; }
    // The button's rectangle in client coordinates; empty for an index out of range.
    wxRect GetItemRect(int index) const;
    // The first button whose rectangle holds the client point, -1 for none.
    int HitTest(const wxPoint& point) const;
    // The button's command, -1 for an index out of range.
    int GetCommand(int index) const;
    bool IsButtonEnabled(int index) const;
    bool IsButtonChecked(int index) const;
    // Whether the left button holds this button down now.
    bool IsButtonPressed(int index) const;

    // Asks the command route for the state of every button's command.
    void UpdateWindowUI(long flags = wxUPDATE_UI_NONE) override;

protected:
    wxSize DoGetBestSize() const override;

private:
    struct State {
        bool enabled = true;
        bool checked = false;
    };

    void OnPaint(wxPaintEvent& event);
    void OnLeftDown(wxMouseEvent& event);
    void OnLeftUp(wxMouseEvent& event);
    void OnMotion(wxMouseEvent& event);
    void OnLeave(wxMouseEvent& event);
    void OnRightDown(wxMouseEvent& event);
    void OnRightUp(wxMouseEvent& event);
    void OnCaptureLost(wxMouseCaptureLostEvent& event);
    void DrawButton(wxDC& dc, int index) const;
    void RefreshButton(int index);
    void ReleasePress();
    // Shows the help text of button `index` in the frame's status bar (-1: none).
    void ShowHelp(int index);

    wxSize buttonSize_;
    unsigned columns_ = 1;
    std::vector<Button> buttons_;
    std::vector<State> states_;
    Hooks hooks_;
    int pressed_ = -1;  // the button the left button went down on
    bool pressedInside_ = false;
    int helpShown_ = -1;
};

}  // namespace zt::ui

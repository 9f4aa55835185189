#pragma once
// The machine panel's on/off switches, its selector lamps and carrier buttons, drawn by
// the panel itself and pressed there. Each column has eighty of them: as windows of
// their own they made most of the panel's cost at start. A switch keeps its control id;
// a press flips it, and the click sent to the panel (wxEVT_BUTTON with the switch's id)
// on the release finds the flag flipped, as with a button.

#include <cstddef>
#include <optional>
#include <vector>

#include <wx/gdicmn.h>
#include <wx/string.h>

#include "libs/simpanel/core/panel_switches.h"

class wxDC;
class wxMouseEvent;
class wxRegion;
class wxWindow;

namespace stovik {

class PanelSwitches {
public:
    enum class Kind { Lamp, Carrier };

    // The switches are pressed in `panel`, which outlives them and paints them (Paint).
    explicit PanelSwitches(wxWindow* panel);
    PanelSwitches(const PanelSwitches&) = delete;
    PanelSwitches& operator=(const PanelSwitches&) = delete;

    // Adds switch `id`, shown and off, in `rect` of the panel's client area (a lamp takes
    // the square of its smaller side); its index.
    size_t Add(int id, Kind kind, const wxRect& rect, const wxString& label);
    // The index of switch `id`, if there is one.
    std::optional<size_t> Find(int id) const;

    int on(size_t index) const { return switches_[index].on; }
    // Sets the flag (any nonzero value is on); repaints the switch when it changed.
    void SetOn(size_t index, int on);
    void Show(size_t index, bool show);
    bool IsShown(size_t index) const { return switches_[index].shown; }
    // The panel's client rectangle switch `index` paints.
    wxRect Rect(size_t index) const { return switches_[index].rect; }

    // Paints the shown switches that meet `update` (the panel's client coordinates).
    void Paint(wxDC& dc, const wxRegion& update) const;
    // A control over the switches that passes the presses it does not use to the panel
    // (a static box takes those on its frame).
    void PassPresses(wxWindow* control);

private:
    struct Switch {
        int id;
        Kind kind;
        wxRect rect;
        wxString label;
        simpanel::LampShape shape;
        int on = 0;
        bool shown = true;
    };

    // The shown switch that takes a press at `pt`, or none (size_t(-1)).
    size_t SwitchAt(const wxPoint& pt) const;
    void OnLeftDown(wxMouseEvent& event);
    void OnLeftUp(wxMouseEvent& event);
    void OnDoubleClick(wxMouseEvent& event);
    void Press(size_t index);
    void Release();
    void Dispatch(wxMouseEvent& event, const wxPoint& pt);

    wxWindow* panel_;
    std::vector<Switch> switches_;
    size_t pressed_;               // the switch held down, or none
    bool flippedByPress_ = false;  // a press flipped it and its release is pending
};

}  // namespace stovik

#pragma once
// A frame's status bar whose panes are painted by the idle time, with the theme's
// attributes read once. wx's own paints a pane at once on each new text, and each paint
// asks GTK's style for the font and colours: a pointer that names the cell under it in
// a pane paid for a whole status bar paint per cell it crossed.

#include <wx/statusbr.h>

namespace zt::ui {

class ZtStatusBar : public wxStatusBar {
public:
    ZtStatusBar(wxWindow* parent, long style);

    wxVisualAttributes GetDefaultAttributes() const override;

protected:
    void DoUpdateStatusText(int pane) override;
};

// A status bar of `panes` panes made and given to `frame`.
wxStatusBar* CreateZtStatusBar(wxFrame& frame, int panes, long style);

}  // namespace zt::ui

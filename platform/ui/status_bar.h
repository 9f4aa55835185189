#pragma once
// A frame's status bar whose panes are painted by the idle time, with the theme's
// attributes read once, and a paint draws only the panes it has to. wx's own paints a
// pane at once on each new text, each paint asks GTK's style for the font and colours,
// and every paint measures and draws the text of every pane: a pointer that names the
// cell under it in a pane paid for a whole status bar paint per cell it crossed.

#include <array>
#include <cstdint>
#include <unordered_map>

#include <wx/statusbr.h>

namespace zt::ui {

class ZtStatusBar : public wxStatusBar {
public:
    ZtStatusBar(wxWindow* parent, long style);

    wxVisualAttributes GetDefaultAttributes() const override;

protected:
    void DoUpdateStatusText(int pane) override;
    // Skips a pane that lies outside the part being painted (it would only be clipped
    // away).
    void DrawField(wxDC& dc, int pane, int textHeight) override;
    // A text that surely fits its pane (a sum of its characters' widths says so, else
    // its measure) is drawn as wx draws it; wx lays it out three times more to find
    // that it needs no ellipsis and to draw it.
    void DrawFieldText(wxDC& dc, const wxRect& rect, int pane, int textHeight) override;

private:
    // wx's paint of the panes, with the text's height measured once per font instead of
    // on every paint.
    void OnPaintPanes(wxPaintEvent& event);

    // At least the width of `text` in the DC's font, from the widths of its characters
    // measured once each per font; INT_MAX for a text with a character whose width
    // depends on its neighbours (marks, joining scripts, controls).
    int WidthBound(wxDC& dc, const wxString& text);
    // The width of one character that lays out alone as it does in a text, measured
    // the first time; -1 for any other character.
    int CharWidth(wxDC& dc, wxUniChar c);

    wxFont textHeightFont_;
    int textHeight_ = 0;
    wxFont widthsFont_;
    std::array<int16_t, 127> asciiWidths_{};
    std::unordered_map<uint32_t, int16_t> otherWidths_;
};

// A status bar of `panes` panes made and given to `frame`.
wxStatusBar* CreateZtStatusBar(wxFrame& frame, int panes, long style);

}  // namespace zt::ui

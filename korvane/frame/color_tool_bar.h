#pragma once
// CColorToolBar: the palette of colour codes at the bottom of the main frame. Two rows
// of code cells (colour, number, stitch symbol), a swatch of the current code that opens
// the numeric keypad, and page buttons. The current code is the colour every drawing
// tool puts into the pattern.

#include <cstdint>
#include <string>

#include <wx/window.h>

#include "korvane/frame/core/color_bar_model.h"

class CZTTooltip;
class wxDC;

namespace korvane {

// The text of the bar's tool in the tip window; the tip's text provider answers it
// with GetTipText.
inline constexpr const char* kColorToolBarTipText = "COLORTOOLBAR";

class CColorToolBar : public wxWindow {
public:
    // `clock` times the typed digits (seconds); the default reads the system clock.
    CColorToolBar(wxWindow* parent, wxWindowID id, ColorBarModel::Clock clock = {});

    uint8_t GetCurCode() const { return model_.CurCode(); }
    // Makes `code` current and shows its page.
    void SetCurCode(uint8_t code);
    // One digit typed on the keyboard (0-9): appends to the current code or starts over.
    void TypeCodeDigit(int digit);
    // The name of the code whose cell holds `point` (client coordinates), else "".
    std::string GetTipText(const wxPoint& point) const;

    // Codes per row, from the screen width (ColorBarModel::CodesPerRowForScreen).
    void SetCodesPerRow(int n);
    // Registers the bar as the tool kColorToolBarTipText of `tip`, with the colours and
    // background effect of its tips.
    void RegisterTip(CZTTooltip& tip);

    const ColorBarModel& Model() const { return model_; }

private:
    void OnPaint(wxPaintEvent& event);
    void Draw(wxDC& dc);
    void OnLeftDown(wxMouseEvent& event);
    void OnLeftUp(wxMouseEvent& event);
    // The swatch: the keypad's number becomes the current code.
    void RunKeypad();
    // Invalidates and repaints at once.
    void Redraw();
    bool ShoeKnitting() const;

    ColorBarModel model_;
    // The page button or cell drawn pressed until the button comes up.
    ColorBarModel::Hit pressed_;
};

}  // namespace korvane

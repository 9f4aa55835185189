#pragma once
// A round selector lamp: green when on.

#include <cstdint>

#include "libs/simpanel/core/panel_switches.h"
#include "libs/simpanel/switch_button.h"

namespace simpanel {

// The lamp takes the square of the smaller side of `size`, its top-left corner kept.
class CLampButton : public SwitchButton {
public:
    CLampButton(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size,
                const wxString& text = wxString());

protected:
    void DrawItem(wxDC& dc, const wxRect& rect, uint32_t itemState) override;
    // Only the round lamp takes the pointer; the square's corners are the parent's.
    bool TakesPress(const wxPoint& pt) const override;

private:
    LampShape shape_;
};

// Paints a lamp of `shape` whose square `rect` has its corner at the DC's origin: on,
// off, and with its text greyed when disabled.
void DrawLamp(wxDC& dc, const wxRect& rect, const LampShape& shape, bool on, const wxString& text, bool disabled);

}  // namespace simpanel

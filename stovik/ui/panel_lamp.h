#pragma once
// A selector lamp of the machine panel that paints from a picture of each of its two
// states, drawn once for all lamps alike: a step of the panel turns a hundred lamps on
// or off, and drawing a lamp's rim point by point each time would make the step slow.

#include "libs/simpanel/lamp_button.h"

namespace stovik {

class CPanelLamp : public simpanel::CLampButton {
public:
    using CLampButton::CLampButton;

protected:
    void DrawItem(wxDC& dc, const wxRect& rect, uint32_t itemState) override;
};

}  // namespace stovik

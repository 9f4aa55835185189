#pragma once
// A small on/off push button (the panel's carriers): yellow inside when on.

#include <cstdint>

#include "libs/simpanel/switch_button.h"

namespace simpanel {

class CStateButton : public SwitchButton {
public:
    CStateButton(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size,
                 const wxString& caption = wxString())
        : SwitchButton(parent, id, pos, size, caption) {}

protected:
    void DrawItem(wxDC& dc, const wxRect& rect, uint32_t itemState) override;
};

}  // namespace simpanel

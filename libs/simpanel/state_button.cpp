/*
 * Paints the button's face and caption, the interior chosen by StateInterior from the current
 * flag.
 */
#include "libs/simpanel/state_button.h"

#include "libs/simpanel/button_face.h"
#include "libs/simpanel/core/panel_switches.h"

namespace simpanel {

void CStateButton::DrawItem(wxDC& dc, const wxRect& rect, uint32_t) {
    DrawButtonFace(dc, rect, StateInterior(on()), GetLabel());
}

}  // namespace simpanel

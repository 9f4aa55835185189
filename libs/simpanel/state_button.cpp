#include "libs/simpanel/state_button.h"

#include <wx/dc.h>
#include <wx/settings.h>

#include "platform/ui/colour.h"
#include "stovik/core/panel_switches.h"

namespace simpanel {

void CStateButton::DrawItem(wxDC& dc, const wxRect& rect, uint32_t) {
    dc.SetBrush(wxBrush(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE)));
    dc.SetPen(*wxBLACK_PEN);
    dc.DrawRectangle(rect);
    if (const auto interior = stovik::StateInterior(on())) {
        dc.SetPen(*wxTRANSPARENT_PEN);
        dc.SetBrush(wxBrush(zt::ui::ToWxColour(*interior)));
        dc.DrawRectangle(wxRect(rect).Deflate(1));
    }
    const wxString caption = GetLabel();
    if (caption.empty()) return;
    dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
    dc.SetTextForeground(*wxBLACK);
    const wxSize extent = dc.GetTextExtent(caption);
    dc.DrawText(caption, rect.x + rect.width / 2 - extent.x / 2, rect.y + rect.height / 2 - extent.y / 2);
}

}  // namespace simpanel

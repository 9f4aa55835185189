/*
 * Paints a button in layers, each over the one before: the framed face, the optional interior,
 * then the optional text. The order matters, since a later fill would cover the text.
 */
#include "libs/simpanel/button_face.h"

#include <wx/settings.h>

#include "libs/simpanel/label_extent.h"
#include "platform/ui/colour.h"

namespace simpanel {

void DrawButtonFace(wxDC& dc, const wxRect& rect, std::optional<zt::COLORREF> interior, const wxString& text) {
    dc.SetBrush(wxBrush(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE)));
    dc.SetPen(*wxBLACK_PEN);
    dc.DrawRectangle(rect);
    if (interior) {
        dc.SetPen(*wxTRANSPARENT_PEN);
        dc.SetBrush(wxBrush(zt::ui::ToWxColour(*interior)));
        // The transparent pen keeps this smaller rectangle from drawing a border of its own inside
        // the black frame.
        dc.DrawRectangle(wxRect(rect).Deflate(1));
    }
    if (text.empty()) return;
    dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
    dc.SetTextForeground(*wxBLACK);
    const wxSize extent = LabelExtent(dc, text);
    // Halves are taken separately: x 10, width 60 and a text 20 wide start at 10 + 30 - 10 = 30.
    dc.DrawText(text, rect.x + rect.width / 2 - extent.x / 2, rect.y + rect.height / 2 - extent.y / 2);
}

}  // namespace simpanel

#include "ztd/ui/value_button.h"

#include <wx/dc.h>
#include <wx/settings.h>

#include "platform/ui/colour.h"
#include "ztd/core/panel_buttons.h"

namespace ztd {

CValueButton::CValueButton(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size)
    : ZtOwnerButton(parent, id, pos, size) {}

void CValueButton::SetValue(int value) {
    if (value == m_nValue) return;
    m_nValue = value;
    Refresh(false);
}

void CValueButton::DrawItem(wxDC& dc, const wxRect& rect, uint32_t) {
    const stovik::ValueFace face = FaceOf(m_nKind, m_nValue);
    dc.SetBrush(wxBrush(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE)));
    dc.SetPen(*wxBLACK_PEN);
    dc.DrawRectangle(rect);
    if (face.interior) {
        dc.SetPen(*wxTRANSPARENT_PEN);
        dc.SetBrush(wxBrush(zt::ui::ToWxColour(*face.interior)));
        dc.DrawRectangle(wxRect(rect).Deflate(1));
    }
    if (face.text.empty()) return;
    const wxString text = wxString::FromUTF8(face.text);
    dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
    dc.SetTextForeground(*wxBLACK);
    const wxSize extent = dc.GetTextExtent(text);
    dc.DrawText(text, rect.x + rect.width / 2 - extent.x / 2, rect.y + rect.height / 2 - extent.y / 2);
}

void CValueButton::OnLButtonDblClk(const wxPoint&) {}

}  // namespace ztd

/*
 * Draws a byte as a filled bar with its number and lets the user change it by dragging or typing.
 * A press starts a drag, each motion during it turns the pointer's position into a value, and the
 * release ends it; a double click opens the input dialog instead. Both ways write m_byValue
 * directly and repaint, without sending an event, so the owner has to read GetValue.
 */
#include "ztd/ui/value_bar.h"

#include <wx/dc.h>
#include <wx/settings.h>

#include "ztd/core/param_pages.h"
#include "ztd/ui/dialog_input.h"

namespace ztd {

CValueBar::CValueBar(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size)
    : ZtOwnerButton(parent, id, pos, size) {
    wxControl::Bind(wxEVT_LEFT_DOWN, &CValueBar::OnLeftDown, this);
    wxControl::Bind(wxEVT_MOTION, &CValueBar::OnMotion, this);
    wxControl::Bind(wxEVT_LEFT_UP, &CValueBar::OnLeftUp, this);
}

void CValueBar::SetValue(uint8_t value) {
    m_byValue = value;
    Refresh(false);
}

void CValueBar::DrawItem(wxDC& dc, const wxRect& rect, uint32_t) {
    dc.SetPen(*wxBLACK_PEN);
    dc.SetBrush(wxBrush(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE)));
    dc.DrawRectangle(rect);
    const int fill = BarFillWidth(rect.width, m_byValue, m_byMax);
    if (fill > 0) {
        dc.SetPen(*wxTRANSPARENT_PEN);
        dc.SetBrush(wxBrush(m_fill));
        // Inset by one pixel at the left, top and bottom so that the fill leaves the border
        // visible.
        dc.DrawRectangle(rect.x + 1, rect.y + 1, fill, rect.height - 2);
    }
    const wxString text = wxString::Format("%d", m_byValue);
    dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
    dc.SetTextForeground(*wxBLACK);
    const wxSize extent = dc.GetTextExtent(text);
    dc.DrawText(text, rect.x + (rect.width - extent.x) / 2, rect.y + (rect.height - extent.y) / 2);
}

// The press alone keeps the value; it changes only once the pointer moves.
void CValueBar::OnLeftDown(wxMouseEvent& event) {
    m_bDragging = true;
    event.Skip();
}

void CValueBar::OnMotion(wxMouseEvent& event) {
    event.Skip();
    if (!m_bDragging) return;
    m_byValue = static_cast<uint8_t>(BarValueAt(event.GetPosition().x, GetClientSize().x, m_byMax));
    Refresh(false);
    // Paints at once, so the bar keeps up with the pointer instead of waiting for the next paint
    // event.
    Update();
}

void CValueBar::OnLeftUp(wxMouseEvent& event) {
    m_bDragging = false;
    event.Skip();
}

void CValueBar::OnLButtonDblClk(const wxPoint&) {
    // GTK presses once more before the double click; that press starts no drag.
    m_bDragging = false;
    CDialogInput input(m_byMax, this);
    // Any answer other than OK leaves the value as it was.
    if (input.ShowModal() == wxID_OK) m_byValue = static_cast<uint8_t>(input.GetValue());
    Refresh(false);
}

}  // namespace ztd

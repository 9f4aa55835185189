/*
 * Paints in a fixed order: the system face colour fills the whole rectangle first, then a
 * seven-point arrow computed from the same rectangle is stroked over it.
 */
#include "korvane/controls/symbol_button.h"

#include <wx/dc.h>
#include <wx/settings.h>

#include "korvane/controls/core/arrow_outline.h"

namespace korvane {

CSymbolButton::CSymbolButton(wxWindow* parent, wxWindowID id, const wxPoint& pos,
                             const wxSize& size)
    : ZtOwnerButton(parent, id, pos, size) {}

void CSymbolButton::DrawItem(wxDC& dc, const wxRect& rect, uint32_t) {
    const wxColour face = wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE);
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.SetBrush(wxBrush(face));
    dc.DrawRectangle(rect);
    wxPoint points[7];
    // The far edges are passed as left + width and top + height, because wxRect::GetRight() stops
    // one pixel earlier: a left of 10 and a width of 20 pass 30 here, not 29.
    const auto outline = ArrowOutline(rect.GetLeft(), rect.GetTop(), rect.GetLeft() + rect.width,
                                      rect.GetTop() + rect.height);
    for (size_t i = 0; i < outline.size(); ++i) points[i] = wxPoint(outline[i].x, outline[i].y);
    // A hollow outline in a device context's default pen.
    dc.SetPen(*wxBLACK_PEN);
    dc.SetBrush(*wxTRANSPARENT_BRUSH);
    dc.DrawPolygon(7, points);
}

}  // namespace korvane

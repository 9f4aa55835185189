/*
 * Paints the ruler in two passes and reports clicks. The first pass draws three framed cells per
 * row down the whole height, with the selected row filled; the second puts the label texts over
 * them. Both passes and the click lookup work from m_nOffset, so it has to match the view's scroll
 * position for rows to stay level.
 */
#include "dezad/ui/row_ruler_bar.h"

#include <optional>

#include <wx/dcbuffer.h>

#include "dezad/core/view_geometry.h"
#include "dezad/ui/bar_layout.h"
#include "dezad/ui/bar_paint.h"

namespace dezad {

CRowRulerBar::CRowRulerBar(wxWindow* parent)
    : wxPanel(parent, wxID_ANY, wxDefaultPosition, wxSize(kSideBarWidth, -1)) {
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    Bind(wxEVT_PAINT, &CRowRulerBar::OnPaint, this);
    Bind(wxEVT_LEFT_DOWN, &CRowRulerBar::OnLeftDown, this);
}

void CRowRulerBar::SetRowLabels(const std::vector<tagROWLABEL>& labels) {
    m_vecLabels = labels;
    Refresh(true);
}

void CRowRulerBar::OnPaint(wxPaintEvent&) {
    wxAutoBufferedPaintDC dc(this);
    dc.SetBackground(wxBrush(GetBackgroundColour()));
    dc.Clear();
    const wxSize client = GetClientSize();
    const int w = client.x / 3;
    // Two rows more than fit whole: one for the remainder at the bottom, one for what m_nOffset
    // shifts up. Five whole rows give k = 0 to 6.
    for (int k = 0; k <= client.y / kRowHeight + 1; ++k) {
        const int y = kRowHeight * k - m_nOffset;
        for (int i = 0; i < 3; ++i) {
            const wxRect cell(w * i, y, w, kRowHeight);
            if (k == m_nSelRow) {
                dc.SetPen(*wxTRANSPARENT_PEN);
                dc.SetBrush(wxBrush(Colour(kRulerSelectedFill)));
                dc.DrawRectangle(cell);
            }
            DrawSunkenFrame(dc, cell);
        }
    }

    dc.SetFont(BarFont());
    dc.SetTextForeground(*wxBLACK);
    for (size_t j = m_vecLabels.size(); j-- > 0;) {
        const std::optional<RulerLineTexts> texts = RulerTexts(m_vecLabels[j]);
        if (!texts) continue;
        const int y = kRowHeight * static_cast<int>(j) - m_nOffset;
        const wxString back = wxString::FromUTF8(texts->back);
        const wxString front = wxString::FromUTF8(texts->front);
        const int h = dc.GetTextExtent(back).y;
        // For h = 12 the two texts start at y + 2 and y + 16, which leaves equal gaps of 2 above
        // and between them.
        DrawCentredText(dc, back, 0, w, y + 2 * (15 - h) / 3);
        DrawCentredText(dc, front, 0, w, y + 4 * (15 - h) / 3 + h);
        const wxString line = wxString::FromUTF8(texts->line);
        DrawCentredText(dc, line, w, w, y + (kRowHeight - dc.GetTextExtent(line).y) / 2);
        const wxRect direction(2 * w, y, w, kRowHeight);
        // Painted over the frame and any selection fill of this cell, so the direction colour
        // shows in a selected row too.
        dc.SetPen(*wxTRANSPARENT_PEN);
        dc.SetBrush(wxBrush(Colour(texts->directionFill)));
        dc.DrawRectangle(direction);
        const wxString arrows = wxString::FromUTF8(texts->direction);
        DrawCentredText(dc, arrows, 2 * w, w, y + (kRowHeight - dc.GetTextExtent(arrows).y) / 2);
    }
}

void CRowRulerBar::OnLeftDown(wxMouseEvent& event) {
    // Stored before m_onSelect runs, so the callback already sees the new row.
    m_nSelRow = RulerRowAt(event.GetY(), m_nOffset);
    if (m_onSelect) m_onSelect();
    Refresh(true);
    Update();
    event.Skip();
}

}  // namespace dezad

/*
 * Paints one raised, numbered cell for each entry NeedleRulerCells returns for the stored origin
 * and the current width, so a resize needs no new SetOrigin.
 */
#include "dezad/ui/needle_ruler_bar.h"

#include <wx/dcbuffer.h>

#include "dezad/core/rulers.h"
#include "dezad/ui/bar_layout.h"
#include "dezad/ui/bar_paint.h"

namespace dezad {

CNeedleRulerBar::CNeedleRulerBar(wxWindow* parent)
    : wxPanel(parent, wxID_ANY, wxDefaultPosition, wxSize(-1, kBottomBarHeight)) {
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    Bind(wxEVT_PAINT, &CNeedleRulerBar::OnPaint, this);
}

// A view scrolled to x = 45 passes offset 5 and first needle 3.
void CNeedleRulerBar::SetOrigin(int offset, int firstNeedle) {
    m_nOffset = offset;
    m_nFirstNeedle = firstNeedle;
}

void CNeedleRulerBar::OnPaint(wxPaintEvent&) {
    wxAutoBufferedPaintDC dc(this);
    dc.SetBackground(wxBrush(GetBackgroundColour()));
    dc.Clear();
    dc.SetFont(BarFont());
    dc.SetTextForeground(*wxBLACK);
    const wxSize client = GetClientSize();
    for (const NeedleRulerCell& cell : NeedleRulerCells(m_nOffset, m_nFirstNeedle, client.x)) {
        // `right` is the cell's last pixel, hence + 1: a cell from 0 to 19 is 20 wide.
        const int width = cell.right - cell.left + 1;
        DrawRaisedFrame(dc, wxRect(cell.left, 0, width, client.y));
        const wxString label = wxString::Format("%d", cell.needle);
        const wxSize text = dc.GetTextExtent(label);
        dc.DrawText(label, cell.left + (width - text.x) / 2, (client.y - text.y) / 2);
    }
}

}  // namespace dezad

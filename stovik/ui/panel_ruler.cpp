/*
 * Paints the ruler's two white bands and the ticks over them, asking the layout callback again at
 * each paint, so a repaint is enough to show a changed state. Whatever the callback refers to must
 * live as long as the window.
 */
#include "stovik/ui/panel_ruler.h"

#include <wx/dcbuffer.h>
#include <wx/settings.h>

namespace stovik {

CRackingRuler::CRackingRuler(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size,
                             std::function<RackingRuler(int, int)> layOut)
    : wxWindow(parent, id, pos, size, wxBORDER_NONE), layOut_(std::move(layOut)) {
    // wxAutoBufferedPaintDC requires this style; the handler then has to fill the whole background
    // itself.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    Bind(wxEVT_PAINT, &CRackingRuler::OnPaint, this);
}

void CRackingRuler::OnPaint(wxPaintEvent&) {
    // Drawn off-screen, then copied at once, so that stepping does not flicker.
    wxAutoBufferedPaintDC dc(this);
    const wxSize size = GetClientSize();
    const int w = size.x, h = size.y;
    dc.SetBackground(wxBrush(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE)));
    dc.Clear();
    dc.SetPen(*wxBLACK_PEN);
    dc.SetBrush(*wxWHITE_BRUSH);
    // Both corners are included, so each band is 15 pixels high: rows 2 to 16, and h - 17 to h -
    // 3.
    dc.DrawRectangle(wxRect(wxPoint(1, 2), wxPoint(w - 2, 16)));
    dc.DrawRectangle(wxRect(wxPoint(1, h - 17), wxPoint(w - 2, h - 3)));

    const RackingRuler ruler = layOut_(w, h);
    const wxPen red(wxColour(255, 0, 0), 1, wxPENSTYLE_SHORT_DASH);
    const auto draw = [&](const RackingRuler::Tick& t) {
        dc.SetPen(t.red ? red : *wxBLACK_PEN);
        dc.DrawLine(t.x, t.y0, t.x, t.y1);
    };
    for (const RackingRuler::Tick& t : ruler.upper) draw(t);
    for (const RackingRuler::Tick& t : ruler.lower) draw(t);
    draw(ruler.mark);
}

}  // namespace stovik

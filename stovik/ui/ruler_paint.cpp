/*
 * Paints the two rulers for a given geometry and pane size. Each painter first fills the
 * background, then selects the label font, and only then measures and draws text, because the
 * extents depend on the selected font. Labels outside the pane are left out, while those cut by
 * its edge are still drawn.
 */
#include "stovik/ui/ruler_paint.h"

#include <wx/brush.h>
#include <wx/pen.h>
#include <wx/settings.h>

#include "stovik/core/ruler_labels.h"

namespace stovik {
namespace {

constexpr int kLineLabelX = 3;

void UseLabelFont(wxDC& dc) {
    dc.SetFont(RulerFont());
    dc.SetTextForeground(*wxBLACK);
    dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
}

}  // namespace

wxFont RulerFont() {
    wxFont font = wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT);
    // A width of 0 leaves the character width to the system; only the height of 12 pixels is
    // fixed.
    font.SetPixelSize(wxSize(0, 12));
    return font;
}

void FillButtonFace(wxDC& dc, const wxSize& client) {
    // The transparent pen stays selected after the call, and PaintLineRuler relies on it to draw
    // its red bars without an outline.
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.SetBrush(wxBrush(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE)));
    dc.DrawRectangle(0, 0, client.x, client.y);
}

void PaintLineRuler(wxDC& dc, const wxSize& client, const ViewGeometry& view, const RowMarks& marks,
                    int machineKind) {
    FillButtonFace(dc, client);
    dc.SetBrush(wxBrush(wxColour(255, 0, 0)));
    for (const int top : LineRulerMarkTops(view, marks, machineKind)) {
        // A bar that is partly scrolled out still counts: with a cell of 10, a top of -9 leaves
        // one pixel to draw, a top of -10 none.
        if (top + view.cell > 0 && top < client.y) dc.DrawRectangle(0, top, kLineRulerMarkWidth, view.cell);
    }
    UseLabelFont(dc);
    const int textHeight = dc.GetCharHeight();
    // A tall image has thousands of rows; only the labels in the pane are drawn.
    for (const LineRulerLabel& label : LineRulerLabels(view)) {
        if (label.y + textHeight > 0 && label.y < client.y)
            dc.DrawText(LineRulerText(label.row), kLineLabelX, label.y);
    }
}

std::vector<NeedleRulerLabel> PaintedNeedleLabels(wxDC& dc, const ViewGeometry& view) {
    // The last needle's label is the widest: no two labels may run together.
    const int widest = dc.GetTextExtent(wxString::Format("%d", view.columns + 1)).x;
    return NeedleRulerLabels(view, widest);
}

void PaintNeedleRuler(wxDC& dc, const wxSize& client, const ViewGeometry& view) {
    FillButtonFace(dc, client);
    UseLabelFont(dc);
    for (const NeedleRulerLabel& label : PaintedNeedleLabels(dc, view)) {
        const wxString text = wxString::Format("%d", label.needle);
        const wxSize extent = dc.GetTextExtent(text);
        const int x = label.centred ? label.x - extent.x / 2 : label.x;
        // Stopping at the first label beyond the right edge relies on the labels coming from left
        // to right.
        if (x >= client.x) break;
        if (x + extent.x > 0) dc.DrawText(text, x, client.y / 2 - extent.y / 2);
    }
}

}  // namespace stovik

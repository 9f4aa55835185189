#include "dezad/ui/bar_paint.h"

#include <wx/pen.h>

namespace dezad {

const wxFont& BarFont() {
    // Made once: a font of a pixel height is found by measuring it at several sizes,
    // which costs more than painting a bar. Kept to the end of the process: a font must
    // not outlive the display.
    static const wxFont* font = [] {
        wxFont arial(wxFontInfo(wxSize(0, 12)).Family(wxFONTFAMILY_SWISS).FaceName("Arial"));
        return new wxFont(
            arial.IsOk() ? arial : wxFont(wxFontInfo(wxSize(0, 12)).Family(wxFONTFAMILY_SWISS)));
    }();
    return *font;
}

void Draw3dRect(wxDC& dc, const wxRect& r, const wxColour& topLeft, const wxColour& bottomRight) {
    const int right = r.x + r.width - 1;
    const int bottom = r.y + r.height - 1;
    dc.SetPen(wxPen(topLeft));
    dc.DrawLine(r.x, r.y, right, r.y);
    dc.DrawLine(r.x, r.y, r.x, bottom);
    dc.SetPen(wxPen(bottomRight));
    dc.DrawLine(r.x, bottom, right + 1, bottom);
    dc.DrawLine(right, r.y, right, bottom);
    dc.SetPen(wxNullPen);
}

void DrawCentredText(wxDC& dc, const wxString& text, int left, int width, int y) {
    dc.DrawText(text, left + (width - dc.GetTextExtent(text).x) / 2, y);
}

}  // namespace dezad

/*
 * Paints the row ruler's column titles: OnPaint clears the bar, then centres each title in its
 * third of the width. CRowRulerBar divides its own width the same way, so titles and columns line
 * up.
 */
#include "dezad/ui/header_bar.h"

#include <wx/dcbuffer.h>

#include "dezad/core/rulers.h"
#include "dezad/core/view_geometry.h"
#include "dezad/ui/bar_layout.h"
#include "dezad/ui/bar_paint.h"

namespace dezad {

CHeaderBar::CHeaderBar(wxWindow* parent)
    : wxPanel(parent, wxID_ANY, wxDefaultPosition, wxSize(kSideBarWidth, kBottomBarHeight)) {
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    Bind(wxEVT_PAINT, &CHeaderBar::OnPaint, this);
}

void CHeaderBar::OnPaint(wxPaintEvent&) {
    wxAutoBufferedPaintDC dc(this);
    dc.SetBackground(wxBrush(GetBackgroundColour()));
    dc.Clear();
    dc.SetFont(BarFont());
    // A width of 100 gives thirds of 33 starting at 0, 33 and 66; the leftover pixel stays blank.
    const int third = GetClientSize().x / 3;
    for (int i = 0; i < static_cast<int>(kHeaderTitles.size()); ++i) {
        const HeaderTitle& title = kHeaderTitles[static_cast<size_t>(i)];
        const wxString text = wxString::FromUTF8(title.text);
        dc.SetTextForeground(Colour(title.colour));
        DrawCentredText(dc, text, i * third, third, (kRowHeight - dc.GetTextExtent(text).y) / 2);
    }
}

}  // namespace dezad

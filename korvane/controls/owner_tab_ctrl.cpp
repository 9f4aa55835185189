/*
 * Draws one tab's text in the rectangle it is given; the strip itself is left to the base class.
 */
#include "korvane/controls/owner_tab_ctrl.h"

#include <wx/dc.h>

namespace korvane {

namespace {

constexpr size_t kMaxTextLength = 255;
constexpr int kTextDrop = 3;  // pixels between the tab's top and its text

}  // namespace

COwnerTabCtrl::COwnerTabCtrl(wxWindow* parent, wxWindowID id, const wxPoint& pos,
                             const wxSize& size)
    : ZtTabStrip(parent, id, pos, size) {}

void COwnerTabCtrl::DrawItem(wxDC& dc, const wxRect& rect, int index, bool selected) {
    // Puts the DC's former text colour back when it goes out of scope, so the red does not carry
    // over to the next tab.
    wxDCTextColourChanger colour(dc);
    if (selected) colour.Set(wxColour(255, 0, 0));
    wxRect textRect = rect;
    textRect.Offset(0, kTextDrop);
    dc.DrawLabel(GetItemText(index).Left(kMaxTextLength), textRect,
                 wxALIGN_CENTER_HORIZONTAL | wxALIGN_TOP);
}

}  // namespace korvane

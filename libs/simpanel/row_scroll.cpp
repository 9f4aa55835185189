/*
 * Links a panel's row scroll bar to a handler, turns the bar's events into scroll codes and writes
 * row count and position back to the bar.
 */
#include "libs/simpanel/row_scroll.h"

#include <algorithm>
#include <utility>

#include <wx/scrolbar.h>

namespace simpanel {

void BindRowScroll(wxWindow* panel, int id, std::function<void(wxScrollEvent&)> handler) {
    for (const wxEventTypeTag<wxScrollEvent>& type :
         {wxEVT_SCROLL_LINEUP, wxEVT_SCROLL_LINEDOWN, wxEVT_SCROLL_PAGEUP, wxEVT_SCROLL_PAGEDOWN,
          wxEVT_SCROLL_THUMBTRACK, wxEVT_SCROLL_THUMBRELEASE, wxEVT_SCROLL_TOP, wxEVT_SCROLL_BOTTOM})
        panel->Bind(type, handler, id);
}

Scroll ScrollCodeOf(const wxScrollEvent& event) {
    const wxEventType type = event.GetEventType();
    if (type == wxEVT_SCROLL_LINEUP) return Scroll::LineUp;
    if (type == wxEVT_SCROLL_LINEDOWN) return Scroll::LineDown;
    if (type == wxEVT_SCROLL_PAGEUP) return Scroll::PageUp;
    if (type == wxEVT_SCROLL_PAGEDOWN) return Scroll::PageDown;
    if (type == wxEVT_SCROLL_THUMBTRACK) return Scroll::ThumbTrack;
    // Thumb release, top and bottom all end here, so the code alone does not tell them apart.
    return Scroll::Other;
}

void ShowRowScroll(wxScrollBar* bar, int rowCount, int position) {
    // Without rows the bar still gets range 1 and thumb 0. Position 7 of 20 rows gives thumb 6.
    const int range = std::max(rowCount, 1);
    const int thumb = std::max(position - 1, 0);
    if (bar->GetRange() != range || bar->GetThumbPosition() != thumb) bar->SetScrollbar(thumb, 1, range, 5);
}

}  // namespace simpanel

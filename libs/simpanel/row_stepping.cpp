/*
 * Turns the panel's buttons, row scroll bar and arrow keys into calls of the handlers it is given,
 * and sets the bar from the row count and position. BindRowStepping moves each handler into the
 * binding that uses it.
 */
#include "libs/simpanel/row_stepping.h"

#include "libs/simpanel/panel_ids.h"

#include <algorithm>
#include <utility>

#include <wx/event.h>
#include <wx/scrolbar.h>

namespace simpanel {
namespace {

Scroll ScrollCodeOf(const wxScrollEvent& event) {
    const wxEventType type = event.GetEventType();
    if (type == wxEVT_SCROLL_LINEUP) return Scroll::LineUp;
    if (type == wxEVT_SCROLL_LINEDOWN) return Scroll::LineDown;
    if (type == wxEVT_SCROLL_PAGEUP) return Scroll::PageUp;
    if (type == wxEVT_SCROLL_PAGEDOWN) return Scroll::PageDown;
    if (type == wxEVT_SCROLL_THUMBTRACK) return Scroll::ThumbTrack;
    return Scroll::Other;
}

}  // namespace

void BindRowStepping(wxWindow* panel, RowStepHandlers handlers) {
    panel->Bind(
        wxEVT_BUTTON, [up = std::move(handlers.stepUp)](wxCommandEvent&) { up(); }, kIdStepUp);
    panel->Bind(
        wxEVT_BUTTON, [down = std::move(handlers.stepDown)](wxCommandEvent&) { down(); },
        kIdStepDown);
    // The bar counts from 0 and the handler from 1, so thumb 0 is reported as position 1.
    const auto scroll = [moved = std::move(handlers.scroll)](wxScrollEvent& event) {
        moved(ScrollCodeOf(event), event.GetPosition() + 1);
    };
    for (const wxEventTypeTag<wxScrollEvent>& type :
         {wxEVT_SCROLL_LINEUP, wxEVT_SCROLL_LINEDOWN, wxEVT_SCROLL_PAGEUP, wxEVT_SCROLL_PAGEDOWN,
          wxEVT_SCROLL_THUMBTRACK, wxEVT_SCROLL_THUMBRELEASE, wxEVT_SCROLL_TOP,
          wxEVT_SCROLL_BOTTOM})
        panel->Bind(type, scroll, kIdScroll);
    // The key hook sees a key before the focused child does. An arrow is not skipped and so stops
    // here; without Skip the other keys would be lost to the children.
    panel->Bind(wxEVT_CHAR_HOOK, [arrow = std::move(handlers.arrow)](wxKeyEvent& event) {
        const int key = event.GetKeyCode();
        const bool up = key == WXK_UP || key == WXK_NUMPAD_UP;
        if (up || key == WXK_DOWN || key == WXK_NUMPAD_DOWN)
            arrow(up);
        else
            event.Skip();
    });
}

void ShowRowScroll(wxScrollBar* bar, int rowCount, int position) {
    // Position 0 and position 1 both give thumb 0.
    const int range = std::max(rowCount, 1);
    const int thumb = std::max(position - 1, 0);
    if (bar->GetRange() != range || bar->GetThumbPosition() != thumb)
        bar->SetScrollbar(thumb, 1, range, 5);
}

}  // namespace simpanel

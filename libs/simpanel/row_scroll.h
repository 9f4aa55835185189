#pragma once
// The machine panel's row scroll bar, shared by the simulation's and the viewer's
// panels: row 1 sits at the bottom, and the bar's positions 0 to count − 1 stand for the
// scroll positions 1 to count.

#include <functional>

#include <wx/event.h>

#include "libs/simpanel/core/row_steps.h"

class wxScrollBar;
class wxWindow;

namespace simpanel {

// Binds the scroll events of bar `id` inside `panel` that move the panel (not
// wxEVT_SCROLL_CHANGED, which follows each of them on GTK) to `handler`.
void BindRowScroll(wxWindow* panel, int id, std::function<void(wxScrollEvent&)> handler);

// The panel's scroll code of a scroll event.
Scroll ScrollCodeOf(const wxScrollEvent& event);

// Sets the bar to `rowCount` rows (at least 1) at scroll position `position`; only a
// change is passed on to the bar.
void ShowRowScroll(wxScrollBar* bar, int rowCount, int position);

}  // namespace simpanel

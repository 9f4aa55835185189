#pragma once
// The machine panel's stepping controls, shared by the simulation's and the viewer's
// panels: "+" and "-", the row scroll bar and the arrow keys. Row 1 sits at the bottom of
// the bar, whose positions 0 to count − 1 stand for the scroll positions 1 to count.

#include <functional>

#include "libs/simpanel/core/row_steps.h"

class wxScrollBar;
class wxWindow;

namespace simpanel {

// What the panel does on each control.
struct RowStepHandlers {
    std::function<void()> stepUp;
    std::function<void()> stepDown;
    // The bar moved: its code and the scroll position it was moved to. Only the events
    // that move the panel come here (not wxEVT_SCROLL_CHANGED, which follows each of
    // them on GTK).
    std::function<void(Scroll code, int position)> scroll;
    // An arrow key anywhere inside the panel; the panel takes every up and down arrow,
    // other keys go on.
    std::function<void(bool up)> arrow;
};

// Binds the controls of the template's ids (panel_ids.h) inside `panel`.
void BindRowStepping(wxWindow* panel, RowStepHandlers handlers);

// Sets the bar to `rowCount` rows (at least 1) at scroll position `position`; only a
// change is passed on to the bar.
void ShowRowScroll(wxScrollBar* bar, int rowCount, int position);

}  // namespace simpanel

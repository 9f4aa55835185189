#pragma once
// A container whose children cover it but for its bars and borders, which its own paint
// draws. GTK hands it a paint (and, unless it paints its own background, an erase with
// a device context made for it) for every change of a child, since the child lies
// inside it; such a paint changes nothing the container shows.

#include <wx/window.h>

namespace zt::ui {

// `window` paints its own background (nothing erases it first), and its own paint runs
// only when its update region reaches outside its shown children. The filter is bound
// to the window's current event handler, so that it comes before a handler pushed onto
// the window (as a wxAuiManager is) too.
void PaintOnlyBesideChildren(wxWindow& window);

}  // namespace zt::ui

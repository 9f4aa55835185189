#pragma once
// The arrow keys of a parameter dialog's grid of edits (EditGrid): the focus goes to the
// neighbouring edit with its whole text selected; at the grid's edge the key is consumed.
// Keys in other controls take their normal course.

#include "korvane/controls/core/edit_grid_keys.h"

class wxWindow;

namespace korvane {

// Binds the keys on `dialog`, before the handlers bound earlier see them.
void BindEditGridKeys(wxWindow* dialog, const EditGrid& grid);

}  // namespace korvane

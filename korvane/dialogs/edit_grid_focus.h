#pragma once
// The arrow keys of a parameter dialog's grid of edits: the focus goes to the
// neighbouring edit with its whole text selected; at the grid's edge the key is consumed.
// Keys in other controls take their normal course.

#include <optional>

#include "korvane/controls/core/edit_grid_keys.h"

class wxWindow;

namespace korvane {

// The grid key of an arrow key code (the keypad's too); none for other keys.
std::optional<GridKey> GridArrowOf(int keyCode);

// Binds the keys on `dialog` for edits numbered column after column from firstId (see
// MoveInColumnEdits), before the handlers bound earlier see them.
void BindEditGridKeys(wxWindow* dialog, int firstId, int columns, int rows);

}  // namespace korvane

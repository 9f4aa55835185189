#pragma once
// How the arrow keys move between the numbered edits of the parameter dialogs' grids.
// Every arrow is consumed while an edit of the grid has the focus, also at the grid's
// edge, where the focus stays; other keys are not the grid's.

#include "korvane/controls/core/grid_navigation.h"

namespace korvane {

struct EditMove {
    bool consumed = false;
    int id = 0;  // the edit that has the focus afterwards
};

// Edits numbered column after column from firstId, `rows` to a column: Left and Right go
// to the same row of the neighbouring column (id -/+ rows), Up and Down to the
// neighbouring row of the same column.
EditMove MoveInColumnEdits(GridKey key, int id, int firstId, int columns, int rows);

// The carrier parking grid: edits 1117-1148 hold the left and right course of carriers
// 1-16 in turn (left at 1117 + 2 (n - 1), right after it). Row r shows carrier r + 1 and
// carrier r + 9 side by side, so Right from the right course of carrier r + 1 goes to
// the left course of carrier r + 9.
inline constexpr int kParkingFirstEdit = 1117;
inline constexpr int kParkingEdits = 32;
EditMove MoveInParkingEdits(GridKey key, int id);

}  // namespace korvane

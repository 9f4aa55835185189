/*
 * Turns an edit's id into a row and column, moves that cell one step and turns it back into an id.
 * Both public functions share the step and differ only in how ids map to cells.
 */
#include "korvane/controls/core/edit_grid_keys.h"

namespace korvane {
namespace {

constexpr int kParkingRows = 8;
constexpr int kParkingColumns = 4;  // left and right course of two carriers

// The cell after an arrow in a grid of rows x columns; the same cell at the edge.
GridCell StepInEditGrid(GridKey key, GridCell from, int rows, int columns) {
    GridCell to = from;
    switch (key) {
        case GridKey::kLeft:
            if (from.column > 0) --to.column;
            break;
        case GridKey::kRight:
            if (from.column < columns - 1) ++to.column;
            break;
        case GridKey::kUp:
            if (from.row > 0) --to.row;
            break;
        case GridKey::kDown:
            if (from.row < rows - 1) ++to.row;
            break;
        case GridKey::kTab:
        case GridKey::kEnter:
            break;
    }
    return to;
}

bool IsEditGridArrow(GridKey key) { return key != GridKey::kTab && key != GridKey::kEnter; }

}  // namespace

EditMove MoveInColumnEdits(GridKey key, int id, int firstId, int columns, int rows) {
    const int index = id - firstId;
    // Checked before the divisions below: with no rows every index is refused here, so nothing is
    // divided by zero.
    if (!IsEditGridArrow(key) || index < 0 || index >= columns * rows) return {false, id};
    // With firstId 100 and 10 rows, id 112 is row 2, column 1; Right gives 100 + 2 * 10 + 2 = 122.
    const GridCell to = StepInEditGrid(key, {index % rows, index / rows}, rows, columns);
    return {true, firstId + to.column * rows + static_cast<int>(to.row)};
}

EditMove MoveInParkingEdits(GridKey key, int id) {
    const int index = id - kParkingFirstEdit;
    if (!IsEditGridArrow(key) || index < 0 || index >= kParkingEdits) return {false, id};
    const int carrier = index / 2;  // 0-15
    // Id 1120 has index 3: carrier 1, row 1, column 1. Right leads to column 2, hence carrier 9
    // and id 1117 + 18 = 1135.
    const GridCell from{carrier % kParkingRows, carrier / kParkingRows * 2 + index % 2};
    const GridCell to = StepInEditGrid(key, from, kParkingRows, kParkingColumns);
    const int toCarrier = to.column / 2 * kParkingRows + static_cast<int>(to.row);
    return {true, kParkingFirstEdit + toCarrier * 2 + to.column % 2};
}

}  // namespace korvane

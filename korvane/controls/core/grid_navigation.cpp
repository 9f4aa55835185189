/*
 * Holds the grids' movement rules as plain functions of the current cell and the table's size.
 * They keep no state: the caller passes the cell in, reads the new one from the result and applies
 * it itself.
 */
#include "korvane/controls/core/grid_navigation.h"

#include <algorithm>

namespace korvane {

GridMove MoveInFillGrid(GridKey key, GridCell from, long rowCount) {
    GridMove move{true, from};
    switch (key) {
        case GridKey::kLeft:
            move.cell.column = std::max(kFillFirstColumn, from.column - 1);
            break;
        case GridKey::kRight:
            move.cell.column = std::min(kFillLastColumn, from.column + 1);
            break;
        case GridKey::kUp:
            if (from.row > 0) --move.cell.row;
            break;
        case GridKey::kDown:
            // From row -1, no current row, Down goes to row 0 if the table has rows.
            if (from.row < rowCount - 1) ++move.cell.row;
            break;
        case GridKey::kTab:
        case GridKey::kEnter:
            move.consumed = false;
            break;
    }
    return move;
}

GridMove MoveInShapeGrid(GridKey key, GridCell from, long rowCount, int columnCount) {
    // A table shorter than its 50 rows wraps at its own end rather than onto rows that
    // are not there.
    const long lastRow = std::min(kShapeRows, rowCount) - 1;
    GridMove move{true, from};
    // Tab from column 6 wraps while Enter still goes on to 7; from row 49 of 50 both wrap to row
    // 0.
    auto nextInCycle = [&](int lastColumn) {
        if (from.column + 1 <= lastColumn) {
            move.cell.column = from.column + 1;
            return;
        }
        move.cell.column = 1;
        move.cell.row = from.row + 1 > lastRow ? 0 : from.row + 1;
    };
    switch (key) {
        case GridKey::kTab:
            nextInCycle(kShapeTabLastColumn);
            break;
        case GridKey::kEnter:
            nextInCycle(kShapeEnterLastColumn);
            break;
        case GridKey::kLeft:
            move.cell.column = std::max(1, from.column - 1);
            break;
        case GridKey::kRight:
            move.cell.column = std::min(columnCount - 2, from.column + 1);
            break;
        case GridKey::kUp:
            // Unlike the sideways moves, which are consumed even when the column stays, a blocked
            // Up or Down is handed back.
            if (from.row <= 0) return {false, from};
            --move.cell.row;
            break;
        case GridKey::kDown:
            if (from.row >= lastRow) return {false, from};
            ++move.cell.row;
            break;
    }
    return move;
}

int HorizontalScrollFor(std::span<const int> columnWidths, int column, int clientWidth) {
    int right = 0;
    for (int c = 0; c <= column && c < static_cast<int>(columnWidths.size()); ++c) right += columnWidths[c];
    // Widths 50, 60 and 70 with column 2 in a client width of 100 give 180 - 100 = 80.
    return std::max(0, right - clientWidth);
}

RowRange RowsDraggedOver(long currentRow, long pointerRow) {
    // The default range is empty, so a caller's loop from first to last does nothing. With current
    // row 5, pointer row 8 gives 6 to 8 and pointer row 2 gives 2 to 4.
    if (pointerRow < 0 || currentRow < 0 || pointerRow == currentRow) return {};
    if (pointerRow > currentRow) return {currentRow + 1, pointerRow};
    return {pointerRow, currentRow - 1};
}

}  // namespace korvane

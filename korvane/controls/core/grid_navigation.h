#pragma once
// How the editing grids move their current cell with the keyboard and what a row drag
// selects, without a window. The carrier-fill grid (CZTListCtrl2) edits columns 1..5
// and moves with the arrows only; the shaping grid (CShapeListCtrl) also moves with Tab
// and Enter, which wrap into the next row and from the last row back to the first.

#include <span>

namespace korvane {

struct GridCell {
    long row = -1;  // -1: no current row
    int column = 0;
    friend bool operator==(const GridCell&, const GridCell&) = default;
};

enum class GridKey { kLeft, kRight, kUp, kDown, kTab, kEnter };

struct GridMove {
    bool consumed = false;  // false: the key goes on to the list control
    GridCell cell;          // the current cell afterwards
};

// The carrier-fill grid while its editor is shown: Left/Right between columns 1 and 5,
// Up/Down between the rows; every arrow is consumed, even where it cannot move. Tab and
// Enter are not its keys.
inline constexpr int kFillFirstColumn = 1;
inline constexpr int kFillLastColumn = 5;
GridMove MoveInFillGrid(GridKey key, GridCell from, long rowCount);

// The shaping grid while its editor is shown. Its tables have 50 rows; Tab cycles
// through columns 1..6 and Enter through 1..7 of a row, then column 1 of the next row,
// after the last row row 0. Left stops at column 1, Right at the second last column.
// Up on the first row and Down on the last are left to the list control.
inline constexpr long kShapeRows = 50;
inline constexpr int kShapeTabLastColumn = 6;
inline constexpr int kShapeEnterLastColumn = 7;
GridMove MoveInShapeGrid(GridKey key, GridCell from, long rowCount, int columnCount);

// The horizontal scroll position (pixels) that shows `column`: 0 while the columns up to
// and including it fit into `clientWidth`, else the width by which they overflow.
int HorizontalScrollFor(std::span<const int> columnWidths, int column, int clientWidth);

// The rows a row drag selects when the pointer is over `pointerRow`: from there toward
// `currentRow`, the current row itself excluded. Empty (first > last) on the current row
// or outside the rows.
struct RowRange {
    long first = 0;
    long last = -1;
    bool empty() const { return first > last; }
};
RowRange RowsDraggedOver(long currentRow, long pointerRow);

}  // namespace korvane

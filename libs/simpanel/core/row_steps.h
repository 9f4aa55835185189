#pragma once

// Where the panel's stepping controls move in a program of control rows. Row 1 sits at
// the bottom of the scroll bar, whose positions 1 to the row count run top down.
namespace simpanel {

// The scroll bar's codes.
enum class Scroll { LineUp, LineDown, PageUp, PageDown, ThumbTrack, Other };

// The bar's position of `row`.
inline int ScrollPosition(int row, int rowCount) { return rowCount - row + 1; }

// The row a scroll code moves to from `row`: a line is one row, a page five, the thumb
// its position; kept within 1 to rowCount (1 without rows).
int ScrolledRow(Scroll code, int row, int rowCount, int thumbPosition);

// The row an arrow key moves to, within 1 to rowCount (1 without rows).
int ArrowRow(bool up, int row, int rowCount);

}  // namespace simpanel

#pragma once

#include <vector>

#include "platform/win/types.h"

// The row ruler left of the pattern view: which rows it numbers and where, the row under
// a point, and the scroll position that brings rows into view. c is the cell size in
// pixels, H the design height in rows, s the pattern view's vertical scroll position in
// pixels (0 with the design's top row at the top). Row 1 is the bottom row.
namespace korvane {

struct RulerLabel {
    int row = 0;
    int y = 0;  // top of the text in the view
    zt::COLORREF color = 0;  // red (255) on rows divisible by 10, else black
};

// The labels of a ruler clientHeight pixels high whose text is textHeight pixels high,
// top first. The first line, row (c·H − s)/c + 1, lies above the view; the cell size sets
// the density: below 3 every 10th row, 3-8 every 5th, 9-10 every even row, 11 and above
// every row. Rows below 1 (the view taller than the design) get no label; nothing for a
// cell size below 1.
std::vector<RulerLabel> RulerLabels(int c, int H, int s, int clientHeight, int textHeight);

// The row at view y: (c·H − y − s)/c + 1; 0 for a cell size below 1.
int RowAtY(int c, int H, int s, int y);

// The scroll position that shows rows first..last (first <= last): s itself while they
// are in view. The result is not limited to the scroll range; the view clamps it.
int GetScrollForRows(int first, int last, int c, int H, int s, int clientHeight);

}  // namespace korvane

#pragma once

#include <vector>

#include "platform/win/types.h"

// The needle ruler above the pattern view: which columns it numbers and the column
// under a point. s is the cell size in pixels, sx the pattern view's horizontal scroll
// position in pixels (0 with column 1 at the left edge). Columns are 1-based.
namespace korvane {

struct NeedleLabel {
    int column = 0;
    int left = 0;  // the left edge of the column's cell in the ruler, <= 0 for the first
    zt::COLORREF color = 0;  // red (255) on multiples of 10, else black
};

// The labels of a ruler clientWidth pixels wide, left first. The ruler draws
// clientWidth/s + 2 cells from the column at the left edge; the cell size sets which
// of them are numbered, counted from that first cell (position i = 0, 1, ...):
// s 1-2 every 20th (i mod 20 = 19), 3-5 every 10th, 6-11 every 5th, 12-19 the odd
// positions, 20 and above every cell. Nothing for a cell size below 1.
std::vector<NeedleLabel> NeedleLabels(int s, int sx, int clientWidth);

// The left edge of a label textWidth pixels wide in its cell: centred when narrower
// than the cell, else at the cell's left edge.
int NeedleLabelX(const NeedleLabel& label, int s, int textWidth);

// The column at ruler x: sx/s + (x + sx mod s)/s + 1; 0 for a cell size below 1.
int ColumnAtX(int s, int sx, int x);

}  // namespace korvane

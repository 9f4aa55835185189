#pragma once

#include <cstdint>
#include <vector>

namespace korvane {

// Visible (fully fashioned) decreases at the edge of a rib, marked in plane 0 before a
// compile: 237 "四平右边明收1针", 238 "四平右边明收2针", 239 "四平左边明收1针",
// 240 "四平左边明收2针", 241 "2x1右边明收针", 242 "2x1左边明收针". Each pass turns
// a row of markers into stitch codes and inserts the rows its transfer sequence needs
// directly above it, in the three planes and the compile rows.

// One run of a single marker code in a row: columns first..last, 1-based.
struct MarkerRun {
    uint8_t code = 0;
    uint16_t first = 0;
    uint16_t last = 0;
};

// Append the runs of codes 237-240, respectively 241 and 242, of one plane-0 row of
// width cells, left to right. The cell that ends a run never starts the next one, even
// when it holds another marker code.
void FindFullRibDecRuns(std::vector<MarkerRun>& runs, const uint8_t* row, int width);
void Find2x1DecRuns(std::vector<MarkerRun>& runs, const uint8_t* row, int width);

// The passes, over the marker rows from the end row (1-based) down to row 1: planes are
// the three planes of width × height cells, rows the height compile rows of rowLen
// bytes. They return 0 when done. A marker row whose sequence would reach below the
// plane (a marker on the first row), or whose inserted rows would push the end row past
// the top of the canvas, shows "超出画布高度" and gives ZT_ST_BEYOND_HEIGHT (-148): the
// caller must not compile. The marker rows are all measured before anything changes, so
// such a failure normally leaves planes and rows untouched.
int ExpandFullRibDecrease(uint8_t* const* planes, int width, uint8_t* rows, int rowLen, int height,
                          int endRow);
int Expand2x1RibDecrease(uint8_t* const* planes, int width, uint8_t* rows, int rowLen, int height,
                         int endRow);

}  // namespace korvane

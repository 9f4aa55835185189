#pragma once

#include <cstdint>
#include <vector>

namespace korvane {

// Edge trimming on plane 0 (width × height, rows padded to 4) of rows whose carrier
// direction stands in byte 65 of their 132-byte records `rows` (1 left to right, 2
// right to left). A stitch is a code other than 0, 16, 186 and 255; cells left of
// column 1, right of the width, below row 1 or above the top read empty and are never
// written.

// Trims the edge stitch of `row` (1-based) where its carriage turns: the first stitch
// from the left, or from the right when the direction is 1. Only a row of more than
// four stitches whose edge holds 1, 2, 3, 8, 9 or 10, carried by the rows around it,
// is trimmed: the edge becomes 186 (and its inward neighbour when nothing below holds
// the edge), and an empty cell two rows down takes 8 when the row below runs the same
// way. True when the row counts as trimmed, also when the pattern widens around it.
bool TrimEdgeStitch(uint8_t* plane, const uint8_t* rows, int32_t width, int32_t height, int32_t row);

// The ranges of rows 1..endRow: a row whose end-point byte 95 is 2 opens one (a later
// 2 opens it anew), the next row holding 3 closes it.
struct TrimRange {
    int32_t first;
    int32_t last;
};
std::vector<TrimRange> FindTrimRanges(const uint8_t* rows, int32_t endRow);

// The two passes over the rows first+2 .. last-1 of every range, from the top: every
// third row with a direction, counted again after each trim, is trimmed; first the
// rows of direction 1, then those of direction 2.
void TrimEdgeRanges(uint8_t* plane, const uint8_t* rows, int32_t width, int32_t height,
                    const std::vector<TrimRange>& ranges);

}  // namespace korvane

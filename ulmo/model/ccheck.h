#pragma once

#include <cstdint>
#include <vector>

#include "ulmo/model/ccpl.h"
#include "ulmo/model/suogu.h"

// Static row functions of the pattern checks: knitting extents, empty tests, first
// rows of a knit type, and the mapping between compiled rows and pattern rows.
// Needles and rows are 1-based, ranges inclusive; a plane row or row record r
// (0-based) lies at r * stride, the stride being the width rounded up to a multiple
// of 4 (132 for option rows). The "0_16" forms count only stitches: codes other than
// 0, 16 and 186 (no selection) and 235 and 236 (fake transfers).
class CCheck : public CCPL {
public:
    // First needle from..width holding a non-zero code; width + 1 when none.
    static int GetLeftStart(const uint8_t* row, int from, int width);
    // Last needle from..width holding a non-zero code; from - 1 when none.
    static int GetRghtEnd(const uint8_t* row, int from, int width);
    static int GetLeftStart0_16(const uint8_t* row, int from, int width);
    static int GetRghtEnd0_16(const uint8_t* row, int from, int width);

    // Smallest first stitch (0_16 sense) over the rows first..last; width + 1 when
    // every row is empty.
    static int GetMostLeftPos(const uint8_t* plane, int width, int first, int last);
    // Largest last stitch (0_16 sense) over the rows first..last; 0 when every row is
    // empty.
    static int GetMostRghtPos(const uint8_t* plane, int width, int first, int last);

    // 1 when every needle from..to holds 0 (also for an empty range), else 0.
    static int IsNull(const uint8_t* row, int from, int to);
    static int IsNull(const uint16_t* row, int from, int to);

    // First row whose byte at the 1-based column is non-zero; 0 when none.
    static int IsNullCol(const uint8_t* records, int recordWidth, int rows, int column);
    // First row of knit type 70 (partial jacquard), 71 (intarsia dots), 91 (V-neck);
    // 0 when none.
    static int HasTflwSpread(const uint8_t* records, int recordWidth, int rows);
    static int HasIntasiaDot(const uint8_t* records, int recordWidth, int rows);
    static int HasNeckMode(const uint8_t* records, int recordWidth, int rows);

    // Pattern row that the compiled row came from: bytes 88-89 of its record,
    // big-endian; 0 for a row below 1.
    static int GetSrcLine(const uint8_t* records, int recordWidth, int row);
    // Last compiled row, scanning rows p..rows, whose pattern row is p or an earlier
    // one; 1 when already row p maps beyond p.
    static int GetDesLine(const uint8_t* records, int recordWidth, int p, int rows);

    // One area {code, first needle, last needle} per code 1-255 present in the row,
    // in ascending code order; returns their number. Empties the vector first.
    static int GetColorArea(std::vector<tagSUOGU>& areas, const uint8_t* row, int width);
};

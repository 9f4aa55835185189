#pragma once

#include <cstdint>

#include "ulmo/smart/ins_rows.h"

// The backing of a partial-jacquard row. The row's passes knit 9 wherever their
// carrier could knit the back bed; the backing type (record byte 55 of the run's
// first row) decides which of those back stitches stay, so that the floats behind
// the colour sections are tied in a regular pattern.

// Thins the back stitches of the passes of 1-based row r (the insertion list of
// 0-based row r - 1) by the backing type: 0 "00. 1x1天竺", 1 "01. 袋子" (every back
// stitch kept), 2 "02. 1x2天竺", 3 "03. 1x3天竺", 11 "11. 鹿子", 13 "13. 袋+鹿子"; any
// other type keeps every 9 too. Marks every needle where a pass has 9 with 255 in
// plane-1 row r - 1 (type 0 drops the marks a run starts with on odd needles), turns
// the pass's 8 into 10 where its carrier keeps the back stitch, never leaves more than
// eight back stitches of a pass thinned in a row, ties a carrier's pass that lies more
// than eight needles from its earlier pass with one 9 on the side it moved to, and
// keeps the row's carrier masks in m_pNeedleMask for the next row.
void MakePartTflwBacking(tagINSROWS& ctx, uint8_t* const* planes, int width, int backType,
                         int row);

#pragma once

#include "ulmo/smart/ins_rows.h"
#include "ulmo/smart/splice_rows.h"

// The carrier clearance of a partial-jacquard run after its rebuild. Between the row
// after the one marked 199 and the row before the one marked 200 (record byte 95) the
// carriers are replayed from the rows' carrier (byte 59, and 67) and direction (byte
// 65), starting on the side opposite their start side at their start position; a row
// with a direction but no carrier 1-16 in byte 59 moves no carrier. A marked row whose
// needles have a carrier in use (start position not 0) within the carrier safety
// distance (CCPL::m_nYintaSafe) gets carrier-move rows and its needles regrouped into
// rows clear of the carriers, inserted before it; the marked row then goes. A marked
// row without such a carrier keeps its place and loses its mark. m_nGauzeDrt holds the
// replayed directions (1 after a leftward pass) and m_nGauzePos the positions.
//
// Both return 0, or -110 with the design unchanged when the inserted rows would not
// leave the last canvas row free (the design's end mark gives its height; without one
// the whole canvas counts).

// Rows marked 255 in byte 13 (transfer and kept-code rows), any code. Marked rows
// outside the run are deleted too, so without a 200 mark every 255 row goes.
int ClearMarkRowGauzes(tagINSROWS& s, const SmartDesign& design);

// Rows marked 254 (the lower row of a pair of identical drop rows), their needles of
// code 17; every regrouped row is made twice and a marked row goes with the row above
// it. The 254 marks from the 200 row on are cleared, so without a 200 mark all pairs
// stay.
int ClearDropRowGauzes(tagINSROWS& s, const SmartDesign& design);

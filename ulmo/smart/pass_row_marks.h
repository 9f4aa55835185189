#pragma once

#include <cstdint>

#include "ulmo/smart/splice_rows.h"

// The clean-up after a partial jacquard: pass rows that select no needle and only
// move a carrier there and back are marked with knit type 70 and deleted. The run's
// rows are bounded by the row before it (byte 95 = 199) and the row after it (200).
// Rows a and b are 1-based.

// The 1-based first row whose byte 95 is 199 (200), -1 when none.
int FindRowMark199(const uint8_t* records, int stride, int canvasRows);
int FindRowMark200(const uint8_t* records, int stride, int canvasRows);

// Walking down from row b to row a + 1, compares each row with the row below it: when
// both name the same carriers (bytes 59 and 67), their extents are equal or one needle
// apart on one side, and both select no needle over their extents, both get knit type
// 70. A pair whose extents matched is passed over whole.
void MarkPassRowPairs(const SmartDesign& d, int a, int b);

// For every row r of a..b with carriers and another knit type than 70: the first later
// row t up to b with another knit type than 70 and the same carriers pairs with it when
// both select no needle over their extents, the extents share their left edge with the
// right ones equal or one apart (probe needle: that left edge) or share their right edge
// with the left ones one apart (probe: that right edge), and every row between of
// another knit type than 70 selects no needle within the intarsia safety distance
// (CCPL::m_nYintaSafe) of the probe. Both rows then get knit type 70.
void MarkGauzePassRows(const SmartDesign& d, int a, int b);

// Deletes every row of knit type 70 from row b down to row a from the planes and the
// records.
void DeletePassRows(const SmartDesign& d, int a, int b);

// With both marks: pairs the rows between them (MarkPassRowPairs). Then every row of
// knit type 1 merges its 16s with its partner, the next row of the same carrier (byte
// 59) and another knit type than 70: where the partner holds a code other than 0 and
// 186 the 16 becomes 186, else both needles are cleared; when that empties either row,
// both keep their codes. The row gets knit type 0 (also without a partner), and both
// rows get 70 when they have equal extents, select no needle over them and every row
// between them of another knit type selects no needle or only transfers to the front
// within five needles of the row's extent. With both marks, DeletePassRows from the
// 200 row down to the 199 row. Returns the 0-based 199 row (-2 without it).
int DropEmptyPassRows(const SmartDesign& d);

#pragma once

#include <cstdint>
#include <vector>

#include "ulmo/model/suogu.h"
#include "ulmo/smart/ins_rows.h"

// What the normal jacquard pass generators share. Needles are 1-based, rows 0-based.

// Whether the carrier list has carrier c.
bool HoldsTflwGauze(const std::vector<tagSUOGU>& list, int c);

// The backing mask of needle n; 0 where the masks end.
uint16_t TflwBackMaskAt(const tagINSROWS& s, int n);
// Whether carrier c (1-16) is in the backing mask of needle n.
bool IsTflwBacking(const tagINSROWS& s, int n, uint8_t c);
// A pass takes carrier c (1-16) to the other end of the bed.
void ToggleTflwSide(tagINSROWS& s, uint8_t c);
// The carrier's side: 0 left, 1 right.
int TflwSideOf(const tagINSROWS& s, uint8_t c);

// Whether a neck span is waiting.
bool HasTflwNeckSpan(const tagINSROWS& s);
// Writes the neck marker 159 over the span into the row and clears the span.
void MarkTflwNeckSpan(tagINSROWS& s, tagINSROW& row);

// The newest bind-off record of the row, null when it has none.
const tagINSROW* TflwTrocarRec(const tagINSROWS& s, int srcRow);
// Carrier c binds off the row's run at the left (walk 0: first moves right past the
// steps) or at the right (walk 1: last moves left). 0 or AddTrocarRecSteps' status.
int StepTflwTrocarEdge(SmartContext& s, int width, int srcRow, uint8_t c, int walk, int& first,
                       int& last);

// The neck rows that follow carrier c's pass, the newest row of the list of srcRow,
// when the row holds the neck span away from its edges: with neck mode 3 the span
// knitted twelve times and dropped, else a staircase narrowing it from c's side (0
// left). The part of the pass beyond the span moves into the last knitting row. The
// span is cleared.
void AddTflwPassNeckRows(tagINSROWS& s, int width, int srcRow, uint8_t c, int side);

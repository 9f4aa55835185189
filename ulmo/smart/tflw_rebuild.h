#pragma once

#include <vector>

#include "ulmo/smart/ins_rows.h"
#include "ulmo/smart/splice_rows.h"

// The end of a normal jacquard run (smart system 3): the generated rows take the place
// of the run's rows in the planes and records.

// Marks the row before the run (1-based firstRow is the run's first row) with back
// knit and front tuck (7) where the first run row's passes knit the back bed, and
// gives it the dig density.
void SetTflwEntryRow(tagINSROWS& s, const SmartDesign& design, int firstRow);
// Per needle of the list's rows: 0x01 where some row holds 8, 0x10 where some row
// holds 9 or 10.
void GetTflwBedMarks(uint8_t* marks, const InsRowList& list, int width);
// Rebuilds the design of rowCount rows: for each source row in knitting order, its
// insertion rows (m_pInsRows), the row itself unless it is replaced (knit type 59 or
// 60 below endRow, the first row after the run), then its mark rows (marks, one list
// per canvas row: kept-code and transfer rows). Clears bytes 67, 68 and 70-72 of the
// replaced source records. The placed rows leave their lists. -110 when the rebuilt
// design would not leave the last canvas row free (nothing copied back); 0 otherwise.
int RebuildTflwRun(tagINSROWS& s, const SmartDesign& design, int rowCount, int endRow,
                   std::vector<InsRowList>& marks);

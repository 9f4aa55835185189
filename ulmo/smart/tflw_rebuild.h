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
// per canvas row: kept-code and transfer rows; only below endRow). Rows below the first
// changed row stay; the rest move as whole blocks. A replaced row's last pass takes its
// clamp, cutter and end-mark bytes, the last pass of each carrier it takes out (bytes
// 70-72) gets byte 64 = 2, and bytes 67, 68 and 70-72 leave its record before its rows
// copy it. With shoe knitting the passes of each row get their shoe modules. Sends the
// rebuild's progress (-134) once the rows fit. The placed rows leave their lists. -110
// when the rebuilt design would not leave the last canvas row free: nothing is placed,
// only the replaced rows the walk from the top reached have lost bytes 67, 68 and
// 70-72; 0 otherwise.
int RebuildTflwRun(tagINSROWS& s, const SmartDesign& design, int rowCount, int endRow,
                   std::vector<InsRowList>& marks);

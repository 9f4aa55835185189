#pragma once

#include <cstdint>

#include "ulmo/smart/ins_rows.h"

// Bind-off building blocks of the systems that meet 158 runs inside the rows they
// generate: the bind-off record of a row (its left run marked 158, its other run 159,
// with their carriers), the staircase read back from it, and the move of a 158 run
// from the next row into the current one. Needles are 1-based, rows 0-based.

// Pushes a bind-off record for the row onto m_pTrocarRecs[index] and rewrites its
// runs into carrier colours: a run at the first stitch into the first carrier colour,
// a further run into the last one. Nothing when the row holds no 158.
void SplitTrocarRow(tagINSROWS& s, uint8_t* row, int width, int index);

// Pushes onto m_pInsRows[index] a step row for every marked needle of the row's
// bind-off record, walking leftwards from its last marked needle (side non-zero) or
// rightwards from its first (side 0), plus a row of 186 on the needle where an odd
// walk stopped inside the row. Returns the number of step rows, or
// ZT_ST_KNIT_TYPE_ERROR with the row kept as the context's stop row when the row has
// no bind-off record.
int AddTrocarRecSteps(SmartContext& s, int width, int index, int side, uint8_t h);

// Moves a 158 run at an edge of the next row down into the current row and widens it
// there to the current row's edge; the needles that become 158 leave the mark row of
// index (freed when it ends empty). flag set: the next row's left run (widened to the
// current row's first stitch); clear: its first run that is not a left run (widened
// to the current row's last stitch).
void SplitTrocarMarks(tagINSROWS& s, uint8_t* cur, uint8_t* next, int width, int flag, int index);

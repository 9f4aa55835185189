#pragma once

#include <cstdint>

#include "ulmo/smart/ins_rows.h"
#include "ulmo/smart/part_tflw_pass_turn.h"

// What becomes of a partial-jacquard carrier that leaves the area: taken out to beyond
// the row's edge (its last pass tagged 'B'), parked at the end of its section as a
// pending section, or carried over into the rows after the run (m_wCarryMask).

// Sets buf[i - 1] to 1 on every needle i (1..width) where a row of the list holds 9; 1
// when it set any, else 0.
int MarkBackKnitNeedles(uint8_t* buf, int width, const InsRowList& list);

// The carry-over look-ahead of a row whose next row takes no part: carriers used again
// within twice the yarn delay carry the run over, and the next row's carrier plan
// becomes its pseudo section. False after a stop (an empty carrier plan).
bool CarryTflwRunOver(TflwRowWork& w);
// The return row of a carrier marked to leave (m_wPassMask), before its pass.
void MakeTflwReturnRow(TflwRowWork& w, TflwTurn& t);
// With the carrier's section absent from the next row (e = -1): take it out (sets the
// take-out flag) or park it.
void DecideTflwTakeOut(TflwRowWork& w, TflwTurn& t);
// An extended pass whose carrier becomes the next row's edge carrier is taken out.
void CheckTflwEdgeGauze(TflwRowWork& w, TflwTurn& t);
// True when a taken-out one-needle section that does not show its colour has nothing
// to knit.
bool IsTflwWalkCancelled(const TflwRowWork& w, const TflwTurn& t);
// The take-out pass: backing up to the row's edge and the landing beyond it.
void MakeTflwTakeOutPass(TflwRowWork& w, TflwTurn& t);

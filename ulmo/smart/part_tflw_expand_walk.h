#pragma once

#include <cstdint>

#include "ulmo/model/zt_opt.h"
#include "ulmo/smart/ins_rows.h"
#include "ulmo/smart/splice_rows.h"

// The rows of the partial-jacquard walk (0-based row h of the design).
struct PartTflwWalk {
    SmartContext& s;
    SmartDesign d;
    int endRow = 0;   // 1-based row of the end mark: the last row the walk visits
    int flag = 0;     // the 1x1 variant flag
    // Byte 95 of the rows before and after the run before the run marks took it (an end
    // or section mark), given back when the marks are cleared.
    uint8_t beforeMark = 0, afterMark = 0;

    uint8_t KnitType(int h) const { return h >= 0 && h < d.canvasRows ? d.Record(h)[ZT_OPT::kKnitType] : uint8_t{0}; }
};

// The run's lists, work arrays and carrier tables (sides 0 left, 1-based positions).
void SetUpPartTflwRun(SmartContext& s, int width, int rows, const uint8_t* sides, const int16_t* positions);

// A row of the run or carried over into it: its passes, backing and transfer rows.
// False after a stop.
bool WalkPartTflwRunRow(PartTflwWalk& w, int h);
// The row after the run: turns and fixing passes of the carriers left inside the
// knitting, the transfer rows of the run's last row and the 200 mark.
void WalkPartTflwEndRow(PartTflwWalk& w, int h);
// A row before the run: the neck rows of its neck marker. False after a stop.
bool WalkPartTflwNeckRow(PartTflwWalk& w, int h);

// The loops of row h - 1's backing (plane-1 code 255) go back to the front in the
// transfer row after it: inside the run (runEnd false) on the backing type's needles
// (type 0 even 0-based needles, type 2 every third, type 3 every fourth, the others
// all) that row h does not hold, a needle that binds off (158) keeping its loop; at the
// run's end on every marked needle (even ones for type 0).
void AddBackTransfers(PartTflwWalk& w, int h, bool runEnd);

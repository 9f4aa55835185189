#pragma once

#include <cstdint>

#include "ulmo/engine/ccompile.h"

// Back end 2: the compile of machine kinds 2 and 3 (two or three cam systems). Like back
// end 1 it walks the design twice, the needle-data walk and the control-line walk making
// the same decisions in the same order.
class CCompile2 : public CCompile {
public:
    // Must the pass end before the next sweep? Asked after the system counter moved on;
    // rule is the row's direction rule (option byte 73). Reads the carriage direction,
    // the system counter and the number of cam systems; changes nothing.
    int IsNeedTurn(uint8_t rule) const;
    // Rules 21 and 22 tie the knitting of a two-system machine to one system: system
    // rule - 20 when the carriage moves left, the other one when it moves right. 0 when
    // the current system must be skipped; 1 when the knitting may go on, after moving
    // the carriers of system 1 to system 2 when that is the one required.
    int IsRightKnitCam(uint8_t rule);
};

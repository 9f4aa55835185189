#pragma once

#include <cstdint>

// One cam number of a V-neck pass: the needle's action (8, 9 and 10 kept as 1, 2
// and 3), its colour-line byte (the plane-1 value at the needle) and the cam number
// given to that pair.
struct tagZTVACT {
    uint8_t bAct;
    uint8_t bLine;
    uint8_t bCam;
};
static_assert(sizeof(tagZTVACT) == 3);

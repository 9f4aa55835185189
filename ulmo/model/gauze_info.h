#pragma once

#include <cstdint>

// The carrier plan of one row, filled by the carrier-direction planning for the
// compile and for the design program's preview.
struct tagGAUZEINFO {
    uint16_t wGauzeMask;  // carriers the row uses, bit n-1 for carrier n
    uint8_t bDrt;         // 1 left to right, 2 right to left, 0 not set
    uint8_t bCompleted;   // 1 when the span came from codes that make no stitch
    int16_t nLeftStart;   // first needle making a stitch, 0 when none
    int16_t nRghtEnd;     // last such needle, 0 when none
    struct {
        int16_t nStart;
        int16_t nEnd;
    } stSpan[16];  // carrier n: the needles it works over in this row
};
static_assert(sizeof(tagGAUZEINFO) == 72);

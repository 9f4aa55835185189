#pragma once

#include <cstdint>

#pragma pack(push, 1)

// One density section of a control line as the simulation shows it: the needles
// start..end of one system slot work with one density code.
struct DST_SECT {
    uint8_t bSystem;  // system slot 0-5 of the control line
    uint16_t wStart;  // first needle (1-based)
    uint16_t wEnd;    // last needle (1-based)
    uint8_t bDumu;    // density code
};
static_assert(sizeof(DST_SECT) == 6);

#pragma pack(pop)

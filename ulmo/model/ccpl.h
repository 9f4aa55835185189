#pragma once

#include <cstdint>

// The compiler's base class: what every colour code and every function-strip row
// means. Its static members are exported to the design program as well.
class CCPL {
public:
    // Action-step records, one of 5 bytes per colour code: the bed the loop must be
    // on, the actions of steps 1-3, the bed holding the loop afterwards. All zero
    // until the design program hands its table in.
    static uint8_t m_bActStep[256][5];

    // Colour codes

    // Option rows and row-level functions

    // Row scans and carrier masks

    // User-macro colours and overlap rows
};

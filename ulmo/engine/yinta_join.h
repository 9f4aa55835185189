#pragma once

#include <cstdint>

namespace ulmo {

// The tuck that joins an intarsia run to its neighbour, on the neighbour's edge needle:
// it goes to the bed where that needle's loop is made at its current step (action), so
// a back tuck (5) for back knitting and for knitting on both beds while the carriage
// moves right (direction 0), a front tuck (4) otherwise.
inline uint8_t JoinTuckAction(uint8_t action, uint8_t direction) {
    if (action == 2 || action == 9 || action == 22) return 5;
    if ((action == 3 || action == 10 || action == 13) && direction == 0) return 5;
    return 4;
}

}  // namespace ulmo

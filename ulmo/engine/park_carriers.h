#pragma once

#include <cstdint>

class CCompile;

namespace ulmo {

// Controller type 5, after a knitting pass of the 0-based row: moves the pass's
// carrier and partner to a needle beyond the row where the rows that follow leave
// them room, and marks that needle with the no-selection code 15 in the machine row
// when it is free there. With markCarriers the needle also carries the carriers' bits
// in the machine row being filled (the needle walk); the control walk moves the
// carriers alike, so that both walks meet the same carrier sides and positions.
void ParkCarriersAfterPass(CCompile& e, uint8_t* machine, int row, bool markCarriers);

}  // namespace ulmo

#pragma once

#include <cstdint>

class CCompile;

namespace ulmo {

// Controller type 5, after a knitting pass of the 0-based row: moves the pass's
// carrier and partner to a needle beyond the row where the rows that follow leave
// them room, and marks that needle with the no-selection code 15 in the machine row
// when it is free there.
void ParkCarriersAfterPass(CCompile& e, uint8_t* machine, int row);

}  // namespace ulmo

#pragma once

#include <cstdint>

class CCompile;

namespace ulmo {

// The 1-based needle, moved on in the carriage direction as far as the carrier pair
// (each when 1-16) must go to wait out of the way of the rows after the 0-based row.
int SafeParkingNeedle(CCompile& e, const uint8_t* carriers, int needle, int row);

// Controller type 5, after a knitting pass of the 0-based row: moves the pass's
// carrier and partner to a needle beyond the row where the rows that follow leave
// them room, and marks that needle with the no-selection code 15 in the machine row
// when it is free there. With markCarriers the needle also carries the carriers' bits
// in the machine row being filled (the needle walk); the control walk moves the
// carriers alike, so that both walks meet the same carrier sides and positions.
// With vNeckBridge, a pass on cam system 2 that follows a V-neck row of both sides
// (ulmo::kRowKindVNeck) marks every free needle between the knitting and that needle,
// across the opening the V-neck row left.
void ParkCarriersAfterPass(CCompile& e, uint8_t* machine, int row, bool markCarriers,
                           bool vNeckBridge = false);

}  // namespace ulmo

#pragma once

#include <cstdint>

namespace ulmo {

// For each value of the carrier line in ascending order, its empty needles between the
// value's first and last needle get that value (needles 1..width).
void FillCarrierAreas(uint8_t* carriers, int width);

}  // namespace ulmo

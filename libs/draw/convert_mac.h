#pragma once

#include <cstdint>

#include "libs/machine_records/control_records.h"

namespace draw {

// Converts `count` control records (kCntLineSize bytes each, one after
// another) in place into the form the readers of control files work on: bit
// orders reversed, numbers moved between fields and a few values recoded.
// Controller types 1 and 4 also copy byte 91 into byte 119, and type 1 swaps
// bits 0 and 1 of byte 100.
void ConvertMac(uint8_t* records, int count, int controllerType);

}  // namespace draw

#pragma once

#include <cstdint>
#include <vector>

#include "ulmo/model/suogu.h"

class CCompile;

namespace ulmo {

// The sides of a V-neck row, {carrier, 1-based start, 1-based end, partner}; with
// exactly two sides the left one's partner is option byte 59 and the right one's 67
// (0 where it repeats the side's own carrier). 0, after -143, when the carriers and
// partners do not all stand on one side.
int ReadVNeckSides(CCompile& engine, const uint8_t* opt, int optWidth,
                   const uint8_t* carrierLine, int16_t row, int16_t width0,
                   std::vector<tagSUOGU>& sides);

// The same for a row compiler that knits exactly two sides: a carrier line of any
// other count stops with the knit-type error of the row (checked before the sides'
// directions), so that the stop names the row.
int ReadTwoVNeckSides(CCompile& engine, const uint8_t* opt, int optWidth,
                      const uint8_t* carrierLine, int16_t row, int16_t width0,
                      std::vector<tagSUOGU>& sides);

}  // namespace ulmo

#pragma once

#include <cstdint>
#include <vector>

#include "ulmo/model/suogu.h"

// Code tests of the inlay row generator. Needles are 1-based; sections hold their
// carrier 1-16 in the value byte.

// The transfer that takes a loop onto the bed the code knits on: 110 (to the front)
// for 1, 8 and 161-176, 100 (to the back) for 2, 9 and 141-156, else 0.
uint8_t GetBedTranCode(uint8_t code);

// Bit k stays set for section k unless the mark row's code at the section's entry edge
// (its start when passDrt is 0, its end when 1) moves its stitch against the pass; a
// placeholder section (end < start) keeps its bit, and so does any section past the
// sixteenth. Needles off the mark row read as empty.
uint16_t GetSectEdgeTranMask(const std::vector<tagSUOGU>& sections, const uint8_t* marks, int width,
                             uint8_t passDrt);

// 1 when the section may get a dot tuck: always, unless CCPL::m_nForbidIntasiaDotTuck
// is set and the section is one needle wide, when it needs different carriers (or
// none) on its two neighbouring needles; a neighbour outside left..right counts as
// none.
int CanInlayDotTuck(const uint8_t* row, int left, int right, const tagSUOGU& section);

#pragma once
// Test helper: a carrier put where a test needs it, on any compile object.

#include <array>
#include <cstdint>

#include "ulmo/model/ccpl.h"

namespace zt_test {

// Puts carrier c (1-16) at the 1-based needle on a side (0 left, 1 right).
inline void PlaceCarrier(CCPL& e, uint8_t c, int16_t needle, uint8_t side) {
    std::array<uint8_t, 16> sides{};
    e.m_Gauze.GetGauzeDrt(sides.data());
    sides[c - 1] = side;
    e.m_Gauze.SetGauzeDrt(sides.data());
    e.m_Gauze.ChangeGauzePos(c, needle);
}

}  // namespace zt_test

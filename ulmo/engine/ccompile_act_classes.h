#pragma once

#include <cstdint>
#include <cstdlib>

#include "ulmo/model/act_step.h"
#include "ulmo/model/ccpl.h"

// Action queries shared by the action compilation, the racking analysis and the
// transfers. A negated racking byte (two's complement) is the opposite direction;
// its class goes by the letter itself.

namespace ulmo {

// A cam code in both nibbles of a machine-row byte.
inline uint8_t BothNibbles(int cam) {
    return static_cast<uint8_t>((cam & 0x0F) | (cam & 0x0F) << 4);
}

// The action of a code at a step; 0 for a step outside 1-3 (done or not started).
inline uint8_t ActionAt(uint8_t code, int step) {
    return step >= 1 && step <= 3 ? CCPL::m_bActStep[code][step] : 0;
}

// Current action of a 0-based needle: its code's action at its step.
inline uint8_t CurrentAction(const uint8_t* row, const uint8_t* steps, int needle) {
    return ActionAt(row[needle], steps[needle]);
}

inline int RockMagnitude(uint8_t action) { return std::abs(static_cast<int>(static_cast<int8_t>(action))); }

// A-Q, H included (transfer to the front, or the cable cross).
inline bool IsUpperRock(uint8_t action) {
    const int m = RockMagnitude(action);
    return m >= 'A' && m <= 'Q';
}

// a-g, i-q (transfer to the back).
inline bool IsLowerRock(uint8_t action) {
    const int m = RockMagnitude(action);
    return (m >= 'a' && m <= 'g') || (m >= 'i' && m <= 'q');
}

// H or -H: the cable cross, whose racking is the needle's cable distance.
inline bool IsCableRock(uint8_t action) {
    return action == ACT_CABLE_UP || action == ACT_CABLE_DOWN;
}

}  // namespace ulmo

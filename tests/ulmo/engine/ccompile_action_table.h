#pragma once
// Test data: an action-step table in which colour code c (1-60) has action c at
// step 1, so a row of codes reads as a row of step-1 actions, plus a few codes
// with later steps.

#include <cstdint>

#include "tests/support/act_step_tables.h"

namespace zt_test {

// Knits on the front at step 1, then transfers to the back (a stitch that the
// cancel-knitting flag leaves out).
inline constexpr uint8_t kKnitThenTran = 61;
// Racks to the back by 2 ('b') / 3 ('c') at step 1.
inline constexpr uint8_t kRockB = 62;
inline constexpr uint8_t kRockC = 63;

inline const ActStepTable& ActionTable() {
    struct Holder {
        ActStepTable table{};
        Holder() {
            for (int c = 1; c <= 60; ++c) table[c][1] = static_cast<uint8_t>(c);
            table[kKnitThenTran][1] = 1;
            table[kKnitThenTran][2] = 16;
            table[kRockB][1] = 'b';
            table[kRockC][1] = 'c';
        }
    };
    static const Holder holder;
    return holder.table;
}

}  // namespace zt_test

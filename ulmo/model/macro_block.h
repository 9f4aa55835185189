#pragma once

#include <cstdint>

#include "ulmo/model/ccpl.h"

// Addressing of the two user-macro blocks (see CCPL's user-macro section).

namespace ulmo {

// 120-183 except 157 (back knitting with a fake transfer).
inline bool IsMacroColor(uint8_t code) { return code >= 120 && code <= 183 && code != 157; }

// Index of a macro number 1-64; any other number selects macro 0.
inline int MacroIndex(int macro) {
    return macro >= 1 && macro <= CCPL::kMacroCount ? macro - 1 : 0;
}

// The 64 steps of a macro colour's column in block 1.
inline const uint8_t* MacroColumn(const uint8_t* macro1, int index, uint8_t code) {
    return macro1 + (index * CCPL::kMacroColors + (code - 120)) * CCPL::kMacroSteps;
}

// The 64 steps of an option field in block 2.
inline const uint8_t* MacroField(const uint8_t* macro2, int index, int field) {
    return macro2 + (index * CCPL::kMacroFields + field) * CCPL::kMacroSteps;
}

// Field 46 of block 2 marks the macro's end: 1 at step i ends it after step i.
inline constexpr int kMacroEndField = 46;
// Field 0 of block 2 is the cancel-knitting flag (option byte 12) of each step.
inline constexpr int kMacroCancelField = 0;

}  // namespace ulmo

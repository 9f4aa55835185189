#pragma once
// The racking choice of CRockDlg without its window: its buttons and the value they
// encode.

#include <array>
#include <cstdint>

#include "libs/number/core/button_text.h"

namespace number {

// "空": no racking; it and the fourteen racks below are one radio group.
inline constexpr ButtonText kRockNone = {1026, "空"};

// Right racks R1-R7, then left racks L1-L7.
inline constexpr std::array<ButtonText, 14> kRockRacks = {{
    {1000, "R1"}, {1001, "R2"}, {1002, "R3"}, {1003, "R4"}, {1004, "R5"}, {1005, "R6"}, {1006, "R7"},
    {1007, "L1"}, {1008, "L2"}, {1009, "L3"}, {1012, "L4"}, {1013, "L5"}, {1014, "L6"}, {1015, "L7"},
}};

// Check boxes in three sets; of each set only the first checked box counts.
inline constexpr std::array<ButtonText, 4> kRockKinds = {{{1020, "*"}, {1021, "+"}, {1022, "-"}, {1023, "T"}}};
inline constexpr std::array<ButtonText, 2> kRockSpeeds = {{{1024, "中速"}, {1025, "低速"}}};
inline constexpr std::array<ButtonText, 4> kRockOvershoots = {{
    {1016, "右摇超过1/2针"},
    {1017, "右摇超过1针"},
    {1018, "左摇超过1/2"},
    {1019, "左摇超过1针"},
}};

// The encoded choice: a rack Rn gives 0x8000 + n and Ln 0xC000 + n (none with "空");
// the first kind adds 0x100, 0x200, 0x400 or 0x800; the first speed 0x40 or 0x80; the
// first overshoot is ORed into bits 8-15 as 0x90, 0xA0, 0xD0 or 0xE0.
uint32_t RockValue(const IsCheckedFn& isChecked);

}  // namespace number

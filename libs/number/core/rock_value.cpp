/*
 * Turns the state of the racking buttons, asked through a callback, into one number. FirstChecked
 * gives a position in a button table, and that position selects what to add or OR in, so the
 * tables here must keep the order of the button tables in the header.
 */
#include "libs/number/core/rock_value.h"

#include <cstddef>

namespace number {
namespace {

// The position of the first checked button of `set`, or -1.
template <size_t N>
int FirstChecked(const std::array<ButtonText, N>& set, const IsCheckedFn& isChecked) {
    for (size_t i = 0; i < N; ++i) {
        if (isChecked(set[i].id)) return static_cast<int>(i);
    }
    return -1;
}

constexpr uint32_t kKindAdds[] = {0x100, 0x200, 0x400, 0x800};
constexpr uint32_t kSpeedAdds[] = {0x40, 0x80};
constexpr uint32_t kOvershootBits[] = {0x90, 0xA0, 0xD0, 0xE0};

}  // namespace

uint32_t RockValue(const IsCheckedFn& isChecked) {
    uint32_t value = 0;
    if (!isChecked(kRockNone.id)) {
        if (const int rack = FirstChecked(kRockRacks, isChecked); rack >= 0) {
            // Positions 0-6 are the right racks and 7-13 the left ones: position 2 gives 0x8003,
            // position 9 gives 0xC000 + 9 - 6 = 0xC003.
            value += rack < 7 ? 0x8000 + rack + 1 : 0xC000 + rack - 6;
        }
    }
    if (const int kind = FirstChecked(kRockKinds, isChecked); kind >= 0) value += kKindAdds[kind];
    if (const int speed = FirstChecked(kRockSpeeds, isChecked); speed >= 0) value += kSpeedAdds[speed];
    // ORed because the rack may already have set bits 14 and 15: 0x8001 | 0x9000 is 0x9001, where
    // adding would carry out to 0x11001.
    if (const int over = FirstChecked(kRockOvershoots, isChecked); over >= 0) value |= kOvershootBits[over] << 8;
    return value;
}

}  // namespace number

#pragma once
// The narrowing-symbol codes of [StitchSgn]: the colour codes the shaping engine writes
// as narrowing and edge signs, their keys in the order the symbol page shows them, the
// codes "恢复默认" puts back, and the left/right image of a code ("相对交换").

#include <cstdint>
#include <span>

#include "platform/win/settings.h"

namespace korvane {

struct StitchSgnField {
    zt::SettingKey key;
    uint8_t restored;  // the code "恢复默认" gives the field
};

// The 30 code keys: outline left 1-7 and right 1-7, V-neck left 1-7 and right 1-7, then
// the left and right edge marks.
std::span<const StitchSgnField> StitchSgnFields();

// The code on the other side: the left signs and the right signs swap, any code without
// a partner stays.
uint8_t MirrorSgnCode(uint8_t code);

}  // namespace korvane

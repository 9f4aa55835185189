#include "libs/number/core/keypad.h"

#include <cstdlib>

namespace number {

bool PressKeypad(int32_t& value, int id) {
    if (id >= kKeypadDigit0 && id <= KeypadDigitId(9)) {
        const int64_t digit = id - kKeypadDigit0;
        const int64_t shifted = int64_t{value} * 10;
        // The magnitude is capped at 2147483647 on both sides, so -2147483648 is never
        // reached and negating stays in range.
        if (std::llabs(shifted) + digit > INT32_MAX) return false;
        value = static_cast<int32_t>(value < 0 ? shifted - digit : shifted + digit);
        return true;
    }
    switch (id) {
        case kKeypadBackspace: value /= 10; return true;
        case kKeypadClear: value = 0; return true;
        case kKeypadNegate: value = -value; return true;
        default: return false;
    }
}

std::string FormatKeypad(int32_t value) { return std::to_string(value); }

}  // namespace number

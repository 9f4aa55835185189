#pragma once
// The keypad of CNumDlg without its window: the buttons' ids and what a press does to
// the value being entered.

#include <cstdint>
#include <string>

namespace number {

inline constexpr int kKeypadDisplay = 99;     // the value, right-aligned
inline constexpr int kKeypadDigit0 = 103;     // 103-112: the digits 0-9
inline constexpr int kKeypadBackspace = 113;  // "后退"
inline constexpr int kKeypadClear = 114;      // "清除"
inline constexpr int kKeypadNegate = 115;     // "+/-"

inline constexpr int KeypadDigitId(int digit) { return kKeypadDigit0 + digit; }

// Applies the press of button `id` (103-115) to `value`. A digit that would take the
// value beyond 2147483647 either way is ignored: then, and for any other id, the
// value stays and the result is false.
bool PressKeypad(int32_t& value, int id);

// The value as the display shows it.
std::string FormatKeypad(int32_t value);

}  // namespace number

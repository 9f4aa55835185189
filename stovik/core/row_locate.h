#pragma once

#include <string>
#include <string_view>

// The row-locate keypad: the digits typed so far and the control line they name.
namespace stovik {

// The field's text after a digit button: the digit alone on an empty field, else the
// digit appended to the field's leading number (text without one counts as 0). The
// number stops growing at the largest int rather than overflowing.
std::string LocateDigit(std::string_view field, int digit);

// The control line that 确定 moves the panel to: the field's leading number when it
// lies from 1 to the line count, else 0 (with lines, the caller shows "错误的控制行").
int LocateTarget(std::string_view field, int lineCount);

}  // namespace stovik

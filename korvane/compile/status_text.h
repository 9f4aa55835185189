#pragma once

#include <cstdint>
#include <string>

#include "korvane/compile/compile_host.h"
#include "platform/win/types.h"

namespace korvane {

// What the information window shows for one status message of the compiler.
struct StatusLine {
    std::string text;
    InfoColour colour = InfoColour::Normal;
    // The line replaces the line added last (progress and smart-system lines that
    // change in place).
    bool replace = false;
};

// The line of status code `code` with its value (WM_USER+103's wParam and lParam as
// 32-bit values). Codes the window does not know give an empty line.
StatusLine CompileStatusLine(int32_t code, int32_t value);

// The colour of an information line as the list draws it: red 0x0000FF, blue 0xFF0000,
// 0 for the window-text colour.
zt::COLORREF InfoColourRef(InfoColour colour);

}  // namespace korvane

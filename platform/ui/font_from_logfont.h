#pragma once
// The wx font of a stored logical font: pixel height, weight, italic, underline,
// strike-out and the face name (GBK in the record).

#include <wx/font.h>

#include "platform/win/logfont.h"

namespace zt::ui {

// A height of 0 takes the GUI font's size. A face that is not installed takes its
// metric-compatible stand-in (Liberation for Times New Roman, Arial, Courier New);
// a face without one, empty or not convertible, leaves the face to the system.
wxFont FontFromLogFont(const zt::LOGFONT& font);

}  // namespace zt::ui

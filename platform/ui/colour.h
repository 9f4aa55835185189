#pragma once
// Colours between the stored 0x00BBGGRR form and wx.

#include <wx/colour.h>

#include "platform/win/types.h"

namespace zt::ui {

inline wxColour ToWxColour(zt::COLORREF c) {
    return wxColour(zt::GetRValue(c), zt::GetGValue(c), zt::GetBValue(c));
}

inline zt::COLORREF ToColorRef(const wxColour& c) { return zt::RGB(c.Red(), c.Green(), c.Blue()); }

}  // namespace zt::ui

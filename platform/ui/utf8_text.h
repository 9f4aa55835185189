#pragma once
// The program keeps its texts in UTF-8; wx wants them as wxString.

#include <wx/string.h>

#include <string_view>

namespace zt::ui {

inline wxString Utf8(std::string_view text) { return wxString::FromUTF8(text.data(), text.size()); }

}  // namespace zt::ui

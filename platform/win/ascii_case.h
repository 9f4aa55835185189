#pragma once

#include <string_view>

// ASCII-only case folding, as file names and profile names are compared; other bytes
// (UTF-8 sequences included) compare exactly.
namespace zt {

char ToLowerAscii(char c);
bool EqualsNoCase(std::string_view a, std::string_view b);

}  // namespace zt

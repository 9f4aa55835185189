#pragma once

#include <string_view>

// ASCII-only case folding, as file names and profile names are compared; other bytes
// (UTF-8 sequences included) compare exactly.
namespace zt {

char ToLowerAscii(char c);
bool EqualsNoCase(std::string_view a, std::string_view b);
// Orders names ignoring case; names equal but for case keep a fixed (byte) order, so a
// listing sorted by it is the same on every machine.
bool LessNoCase(std::string_view a, std::string_view b);
// The text after the last '.' of name equals ext in any letter case.
bool HasExtensionNoCase(std::string_view name, std::string_view ext);
// The names are the same up to the last '.' of b, and after it equal in any letter case:
// "p.CNT" and "p.cnt" name one file of project p, "P.cnt" one of project P.
bool EqualsButExtensionCase(std::string_view a, std::string_view b);

}  // namespace zt

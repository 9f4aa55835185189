#pragma once
// Who reads and writes zt.ini with the profile functions: the settings objects do, every
// other reader and writer goes through them.

#include <string>
#include <string_view>
#include <vector>

namespace layering {

// Whether a line of code calls GetPrivateProfileInt, GetPrivateProfileString,
// WritePrivateProfileString or FindProfileValue; a // comment is not code.
bool CallsProfileFunction(std::string_view line);

// Those of files (paths from root) that call one of them.
std::vector<std::string> ProfileCallers(const std::string& root,
                                        const std::vector<std::string>& files);

}  // namespace layering

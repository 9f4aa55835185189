#pragma once

#include <string>
#include <string_view>

// The frame's commands that hand a file, a folder or an address to another program:
// the manual, the paint and calculator programs, the drives, the browser and the
// design's folder. Each says which file or program it could not find.
namespace korvane {

// Starts `file` of the program folder (found case-insensitively) with no arguments.
// When it is not there: "找不到程序: <path>".
void StartProgramOrSay(std::string_view file);

// Opens `target` (a file, a folder or an address) with the desktop's opener. When
// `mustExist` and it is not there: "找不到文件: <target>"; when the opener is
// missing: "找不到程序: xdg-open".
void OpenOnDesktopOrSay(const std::string& target, bool mustExist);

}  // namespace korvane

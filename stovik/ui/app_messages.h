#pragma once
// The project paths other programs send (to the mailbox or to the frame's title): the
// text up to the first zero byte, opened by the view's document when it names an
// existing project file.

#include <span>
#include <string>

namespace stovik {

// The message's bytes up to the first zero (all of them without one).
std::string PathOfMessage(std::span<const uint8_t> bytes);
// An existing file with the extension .sch (in any letter case).
bool IsProjectFile(const std::string& path);
// Opens the message's project in the active document; anything but a project file
// changes nothing.
void OpenProjectMessage(std::span<const uint8_t> bytes);

}  // namespace stovik

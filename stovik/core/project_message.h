#pragma once

#include <cstdint>
#include <span>
#include <string>

// The project paths other programs send to the simulation and the viewer (to the
// mailbox or to the frame's title): the text up to the first zero byte, opened only
// when it names an existing project file.
namespace stovik {

// The message's bytes up to the first zero (all of them without one).
std::string PathOfMessage(std::span<const uint8_t> bytes);
// An existing file with the extension .sch (in any letter case), not a folder. A file of
// another kind (a FIFO, a link to a device) is one: its open names it, without waiting
// on it, rather than passing it over.
bool IsProjectFile(const std::string& path);
// The status text for a handed-over project that has no machine files yet; an empty
// path is a design that was never saved.
std::string UncompiledStatus(const std::string& path);

}  // namespace stovik

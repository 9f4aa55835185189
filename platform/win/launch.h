#pragma once
// Starting other programs: never through a shell and never waiting for them.

#include <string>
#include <vector>

namespace zt {

enum class LaunchResult { Started, NotFound, Failed };

// Starts `program` (a path) with `args` as its arguments after the program name, each
// passed literally, in `workDir` when given. NotFound when the file is missing or not
// executable (the callers then show "找不到指定模组"). A child started here is reaped
// as soon as it ends, so none stays a zombie.
LaunchResult LaunchProgram(const std::string& program, const std::vector<std::string>& args,
                           const std::string& workDir = {});

// Opens a document or folder with the desktop's handler (xdg-open found on PATH).
// NotFound when xdg-open is not there.
LaunchResult OpenWithDesktop(const std::string& pathOrFolder);

}  // namespace zt

#pragma once
// The ".sch" project type made known to the desktop: a desktop entry that opens a
// project with the program, and a MIME type for "*.sch", under the user's data folder.

#include <string>

namespace korvane {

// The MIME type of a project file.
inline constexpr const char* kProjectMimeType = "application/x-korvane-sch";

// $XDG_DATA_HOME when set to an absolute path, else $HOME/.local/share; empty
// without either.
std::string UserDataFolder();

// Writes <dataFolder>/applications/korvane.desktop (starting `program` with the
// file) and <dataFolder>/mime/packages/korvane-sch.xml, each replaced whole; a file
// that already holds the same text is left alone. False when one cannot be written.
bool WriteDesktopEntry(const std::string& dataFolder, const std::string& program);

}  // namespace korvane

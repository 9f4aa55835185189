#pragma once

#include <string>

namespace korvane {

// The base name a modified design is auto-saved under: its save path without the
// extension of the file name, the whole path when the file name has none. A dot in a
// folder name starts no extension, so the project never lands outside its folder.
std::string AutoSaveBaseName(const std::string& savePath);

}  // namespace korvane

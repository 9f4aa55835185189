#include "korvane/frame/core/auto_save.h"

#include "platform/win/program_folder.h"

namespace korvane {

// The same base name as an ordinary save, so both write the same files.
std::string AutoSaveBaseName(const std::string& savePath) { return zt::StripExtension(savePath); }

}  // namespace korvane

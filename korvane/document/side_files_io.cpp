#include "korvane/document/side_files_io.h"

#include "platform/win/atomic_file.h"
#include "platform/win/message_box.h"
#include "platform/win/program_folder.h"

namespace korvane {

std::optional<std::vector<uint8_t>> ReadFileNoCase(const std::string& path) {
    const auto found = zt::FindPathNoCase(path);
    if (!found) return std::nullopt;
    return zt::ReadWholeFile(*found);
}

std::string StripExtension(const std::string& path) {
    const size_t slash = path.rfind('/');
    const size_t dot = path.rfind('.');
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return path;
    return path.substr(0, dot);
}

void ShowSideFileError(std::string_view text) {
    zt::MessageBox(text, "信息", zt::MB_OK | zt::MB_ICONERROR);
}

}  // namespace korvane

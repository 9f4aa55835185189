/*
 * Takes the project path out of a received byte message, decides whether it can be opened, and
 * words the status for an uncompiled design.
 */
#include "stovik/core/project_message.h"

#include <algorithm>
#include <filesystem>

#include "platform/win/ascii_case.h"
#include "platform/win/program_folder.h"

namespace stovik {

std::string PathOfMessage(std::span<const uint8_t> bytes) {
    const auto end = std::find(bytes.begin(), bytes.end(), uint8_t{0});
    return std::string(bytes.begin(), end);
}

bool IsProjectFile(const std::string& path) {
    if (!zt::HasExtensionNoCase(path, "sch")) return false;
    const auto found = zt::FindPathNoCase(path);
    std::error_code error;
    // With the error code, a failing status query returns false instead of throwing, so such a
    // path still counts as a file.
    return found && !std::filesystem::is_directory(*found, error);
}

std::string UncompiledStatus(const std::string& path) {
    return path.empty() ? "花样未保存, 没有机器文件" : path + ": 没有机器文件, 花样未编译";
}

}  // namespace stovik

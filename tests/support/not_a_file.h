#pragma once
// Test helper: names in a folder that are there but are no file to read, as a folder
// from someone else may hold them under a project's or a side file's name.

#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <vector>

namespace zt_test {

// Makes "<stem>-fifo<ext>", a FIFO, and "<stem>-zero<ext>", a link to /dev/zero, in
// folder, and gives their names (not their paths); empty when either cannot be made.
inline std::vector<std::string> MakeNotAFile(const std::string& folder, const std::string& stem,
                                             const std::string& ext) {
    const std::string fifo = stem + "-fifo" + ext;
    const std::string zero = stem + "-zero" + ext;
    if (mkfifo((folder + "/" + fifo).c_str(), 0600) != 0) return {};
    std::error_code error;
    std::filesystem::create_symlink("/dev/zero", folder + "/" + zero, error);
    if (error) return {};
    return {fifo, zero};
}

}  // namespace zt_test

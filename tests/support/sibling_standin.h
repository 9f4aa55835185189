#pragma once
// Test helper: the program zt_sibling_standin (built beside the window-test
// executables), which plays ZTD, Stovik or Dezad: it records the arguments it was
// started with and every message its mailboxes receive (see sibling_standin_main.cpp).

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/support/temp_folder.h"

namespace zt_test {

inline std::string SiblingStandinPath() {
    return (std::filesystem::read_symlink("/proc/self/exe").parent_path() / "zt_sibling_standin").string();
}

// The stand-in's arguments before those it was started with: the record file, the
// mailbox names and the separator.
inline std::vector<std::string> SiblingStandinArgs(const std::string& record, const std::vector<std::string>& names) {
    std::vector<std::string> args{record};
    args.insert(args.end(), names.begin(), names.end());
    args.push_back("--");
    return args;
}

// An executable script at `path` that runs the stand-in, passing on its own arguments.
inline bool WriteSiblingStandinScript(const std::string& path, const std::string& record,
                                      const std::vector<std::string>& names) {
    std::string script = "#!/bin/sh\nexec '" + SiblingStandinPath() + "'";
    for (const std::string& arg : SiblingStandinArgs(record, names)) script += " '" + arg + "'";
    script += " \"$@\"\n";
    if (!WriteTextFile(path, script)) return false;
    std::error_code ec;
    std::filesystem::permissions(path, std::filesystem::perms::owner_all, std::filesystem::perm_options::add, ec);
    return !ec;
}

// The lines recorded so far; none when the stand-in never ran.
inline std::vector<std::string> SiblingRecord(const std::string& record) {
    std::vector<std::string> lines;
    std::ifstream in(record, std::ios::binary);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

}  // namespace zt_test

#pragma once
// The installed program folder: the default value of "Software\ZT\PATH", which the
// design program writes at every start. Another program writes it, so it is checked
// before anything is moved there.

#include <optional>
#include <string>
#include <vector>

namespace update {

// The design program's executable, which an install folder holds.
inline constexpr const char* kDesignProgram = "Korvane";

// The registry value; nullopt when it is missing.
std::optional<std::string> ReadInstallFolder();

struct InstallFolderCheck {
    // The folder with links resolved; empty when refused.
    std::string folder;
    // Why it was refused; empty when accepted.
    std::string problem;
    // The working folders an interrupted update left there, which refuse it too.
    std::vector<std::string> leftovers;
};

// Accepts `value` when it is a non-empty absolute path to an existing, writable folder
// that holds the design program, and neither it nor `appFolder` (the updater's own)
// lies inside the other, and no interrupted update left its working folders there.
InstallFolderCheck CheckInstallFolder(const std::optional<std::string>& value,
                                      const std::string& appFolder);

}  // namespace update

#pragma once
// The working folders an update makes inside the install folder: new files are staged
// in one, replaced files wait in the other until the update is complete. Either one
// found at a later start means an update was interrupted.

#include <string>
#include <vector>

namespace update {

inline constexpr const char* kStagingFolder = ".Update-staging";
inline constexpr const char* kBackupFolder = ".Update-backup";

// The working folders present in `installFolder` (full paths).
std::vector<std::string> FindLeftovers(const std::string& installFolder);

}  // namespace update

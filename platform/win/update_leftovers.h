#pragma once
// The working folders an update makes inside the install folder: new files are staged
// in one, replaced files wait in the other until the update is complete. Either one
// found at a later start means an update was interrupted. The updater refuses to run
// while they are there; the other programs say so at their start and go on.

#include <string>
#include <vector>

namespace zt {

inline constexpr const char* kUpdateStagingFolder = ".Update-staging";
inline constexpr const char* kUpdateBackupFolder = ".Update-backup";

// The working folders present in `installFolder` (full paths).
std::vector<std::string> FindUpdateLeftovers(const std::string& installFolder);

// What the programs say about the working folders `paths`.
std::string UpdateLeftoversText(const std::vector<std::string>& paths);

// At a program's start: a box naming the working folders of an interrupted update in
// `installFolder`, when there are any. True when it was shown.
bool ReportUpdateLeftovers(const std::string& installFolder);

}  // namespace zt

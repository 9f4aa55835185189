#pragma once

#include <string>
#include <vector>

#include "korvane/document/side_files.h"
#include "platform/win/file_set.h"

// A project's files (the .sch, its pictures and companions, the side files) replaced
// together or not at all, under a journal beside the project (zt::FileSetCommit).
namespace korvane {

// Finishes or undoes a compile's commit of the machine files and then a save of the
// project at base that was cut off, and removes the temporaries they left beside the
// files. Empty when the project's files are whole in one version; else, when a journal
// is damaged or its commit cannot be finished or undone now, a message that names the
// journal and the copies kept, every file being left as it is; for a damaged journal it
// also names the journal as the file to remove before the project can be saved or
// compiled again. sweep: as
// zt::RecoverFileSet.
std::string RecoverProjectSet(const std::string& base, zt::Sweep sweep = zt::Sweep::Always);

// Recovers as above (the folder is read only when a journal is left), then puts every
// file in place. False with the system's reason, or
// the recovery's message, when anything failed; the project's files are then as they
// were. The images move into the commit: a
// picture of megabytes is not copied again.
bool CommitProjectSet(const std::string& base, std::vector<SideFileImage> files,
                      std::string& reason);

}  // namespace korvane

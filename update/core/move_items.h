#pragma once
// Moving the planned items into the install folder, all or nothing: every file is
// first copied into a staging folder inside the install folder (the same file system),
// then each replaced file is renamed into a backup folder and the staged one into its
// place. A failure undoes the renames in reverse, so the install folder is as it was;
// the sources and the backup are removed only once everything is in place.

#include <functional>
#include <string>
#include <vector>

#include "update/core/file_ops.h"
#include "update/core/update_plan.h"

namespace update {

struct MoveResult {
    enum class Outcome {
        Completed,
        // Nothing changed: the install folder and the updater's folder are as they were.
        RolledBack,
        // Putting back failed too: the replaced files stay in `backupFolder`.
        RollbackFailed,
    };
    Outcome outcome = Outcome::Completed;
    // The path (relative to the updater's folder) of the step that failed, and why.
    std::string failedItem;
    std::string reason;
    std::string backupFolder;
    // Paths that could not be removed once the update had ended.
    std::vector<std::string> notRemoved;
};

// Called after each item is in place: items in place so far, items planned.
using ProgressFn = std::function<void(int moved, int total)>;

MoveResult MoveItems(const UpdatePlan& plan, const std::string& source, const std::string& target,
                     FileOps& ops, const ProgressFn& progress);

}  // namespace update

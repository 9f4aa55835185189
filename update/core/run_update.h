#pragma once
// What the updater's 确定 does, with its message boxes: the check that the design
// program is closed, the install folder, the move and its outcome.

#include <string>

#include "update/core/file_ops.h"
#include "update/core/move_items.h"

namespace update {

// The updater's own folder and the name of its program file there, which stays.
struct UpdaterFolder {
    std::string folder;
    std::string selfName;
};

// The design program's single-instance mutex.
inline constexpr const char* kDesignProgramMutex = "Korvane";

// Moves the items of the updater's folder into the install folder. While the design
// program runs, or when the install folder or an item is refused, a box says why and
// nothing moves. The mutex is held from the check until the move has ended, so the
// design program cannot start on half-replaced files. True when the update is complete
// and the completion box was shown (the dialog then closes).
bool RunUpdate(const UpdaterFolder& updater, FileOps& ops, const ProgressFn& progress);

// At start: a box when the install folder holds working folders that an interrupted
// update left.
void ReportLeftoversAtStart(const UpdaterFolder& updater);

}  // namespace update

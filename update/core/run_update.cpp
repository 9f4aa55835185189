/*
 * Takes one update from the button press to its result box, and reports leftovers at start.
 * RunUpdate takes the design program's mutex and calls Move, which checks the install folder,
 * plans and moves. An empty optional from Move means that a box has already explained the refusal,
 * so RunUpdate adds none.
 */
#include "update/core/run_update.h"

#include <optional>

#include "platform/win/message_box.h"
#include "platform/win/named_mutex.h"
#include "update/core/install_folder.h"
#include "update/core/update_plan.h"
#include "update/core/update_texts.h"

namespace update {
namespace {

void Refuse(const std::string& text) {
    zt::MessageBox(text, kRefusedCaption, zt::MB_OK | zt::MB_ICONWARNING);
}

// Checks and moves while the caller holds the mutex; nullopt when a box said why
// nothing moved. The result's own box comes after the mutex is released.
std::optional<MoveResult> Move(const UpdaterFolder& updater, FileOps& ops,
                               const ProgressFn& progress) {
    const InstallFolderCheck check = CheckInstallFolder(ReadInstallFolder(), updater.folder);
    if (!check.problem.empty()) {
        Refuse(check.problem);
        return std::nullopt;
    }
    // Planned against the folder the check returned, which MoveItems then uses as well, so both
    // work on the same path.
    const UpdatePlan plan = PlanUpdate(updater.folder, updater.selfName, check.folder);
    if (!plan.problem.empty()) {
        Refuse(plan.problem);
        return std::nullopt;
    }
    return MoveItems(plan, updater.folder, check.folder, ops, progress);
}

}  // namespace

bool RunUpdate(const UpdaterFolder& updater, FileOps& ops, const ProgressFn& progress) {
    std::optional<MoveResult> result;
    {
        // Lives only in this block: the completion text invites the user to start the design
        // program, which must not find the mutex still held.
        zt::NamedMutex mutex;
        if (!mutex.Create(kDesignProgramMutex)) {
            if (mutex.AlreadyExists()) {
                zt::MessageBox(kDesignProgramRuns, kDesignProgramRunsCaption,
                               zt::MB_OK | zt::MB_ICONINFORMATION);
            } else {
                // The mutex failed for another reason, so whether the design program runs is
                // unknown; the update is refused rather than risked.
                Refuse(kMutexUnknown);
            }
            return false;
        }
        result = Move(updater, ops, progress);
    }
    if (!result) return false;
    switch (result->outcome) {
        case MoveResult::Outcome::RolledBack:
            zt::MessageBox(UpdateFailed(result->failedItem, result->reason), kFailedCaption,
                           zt::MB_OK | zt::MB_ICONERROR);
            break;
        case MoveResult::Outcome::RollbackFailed:
            zt::MessageBox(RollbackFailed(result->failedItem, result->reason, result->backupFolder),
                           kFailedCaption, zt::MB_OK | zt::MB_ICONERROR);
            break;
        case MoveResult::Outcome::Completed: break;
    }
    // Applies to each outcome: this box can follow a failure box, or come before the completion
    // box.
    if (!result->notRemoved.empty()) Refuse(CleanupFailed(result->notRemoved));
    if (result->outcome != MoveResult::Outcome::Completed) return false;
    zt::MessageBox(kCompleted, kCompletedCaption, zt::MB_OK);
    return true;
}

void ReportLeftoversAtStart(const UpdaterFolder& updater) {
    const InstallFolderCheck check = CheckInstallFolder(ReadInstallFolder(), updater.folder);
    // Other problems with the install folder stay silent here; Move reports them when an update is
    // asked for.
    if (!check.leftovers.empty()) Refuse(check.problem);
}

}  // namespace update

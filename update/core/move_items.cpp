/*
 * Carries out a checked plan as a single transaction. MoveItems has Stage copy every file next to
 * the target, then calls Commit for each item, which swaps files in by rename and journals each
 * change. A failing step goes through Do, which keeps its item and error text, and ends the run;
 * RollBack then walks the journal backwards. Without a failure, Finish deletes the sources and the
 * working folders. Stage has to run before Commit, which renames out of and into the folders Stage
 * made, and a run ends in either Finish or RollBack.
 */
#include "update/core/move_items.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "platform/win/update_leftovers.h"

namespace update {
namespace {

bool Exists(const std::string& path) {
    return TypeOf(path) != std::filesystem::file_type::not_found;
}

// One update's changes to the install folder, recorded so that they can be undone.
class Transaction {
public:
    // Only builds the paths; nothing on disk changes before Stage. `ops` is kept by reference and
    // must outlive the transaction.
    Transaction(const std::string& source, const std::string& target, FileOps& ops)
        : source_(source),
          target_(target),
          staging_(target + "/" + zt::kUpdateStagingFolder),
          backup_(target + "/" + zt::kUpdateBackupFolder),
          ops_(ops) {}

    // Copies every file of the plan into the staging folder.
    bool Stage(const UpdatePlan& plan) {
        if (!Do(ops_.MakeFolder(staging_, 0700), zt::kUpdateStagingFolder)) return false;
        // Set only after the folder was made, so RollBack leaves alone a folder this run failed to
        // create.
        stagingMade_ = true;
        if (!Do(ops_.MakeFolder(backup_, 0700), zt::kUpdateBackupFolder)) return false;
        backupMade_ = true;
        for (const PlannedItem& item : plan.items) {
            for (const PlannedItem::Folder& folder : item.folders) {
                // 0700 lets this user fill the working copy whatever mode the plan records; Commit
                // applies the recorded mode when it makes the real folder.
                if (!Do(ops_.MakeFolder(Staged(folder.path), 0700), folder.path)) return false;
                // The backup mirrors the folder tree, so a replaced file can be renamed to the
                // same relative path. The plan lists parents first, so the parent of each folder
                // is already there.
                if (!Do(ops_.MakeFolder(Backup(folder.path), 0700), folder.path)) return false;
            }
            for (const std::string& file : item.files) {
                if (!Do(ops_.CopyFile(source_ + "/" + file, Staged(file)), file)) return false;
            }
        }
        return true;
    }

    // Puts the staged files of `item` in place.
    bool Commit(const PlannedItem& item) {
        for (const PlannedItem::Folder& folder : item.folders) {
            // A folder that was there before is not journaled, so RollBack does not try to remove
            // it.
            if (Exists(Target(folder.path))) continue;
            if (!Do(ops_.MakeFolder(Target(folder.path), folder.mode), folder.path)) return false;
            journal_.push_back({Step::MadeFolder, folder.path});
        }
        for (const std::string& file : item.files) {
            // The plan saw no folder there; one made since must not go to the backup,
            // which is removed at the end.
            if (TypeOf(Target(file)) == std::filesystem::file_type::directory)
                return Do(EISDIR, file);
            if (Exists(Target(file))) {
                if (!Do(ops_.Rename(Target(file), Backup(file)), file)) return false;
                // Journaled before the staged file is placed: if the next rename fails, RollBack
                // still knows to bring the old file back. Replacing "a/b.txt" leaves BackedUp,
                // then Placed; undoing removes the new file first and then renames the old one
                // into the free name.
                journal_.push_back({Step::BackedUp, file});
            }
            if (!Do(ops_.Rename(Staged(file), Target(file)), file)) return false;
            journal_.push_back({Step::Placed, file});
        }
        return true;
    }

    // Undoes the committed steps in reverse and removes the working folders; the backup
    // stays when a step could not be undone. False then.
    bool RollBack(std::vector<std::string>& notRemoved) {
        bool undone = true;
        // Reverse order empties a new folder before RemoveFolder reaches it. A failed step does
        // not stop the loop, so as much as possible is put back.
        for (auto step = journal_.rbegin(); step != journal_.rend(); ++step) {
            int error = 0;
            switch (step->kind) {
                case Step::Placed: error = ops_.RemoveFile(Target(step->path)); break;
                case Step::BackedUp:
                    error = ops_.Rename(Backup(step->path), Target(step->path));
                    break;
                case Step::MadeFolder: error = ops_.RemoveFolder(Target(step->path)); break;
            }
            undone = undone && error == 0;
        }
        journal_.clear();
        if (stagingMade_) Remove(staging_, notRemoved);
        // After a failed undo the backup may hold the only copy of a replaced file, so it is kept.
        if (backupMade_ && undone) Remove(backup_, notRemoved);
        return undone;
    }

    // Once every item is in place: removes the moved sources and the working folders.
    void Finish(const UpdatePlan& plan, std::vector<std::string>& notRemoved) {
        for (const PlannedItem& item : plan.items) {
            for (const std::string& file : item.files) {
                // A source that cannot be removed is only reported: the new files are already in
                // place, so nothing is undone for it.
                if (ops_.RemoveFile(source_ + "/" + file) != 0)
                    notRemoved.push_back(source_ + "/" + file);
            }
            // Only what was moved goes: a folder that gained files meanwhile stays.
            for (auto folder = item.folders.rbegin(); folder != item.folders.rend(); ++folder) {
                const std::string path = source_ + "/" + folder->path;
                if (ops_.RemoveFolder(path) != 0) notRemoved.push_back(path);
            }
        }
        Remove(staging_, notRemoved);
        Remove(backup_, notRemoved);
    }

    const std::string& FailedItem() const { return failedItem_; }
    const std::string& Reason() const { return reason_; }
    const std::string& BackupFolder() const { return backup_; }

private:
    // One change made to the install folder, with its path relative to that folder.
    struct Step {
        enum Kind { MadeFolder, BackedUp, Placed } kind;
        std::string path;
    };

    std::string Target(const std::string& rel) const { return target_ + "/" + rel; }
    std::string Staged(const std::string& rel) const { return staging_ + "/" + rel; }
    std::string Backup(const std::string& rel) const { return backup_ + "/" + rel; }

    // Keeps the first failure: the item it concerns and the system's reason.
    bool Do(int error, const std::string& item) {
        // `error` is an errno value, 0 for success. RollBack and Finish do not report through
        // here, so a later error cannot replace the one that stopped the update.
        if (error == 0) return true;
        failedItem_ = item;
        reason_ = std::strerror(error);
        return false;
    }

    void Remove(const std::string& path, std::vector<std::string>& notRemoved) {
        if (ops_.RemoveTree(path) != 0) notRemoved.push_back(path);
    }

    std::string source_;
    std::string target_;
    std::string staging_;
    std::string backup_;
    FileOps& ops_;
    bool stagingMade_ = false;
    bool backupMade_ = false;
    // In the order the changes were made; a step is added only after it succeeded.
    std::vector<Step> journal_;
    std::string failedItem_;
    std::string reason_;
};

}  // namespace

MoveResult MoveItems(const UpdatePlan& plan, const std::string& source, const std::string& target,
                     FileOps& ops, const ProgressFn& progress) {
    MoveResult result;
    Transaction transaction(source, target, ops);
    const int total = static_cast<int>(plan.items.size());
    int moved = 0;
    bool ok = transaction.Stage(plan);
    for (auto item = plan.items.begin(); ok && item != plan.items.end(); ++item) {
        ok = transaction.Commit(*item);
        // With three items the calls are 1/3, 2/3 and 3/3. An empty `progress` is skipped.
        if (ok && progress) progress(++moved, total);
    }
    if (ok) {
        // The outcome stays Completed even when some paths could not be removed; `notRemoved`
        // alone tells the caller.
        transaction.Finish(plan, result.notRemoved);
        return result;
    }
    result.failedItem = transaction.FailedItem();
    result.reason = transaction.Reason();
    if (transaction.RollBack(result.notRemoved)) {
        result.outcome = MoveResult::Outcome::RolledBack;
    } else {
        result.outcome = MoveResult::Outcome::RollbackFailed;
        result.backupFolder = transaction.BackupFolder();
    }
    return result;
}

}  // namespace update

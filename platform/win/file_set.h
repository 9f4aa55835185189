#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

// A set of files in one folder replaced together: all of them or none. Each file that
// changes is written to its temporary "<file>.tmpXXXXXX", and beside them a journal that
// lists every such target with its temporary, the temporary's size and checksum and a
// hard-link backup of the old file (a file the set removes: its backup alone), with a
// checksum of its own; all of them are then synced, one after another, the journal put
// in place and the folder synced, the temporaries renamed into place (the removals
// made) and the folder synced once more. A single file that changes needs no journal:
// its one rename replaces the set whole. A journal left by a crash is finished (every
// temporary whole) or undone on the next RecoverFileSet.
namespace zt {

// The calls of a set commit that a test can make fail.
enum class FileSetCall { Write, Sync, Rename };
// Called before each such call; a nonzero result is the errno that call fails with.
using FileSetFault = int (*)(FileSetCall call);
// Installs the hook (nullptr: none) and returns the previous one.
FileSetFault SetFileSetFault(FileSetFault hook);

class FileSetCommit {
public:
    // journal: the journal's path, in the folder of every target.
    explicit FileSetCommit(std::string journal);
    // Closes the descriptors of written files not committed.
    ~FileSetCommit();
    FileSetCommit(const FileSetCommit&) = delete;
    FileSetCommit& operator=(const FileSetCommit&) = delete;

    // The file is data followed by tail. The tail is borrowed, not copied: it must stay
    // as it is until Commit returns.
    void Add(std::string target, std::vector<uint8_t> data, std::span<const uint8_t> tail = {});
    // A file already written whole under staged, a name in the folder, and open for
    // reading as fd, not yet synced: the commit takes fd, syncs the file with the set and
    // moves it into place, by way of a temporary of target's; when target is a regular
    // file of the same bytes, the staged file goes and target stays.
    void AddWritten(std::string target, std::string staged, int fd);
    // The set removes target, when there is one, with its files put in place; an undo
    // puts it back.
    void Remove(std::string target);
    // Puts every added file in place; a target that already holds exactly the file's
    // bytes (a regular file, not a link) stays as it is, and with nothing to change
    // nothing is written. False when something failed: then every target is as it was,
    // nothing of the commit is left and Error() gives the system's reason.
    bool Commit();
    const std::string& Error() const { return error_; }

private:
    struct File {
        std::string target;
        std::vector<uint8_t> data;
        std::span<const uint8_t> tail;
        std::string staged;  // AddWritten's file, with its fd; empty otherwise
        int fd = -1;
        bool remove = false;
    };

    std::string journal_;
    std::vector<File> files_;
    std::string error_;
};

// What RecoverFileSet found.
struct FileSetRecovery {
    enum class State {
        Whole,    // the set is in one version, nothing of a commit is left
        Left,     // a commit could not be finished or undone now: the journal and
                  // every copy are left as they are for a later try
        Damaged,  // the journal is damaged (checksum, form or a name that is not the
                  // set's own, or no regular file of a journal's size): it and every
                  // copy are left, nothing is touched
    };
    State state = State::Whole;
    // Left and Damaged: the temporaries of the targets kept in the folder; what of the
    // previous version is not in place is among them.
    std::vector<std::string> kept;
};

// Whether a recovery that finds no journal removes the set's temporaries all the same.
// Without a journal they are only what a commit cut off before its journal was in place
// left behind, which nothing reads; finding them means reading the whole folder, which in
// a folder of a season's designs costs a save or a compile milliseconds each time.
enum class Sweep {
    Always,       // opening a project: whatever a crash left goes
    WithJournal,  // a save or a compile: the folder is read only to finish a journal
};

// Finishes or undoes the commit a journal left at journal describes, then removes the
// temporaries "<name>.tmpXXXXXX" of the journal and of targets in its folder (with
// Sweep::WithJournal only when there was a journal). A journal
// may name only the targets and their temporaries; the targets are plain names in the
// journal's folder. With anyCase, for sets whose files are found so, a target's
// extension may be in any letter case (its name before that is another set's when it
// differs), and a journal names each target as the folder spells it, when it is there.
// shared: targets the journal may name too, whose temporaries another set may have
// left: only those of them the journal names are touched. Nothing happens to files of
// other names, and a backup of an old file goes only once the set is whole in one
// version.
FileSetRecovery RecoverFileSet(const std::string& journal, std::span<const std::string> targets,
                               bool anyCase = false, std::span<const std::string> shared = {},
                               Sweep sweep = Sweep::Always);

}  // namespace zt

#pragma once

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "platform/win/atomic_file.h"

// The machine files of one run, written beside their targets under a staging name and
// moved into place together once the run has passed: a run that stops leaves the
// previous set whole, and a passed run leaves no file of an older run beside its own.
class CFileSet {
public:
    // base: the output path without extension; extensions: the files of the set;
    // foreign: files of other runs that the set never writes but removes on commit.
    CFileSet(std::string base, std::vector<std::string> extensions, std::vector<std::string> foreign = {});
    // The set of the controller type: .dat, .dst and .con for types 0 and 5, .dat,
    // .PRM, .dst and .CNT for the others. Each removes the programs of the other
    // controllers (.CNT and the converted .PAT; .con), so that a machine reading the
    // folder never finds an older program beside the new one. The parameter files
    // (.PRM, .SET), which the viewer edits, are kept.
    static CFileSet ForMacType(std::string base, int macType);
    // Removes the staged files that were not committed.
    ~CFileSet();
    CFileSet(CFileSet&&) = default;
    CFileSet(const CFileSet&) = delete;
    CFileSet& operator=(const CFileSet&) = delete;

    // Where the run writes: the staged file of an extension is Stage() + extension.
    const std::string& Stage() const { return m_stage; }
    const std::string& Base() const { return m_base; }
    // Makes ext one of the set's files, as those given at construction: the staged file
    // written under it moves into place on commit (its old file goes when none is).
    void Include(const std::string& ext);
    // Moves each staged file over its target (an existing target whose extension is in
    // another letter case is the one replaced, so no twin appears; a name that differs
    // before it is another project's and stays) and removes the targets that the run did
    // not write, and the foreign files, all of it under one journal (zt::FileSetCommit):
    // the files and the journal are made durable in one run of syncs first. A commit cut
    // off is finished or undone by RecoverMachineSet, which a new set runs first. False
    // when a journal left could not be recovered, or a file could not be synced, moved or
    // removed: the old set is then in place.
    bool Commit();

private:
    friend class CRunFile;

    // A descriptor of the staged file, for the commit to sync and take; -1 when it cannot
    // be opened.
    int TakeStaged(const std::string& staged);

    std::string m_base;
    std::string m_stage;
    std::vector<std::string> m_extensions;
    std::vector<std::string> m_foreign;
    // The staged files written whole and not yet synced, by path: their writes are under
    // way, and Commit syncs them together.
    std::vector<std::pair<std::string, int>> m_unsynced;
    bool m_bRecovered;  // no commit of an earlier run is left unfinished
    bool m_bDone = false;
};

// A machine file of a run, written whole. Under the staged name of a set (set given) it
// is written there straight and made durable by the set's Commit; any other path is
// replaced alone, as zt::AtomicFile does.
class CRunFile {
public:
    explicit CRunFile(CFileSet* set) : m_pSet(set) {}
    ~CRunFile();
    CRunFile(const CRunFile&) = delete;
    CRunFile& operator=(const CRunFile&) = delete;

    bool Open(const std::string& path);
    bool Write(const void* data, size_t size);
    // The file is whole: false, and the file gone, when a write failed.
    bool Commit();

private:
    CFileSet* m_pSet;
    std::string m_path;
    int m_fd = -1;
    bool m_bFailed = false;
    zt::AtomicFile m_alone;
};

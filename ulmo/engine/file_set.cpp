#include "ulmo/engine/file_set.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <optional>
#include <utility>
#include <vector>

#include "libs/machine_records/machine_set.h"
#include "platform/win/atomic_file.h"
#include "platform/win/file_set.h"
#include "platform/win/program_folder.h"

namespace {

// Beside the targets, so that moving a file into place is a rename on one file system.
constexpr const char* kStageSuffix = ".~run";

bool Exists(const std::string& path) {
    struct stat st {};
    return stat(path.c_str(), &st) == 0;
}

bool RemoveIfPresent(const std::string& path) { return std::remove(path.c_str()) == 0 || errno == ENOENT; }

// The old file of each target: the target itself, else the first name in byte order
// that equals it but for the letter case of its extension (a name that differs before
// it is another project's). The targets share one folder, which is read once for all of
// them.
std::vector<std::optional<std::string>> OldFiles(const std::vector<std::string>& targets) {
    std::vector<std::optional<std::string>> found(targets.size());
    std::vector<size_t> missing;
    for (size_t i = 0; i < targets.size(); ++i) {
        if (Exists(targets[i])) {
            found[i] = targets[i];
        } else {
            missing.push_back(i);
        }
    }
    if (missing.empty()) return found;
    const size_t nameAt = targets.front().rfind('/') + 1;  // 0 without a folder
    std::vector<std::string> names;
    for (const size_t i : missing) names.push_back(targets[i].substr(nameAt));
    const std::optional<std::vector<std::optional<std::string>>> inFolder = zt::FindNamesNoCase(
        nameAt == 0 ? std::string(".") : targets.front().substr(0, nameAt), names, zt::NameCase::ExtensionOnly);
    if (!inFolder) return found;
    for (size_t k = 0; k < missing.size(); ++k) {
        if ((*inFolder)[k]) found[missing[k]] = targets[missing[k]].substr(0, nameAt) + *(*inFolder)[k];
    }
    return found;
}

}  // namespace

CFileSet::CFileSet(std::string base, std::vector<std::string> extensions, std::vector<std::string> foreign)
    : m_base(std::move(base)),
      m_stage(m_base + kStageSuffix),
      m_extensions(std::move(extensions)),
      m_foreign(std::move(foreign)),
      // What a crash left without a journal went at the project's open.
      m_bRecovered(RecoverMachineSet(m_base, zt::Sweep::WithJournal).state == zt::FileSetRecovery::State::Whole) {
    // Leftovers of a run that was cut short must not pass for this run's files.
    for (const std::string& ext : m_extensions) RemoveIfPresent(m_stage + ext);
}

CFileSet CFileSet::ForMacType(std::string base, int macType) {
    if (macType == 0 || macType == 5)
        return CFileSet(std::move(base), {".dat", ".dst", ".con"}, {".CNT", ".PAT"});
    return CFileSet(std::move(base), {".dat", ".PRM", ".dst", ".CNT"}, {".con"});
}

void CFileSet::Include(const std::string& ext) {
    if (std::find(m_extensions.begin(), m_extensions.end(), ext) == m_extensions.end()) m_extensions.push_back(ext);
}

CFileSet::~CFileSet() {
    for (const auto& [path, fd] : m_unsynced) close(fd);
    if (m_bDone) return;
    for (const std::string& ext : m_extensions) RemoveIfPresent(m_stage + ext);
}

int CFileSet::TakeStaged(const std::string& staged) {
    // The file written through CRunFile, unless a conversion has since replaced it whole
    // (and synced its own): that one is opened anew.
    const auto written = std::find_if(m_unsynced.begin(), m_unsynced.end(),
                                      [&](const auto& w) { return w.first == staged; });
    if (written != m_unsynced.end()) {
        const int fd = written->second;
        m_unsynced.erase(written);
        struct stat byFd {}, byName {};
        if (fstat(fd, &byFd) == 0 && stat(staged.c_str(), &byName) == 0 && byFd.st_ino == byName.st_ino &&
            byFd.st_dev == byName.st_dev) {
            return fd;
        }
        close(fd);
    }
    return open(staged.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
}

bool CFileSet::Commit() {
    if (!m_bRecovered) return false;
    // Each staged file replaces its target, and the old files that the run did not write
    // go, all under one journal: a crash at any point leaves the old set or the new one.
    zt::FileSetCommit commit(MachineJournalPath(m_base));
    std::vector<std::string> targets;
    for (const std::string& ext : m_extensions) targets.push_back(m_base + ext);
    for (const std::string& ext : m_foreign) targets.push_back(m_base + ext);
    const std::vector<std::optional<std::string>> oldFiles = OldFiles(targets);
    for (size_t i = 0; i < targets.size(); ++i) {
        const std::optional<std::string>& old = oldFiles[i];
        const std::string staged = i < m_extensions.size() ? m_stage + m_extensions[i] : std::string();
        if (!staged.empty() && Exists(staged)) {
            const int fd = TakeStaged(staged);
            if (fd < 0) return false;
            commit.AddWritten(old.value_or(targets[i]), staged, fd);
        } else if (old) {
            commit.Remove(*old);
        }
    }
    m_bDone = commit.Commit();
    return m_bDone;
}

CRunFile::~CRunFile() {
    if (m_fd < 0) return;
    close(m_fd);
    unlink(m_path.c_str());
}

bool CRunFile::Open(const std::string& path) {
    if (m_pSet == nullptr || !path.starts_with(m_pSet->Stage())) return m_alone.Open(path);
    m_path = path;
    // Mode as a new file of zt::AtomicFile: 0644 minus the umask.
    // Readable: the set's commit reads the file back for its journal's checksum.
    m_fd = open(path.c_str(), O_RDWR | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0644);
    return m_fd >= 0;
}

bool CRunFile::Write(const void* data, size_t size) {
    if (m_fd < 0) return m_alone.Write(data, size);
    if (!m_bFailed && zt::WriteAll(m_fd, data, size) != 0) m_bFailed = true;
    return !m_bFailed;
}

bool CRunFile::Commit() {
    if (m_fd < 0) return m_alone.Commit();
    if (m_bFailed) {
        close(m_fd);
        m_fd = -1;
        unlink(m_path.c_str());
        return false;
    }
    sync_file_range(m_fd, 0, 0, SYNC_FILE_RANGE_WRITE);
    m_pSet->m_unsynced.emplace_back(m_path, m_fd);
    m_fd = -1;
    return true;
}

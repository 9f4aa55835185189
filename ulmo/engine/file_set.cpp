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

#include "platform/win/atomic_file.h"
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
// that equals it but for letter case. The targets share one folder, which is read
// once for all of them; a folder not spelled as on disk is left to FindPathNoCase.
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
    const std::optional<std::vector<std::optional<std::string>>> inFolder =
        nameAt == 0 ? std::nullopt : zt::FindNamesNoCase(targets.front().substr(0, nameAt), names);
    for (size_t k = 0; k < missing.size(); ++k) {
        const size_t i = missing[k];
        if (!inFolder) {
            found[i] = zt::FindPathNoCase(targets[i]);
        } else if ((*inFolder)[k]) {
            found[i] = targets[i].substr(0, nameAt) + *(*inFolder)[k];
        }
    }
    return found;
}

}  // namespace

CFileSet::CFileSet(std::string base, std::vector<std::string> extensions, std::vector<std::string> foreign)
    : m_base(std::move(base)),
      m_stage(m_base + kStageSuffix),
      m_extensions(std::move(extensions)),
      m_foreign(std::move(foreign)) {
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
    for (const int fd : m_unsynced) close(fd);
    if (m_bDone) return;
    for (const std::string& ext : m_extensions) RemoveIfPresent(m_stage + ext);
}

bool CFileSet::Commit() {
    // The staged files' writes went out as they were written: each sync finds its file
    // on its way, and none of them is in place before all of them are durable.
    bool synced = true;
    for (const int fd : m_unsynced) {
        synced = fsync(fd) == 0 && synced;
        synced = close(fd) == 0 && synced;
    }
    m_unsynced.clear();
    if (!synced) return false;
    m_bDone = true;
    // Old files that the run did not write go first: when one cannot go, nothing moves
    // and the old set stays as it was.
    std::vector<std::pair<std::string, std::string>> moves;
    std::vector<std::string> targets;
    for (const std::string& ext : m_extensions) targets.push_back(m_base + ext);
    for (const std::string& ext : m_foreign) targets.push_back(m_base + ext);
    const std::vector<std::optional<std::string>> oldFiles = OldFiles(targets);
    for (size_t i = 0; i < targets.size(); ++i) {
        const std::optional<std::string>& old = oldFiles[i];
        if (i < m_extensions.size() && Exists(m_stage + m_extensions[i])) {
            moves.emplace_back(m_stage + m_extensions[i], old.value_or(targets[i]));
        } else if (old && !RemoveIfPresent(*old)) {
            m_bDone = false;
        }
    }
    if (!m_bDone) return false;
    bool ok = true;
    for (const auto& [from, to] : moves) ok = std::rename(from.c_str(), to.c_str()) == 0 && ok;
    // One sync of the folder makes every rename and removal of the set durable.
    return zt::SyncFolder(zt::FolderOf(m_base)) == 0 && ok;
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
    m_fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0644);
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
    m_pSet->m_unsynced.push_back(m_fd);
    m_fd = -1;
    return true;
}

#include "ulmo/engine/file_set.h"

#include <cerrno>
#include <cstdio>
#include <optional>
#include <utility>
#include <vector>

#include "platform/win/program_folder.h"

namespace {

// Beside the targets, so that moving a file into place is a rename on one file system.
constexpr const char* kStageSuffix = ".~run";

bool Exists(const std::string& path) {
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (f == nullptr) return false;
    std::fclose(f);
    return true;
}

bool RemoveIfPresent(const std::string& path) { return std::remove(path.c_str()) == 0 || errno == ENOENT; }

}  // namespace

CFileSet::CFileSet(std::string base, std::vector<std::string> extensions)
    : m_base(std::move(base)), m_stage(m_base + kStageSuffix), m_extensions(std::move(extensions)) {
    // Leftovers of a run that was cut short must not pass for this run's files.
    for (const std::string& ext : m_extensions) RemoveIfPresent(m_stage + ext);
}

CFileSet CFileSet::ForMacType(std::string base, int macType) {
    if (macType == 0 || macType == 5) return CFileSet(std::move(base), {".dat", ".dst", ".con"});
    return CFileSet(std::move(base), {".dat", ".PRM", ".dst", ".CNT"});
}

CFileSet::~CFileSet() {
    if (m_bDone) return;
    for (const std::string& ext : m_extensions) RemoveIfPresent(m_stage + ext);
}

bool CFileSet::Commit() {
    m_bDone = true;
    // Old files that the run did not write go first: when one cannot go, nothing moves
    // and the old set stays as it was.
    std::vector<std::pair<std::string, std::string>> moves;
    for (const std::string& ext : m_extensions) {
        const std::string staged = m_stage + ext;
        const std::optional<std::string> old = zt::FindPathNoCase(m_base + ext);
        if (Exists(staged)) {
            moves.emplace_back(staged, old.value_or(m_base + ext));
        } else if (old && !RemoveIfPresent(*old)) {
            m_bDone = false;
        }
    }
    if (!m_bDone) return false;
    bool ok = true;
    for (const auto& [from, to] : moves) ok = std::rename(from.c_str(), to.c_str()) == 0 && ok;
    return ok;
}

/*
 * Locates the program folder and finds files whose names on disk may differ in letter case from
 * the path asked for. FindPathNoCase tries the path as given, then splits it and lets Resolve walk
 * the components, backtracking over the spellings MatchingEntries offers. The reading and digest
 * helpers pass through that lookup before they read, and WritePathNoCase uses it to pick a target.
 * The override of the program folder is the one piece of state that changes, and it is touched
 * under g_mutex.
 */
#include "platform/win/program_folder.h"

#include "platform/win/atomic_file.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <functional>
#include <mutex>
#include <string_view>
#include <vector>

#include "platform/win/ascii_case.h"

namespace zt {
namespace {

// Guards g_override alone; the folder cached in ProgramFolder relies on the thread-safe
// initialization of a local static.
std::mutex g_mutex;
std::string g_override;

// An empty ExecutablePath() holds no slash, so it ends up as the current folder ".".
std::string ExecutableFolder() {
    const std::string path = ExecutablePath();
    const size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

// stat follows symbolic links, so a link whose target is gone counts as missing.
bool Exists(const std::string& path) {
    struct stat st {};
    return stat(path.c_str(), &st) == 0;
}

bool IsFolder(const std::string& path) {
    struct stat st {};
    return stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

std::vector<std::string> SplitComponents(const std::string& path) {
    std::vector<std::string> parts;
    size_t start = 0;
    // "<=" keeps the empty part after a trailing slash: "/a/b/" gives "", "a", "b", "". Joining
    // the parts with "/" therefore rebuilds the same path.
    while (start <= path.size()) {
        const size_t slash = std::min(path.find('/', start), path.size());
        parts.push_back(path.substr(start, slash - start));
        start = slash + 1;
    }
    return parts;
}

// Entries of folder whose names match name case-insensitively: the exact spelling
// first, the others in byte order.
std::vector<std::string> MatchingEntries(const std::string& folder, const std::string& name) {
    std::vector<std::string> matches;
    // An empty folder stands for the root: it is the prefix left by the empty component before a
    // leading slash.
    DIR* dir = opendir(folder.empty() ? "/" : folder.c_str());
    if (!dir) return matches;
    while (const dirent* entry = readdir(dir)) {
        const std::string entryName = entry->d_name;
        // The exact spelling is skipped here and put in front after the sort, so it is tried first
        // and appears once.
        if (entryName != name && EqualsNoCase(entryName, name)) matches.push_back(entryName);
    }
    closedir(dir);
    std::sort(matches.begin(), matches.end());
    if (Exists(folder.empty() ? "/" + name : folder + "/" + name)) {
        matches.insert(matches.begin(), name);
    }
    return matches;
}

// Resolves parts[index...] below the resolved prefix, trying each candidate in turn so
// that a wrong guess for an early component does not hide a match under another one.
std::optional<std::string> Resolve(const std::string& prefix, const std::vector<std::string>& parts,
                                   size_t index) {
    // Reached when the path ends in an empty part, "." or ".."; a path ending in a name returns
    // from the loop below.
    if (index == parts.size()) return prefix;
    const std::string& part = parts[index];
    const bool last = index + 1 == parts.size();
    // The first component gets no slash before it. For "/Data/x" the first part joins to "" and
    // the second to "" + "/" + "Data", which keeps the path absolute.
    const auto join = [&](const std::string& name) {
        return index == 0 ? name : prefix + "/" + name;
    };
    // Empty components (a leading, doubled or trailing slash), "." and ".." have no
    // other spelling.
    if (part.empty() || part == "." || part == "..") {
        return Resolve(join(part), parts, index + 1);
    }
    // A relative path is searched from the current folder, but "." goes only to the search and not
    // into the result.
    const std::string folder = index == 0 ? "." : prefix;
    for (const std::string& name : MatchingEntries(folder, part)) {
        const std::string candidate = join(name);
        if (last) return candidate;
        if (!IsFolder(candidate)) continue;
        // For "DATA/a.txt" with folders "Data" and "data", "Data" is tried first by byte order; if
        // a.txt is only in "data", the failed call returns here and the loop goes on to it.
        if (auto found = Resolve(candidate, parts, index + 1)) return found;
    }
    return std::nullopt;
}

}  // namespace

std::string ExecutablePath() {
    std::string buffer(4096, '\0');
    const ssize_t n = readlink("/proc/self/exe", buffer.data(), buffer.size());
    // readlink adds no terminator and cuts a long path silently, so a completely filled buffer is
    // taken as cut and gives an empty result.
    if (n <= 0 || static_cast<size_t>(n) >= buffer.size()) return {};
    buffer.resize(static_cast<size_t>(n));
    return buffer;
}

std::string ProgramFolder() {
    {
        std::lock_guard lock(g_mutex);
        if (!g_override.empty()) return g_override;
    }
    // Worked out once, at the first call that finds no override; clearing an override later brings
    // back this same value.
    static const std::string folder = ExecutableFolder();
    return folder;
}

// Trailing slashes go, so "/opt/app//" is kept as "/opt/app", while "/" alone stays because the
// loop stops at one character.
void SetProgramFolder(std::string folder) {
    while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
    std::lock_guard lock(g_mutex);
    g_override = std::move(folder);
}

std::string ProgramPath(std::string_view relative) {
    std::string path = ProgramFolder();
    // The folder may be "/" itself, which already ends in the slash.
    if (path.empty() || path.back() != '/') path += '/';
    path += relative;
    return path;
}

std::optional<std::string> FindPathNoCase(const std::string& path) {
    if (path.empty()) return std::nullopt;
    if (Exists(path)) return path;
    return Resolve("", SplitComponents(path), 0);
}

std::optional<std::vector<std::optional<std::string>>> FindNamesNoCase(
    const std::string& folder, const std::vector<std::string>& names, NameCase nameCase) {
    DIR* dir = opendir(folder.c_str());
    if (!dir) return std::nullopt;
    std::vector<std::optional<std::string>> found(names.size());
    while (const dirent* entry = readdir(dir)) {
        const std::string_view entryName = entry->d_name;
        for (size_t i = 0; i < names.size(); ++i) {
            const bool matches = nameCase == NameCase::Any ? EqualsNoCase(entryName, names[i])
                                                           : EqualsButExtensionCase(entryName, names[i]);
            // An exact match is final for its name, so later entries cannot replace it.
            if (!matches || (found[i] && *found[i] == names[i])) continue;
            // Keeping the smaller name on each further match makes the result independent of the
            // order in which readdir lists the entries.
            if (!found[i] || entryName == names[i] || entryName < *found[i]) found[i] = std::string(entryName);
        }
    }
    closedir(dir);
    return found;
}

std::string WritePathNoCase(const std::string& path) {
    if (auto found = FindPathNoCase(path)) return *found;
    const size_t slash = path.rfind('/');
    if (slash == std::string::npos) return path;
    // Only the folder part is respelled: for a new "/data/CFG/new.ini" beside an existing
    // "/data/cfg" this gives "/data/cfg/new.ini".
    if (auto folder = FindPathNoCase(path.substr(0, slash))) return *folder + path.substr(slash);
    return path;
}

std::string StripExtension(const std::string& path) {
    const size_t slash = path.rfind('/');
    const size_t dot = path.rfind('.');
    // Only the last dot counts, and only after the last slash: "a/b.tar.gz" gives "a/b.tar", while
    // "a.b/c" stays whole.
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return path;
    return path.substr(0, dot);
}

namespace {

// The file found by FindPathNoCase, read by `read` (ReadWholeFile or ReadFileStart).
std::optional<FoundFile> ReadFound(const std::string& path, size_t maxBytes,
                                   std::optional<std::vector<uint8_t>> (*read)(const std::string&, size_t)) {
    std::optional<std::string> found = FindPathNoCase(path);
    if (!found) {
        // The lookup makes several system calls that may leave another errno, so the reason is set
        // here for the caller.
        errno = ENOENT;
        return std::nullopt;
    }
    std::optional<std::vector<uint8_t>> bytes = read(*found, maxBytes);
    if (!bytes) return std::nullopt;
    return FoundFile{std::move(*found), std::move(*bytes)};
}

}  // namespace

std::optional<FoundFile> ReadFoundFile(const std::string& path, size_t maxBytes) {
    return ReadFound(path, maxBytes, &ReadWholeFile);
}

std::optional<FoundFile> ReadFoundFileStart(const std::string& path, size_t maxBytes) {
    return ReadFound(path, maxBytes, &ReadFileStart);
}

std::optional<std::vector<uint8_t>> ReadFileNoCase(const std::string& path, size_t maxBytes) {
    std::optional<FoundFile> file = ReadFoundFile(path, maxBytes);
    if (!file) return std::nullopt;
    return std::move(file->bytes);
}

std::optional<size_t> FileDigestNoCase(const std::string& path, size_t maxBytes) {
    const std::optional<FoundFile> file = ReadFoundFile(path, maxBytes);
    if (!file) return std::nullopt;
    const std::string_view bytes(reinterpret_cast<const char*>(file->bytes.data()), file->bytes.size());
    // std::hash promises equal results only within one run of the program, so a digest is for
    // comparing in memory, not for storing. An empty file still has a digest, unlike a missing
    // one.
    return std::hash<std::string_view>{}(bytes);
}

}  // namespace zt

/*
 * Picks the folder for per-user runtime files and turns names into file names fit for it. The
 * folder from the environment is only checked, never created or changed; when it fails, the
 * fallback is created if missing and checked in turn, and nullopt means both failed. Both checks
 * use lstat, so a symbolic link is judged as a link and refused.
 */
#include "platform/win/user_folders.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <sys/stat.h>
#include <unistd.h>

namespace zt {
namespace {

bool IsOwnDirectory(const struct stat& st) {
    return S_ISDIR(st.st_mode) && st.st_uid == getuid();
}

// XDG_RUNTIME_DIR is the session's own folder; it only has to be closed to others.
bool IsUsableXdgFolder(const char* path) {
    struct stat st {};
    if (path == nullptr || path[0] != '/' || lstat(path, &st) != 0) return false;
    // Only the group and other bits count: 0700 passes, 0750 does not.
    return IsOwnDirectory(st) && (st.st_mode & 077) == 0;
}

}  // namespace

bool EnsurePrivateFolder(const std::string& path) {
    if (path.empty()) return false;
    if (mkdir(path.c_str(), 0700) == 0) {
        // The umask may have taken bits away; a folder we just made is ours to set.
        if (chmod(path.c_str(), 0700) != 0) return false;
    } else if (errno != EEXIST) {
        return false;
    }
    struct stat st {};
    if (lstat(path.c_str(), &st) != 0) return false;
    // The mask takes in the setuid, setgid and sticky bits, so 01700 is refused like 0755.
    return IsOwnDirectory(st) && (st.st_mode & 07777) == 0700;
}

std::optional<std::string> ChooseRuntimeFolder(const char* xdgRuntimeDir, const std::string& fallback) {
    if (IsUsableXdgFolder(xdgRuntimeDir)) return std::string(xdgRuntimeDir);
    if (EnsurePrivateFolder(fallback)) return fallback;
    return std::nullopt;
}

std::optional<std::string> UserRuntimeFolder() {
    return ChooseRuntimeFolder(std::getenv("XDG_RUNTIME_DIR"),
                               "/tmp/zt-runtime-" + std::to_string(getuid()));
}

std::string RuntimeFileName(std::string_view name) {
    std::string out;
    out.reserve(name.size());
    for (size_t i = 0; i < name.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(name[i]);
        const bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                           c == '_' || c == '-' || (c == '.' && i > 0);
        // '%' is escaped too, so different names stay different: "../a" becomes "%2E.%2Fa", and
        // "%" becomes "%25".
        if (plain) {
            out += static_cast<char>(c);
        } else {
            char hex[4];
            std::snprintf(hex, sizeof hex, "%%%02X", c);
            out += hex;
        }
    }
    return out;
}

}  // namespace zt

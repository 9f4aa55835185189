#include "platform/win/named_mutex.h"

#include <cerrno>
#include <fcntl.h>
#include <optional>
#include <string>
#include <sys/file.h>
#include <unistd.h>

#include "platform/win/user_folders.h"

namespace zt {
namespace {

std::optional<std::string> LockPath(std::string_view name) {
    const std::string file = RuntimeFileName(name);
    if (file.empty()) return std::nullopt;
    const auto folder = UserRuntimeFolder();
    if (!folder) return std::nullopt;
    return *folder + "/" + file + ".lock";
}

// Close-on-exec, so a program we start never inherits (and keeps) our lock.
int OpenLockFile(const std::string& path) {
    return open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
}

}  // namespace

NamedMutex::~NamedMutex() { Release(); }

// The lock file is left in place: removing it would let a later process lock a new file
// while a waiting one locks the old, unlinked one.
void NamedMutex::Release() {
    if (fd_ >= 0) close(fd_);
    fd_ = -1;
}

bool NamedMutex::Create(std::string_view name) {
    Release();
    alreadyExists_ = false;
    const auto path = LockPath(name);
    if (!path) return false;
    const int fd = OpenLockFile(*path);
    if (fd < 0) return false;
    if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
        alreadyExists_ = (errno == EWOULDBLOCK);
        close(fd);
        return false;
    }
    fd_ = fd;
    return true;
}

bool NamedMutexExists(std::string_view name) {
    const auto path = LockPath(name);
    if (!path) return false;
    const int fd = open(path->c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0) return false;
    // A shared lock conflicts only with a holder, not with another process looking.
    const bool held = flock(fd, LOCK_SH | LOCK_NB) != 0 && errno == EWOULDBLOCK;
    close(fd);  // drops the shared lock if we got it
    return held;
}

}  // namespace zt

/*
 * Replaces fsync for the process: while a SyncWatch lives, its callback gets the path behind the
 * descriptor before the C library's call is made, and otherwise the call passes to the next fsync
 * in lookup order.
 */
#include "tests/support/sync_watch.h"

#include <dlfcn.h>
#include <unistd.h>

#include <climits>
#include <utility>

namespace zt_test {
namespace {
// Points into the living SyncWatch, so its destructor must clear it.
std::function<void(const std::string&)>* g_seen = nullptr;
}  // namespace

SyncWatch::SyncWatch(std::function<void(const std::string&)> seen) : seen_(std::move(seen)) {
    g_seen = &seen_;
}

SyncWatch::~SyncWatch() { g_seen = nullptr; }

}  // namespace zt_test

// Unwatched, a sync goes on as it would (to eatmydata's when it is loaded).
extern "C" int fsync(int fd) {
    using Fsync = int (*)(int);
    static const Fsync next = reinterpret_cast<Fsync>(dlsym(RTLD_NEXT, "fsync"));
    // Looking in libc's own handle skips a preloaded fsync, which RTLD_NEXT could find.
    static const Fsync real =
        reinterpret_cast<Fsync>(dlsym(dlopen("libc.so.6", RTLD_NOW | RTLD_NOLOAD), "fsync"));
    auto* const seen = zt_test::g_seen;
    if (seen == nullptr) return next(fd);
    char path[PATH_MAX] = {};
    const ssize_t n = readlink(("/proc/self/fd/" + std::to_string(fd)).c_str(), path, sizeof path - 1);
    (*seen)(n > 0 ? std::string(path, static_cast<size_t>(n)) : std::string());
    return real(fd);
}

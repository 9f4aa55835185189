/*
 * Puts a countdown in front of the process's rename, remove and unlink, which then hand the call
 * on to the next definition of the same name. KilledAtFileOp arms the count only in a forked
 * child, so the parent's own file calls pass straight through, and a sync watch steps the same
 * count.
 */
#include "tests/support/file_op_kill.h"

#include <dlfcn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "tests/support/sync_watch.h"

namespace zt_test {
namespace {
// Operations left before the child ends; 0 when no work is being killed.
int g_left = 0;

void Step() {
    // With n = 2 the first rename leaves 1 and proceeds; the second exits before renaming.
    if (g_left > 0 && --g_left == 0) _exit(0);
}

template <typename Fn>
Fn Next(const char* name) {
    return reinterpret_cast<Fn>(dlsym(RTLD_NEXT, name));
}
}  // namespace

bool KilledAtFileOp(int n, const std::function<void()>& work) {
    const pid_t pid = fork();
    if (pid == 0) {
        const SyncWatch watch([](const std::string&) { Step(); });
        g_left = n;
        work();
        _exit(3);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace zt_test

extern "C" int rename(const char* from, const char* to) noexcept {
    static const auto next = zt_test::Next<int (*)(const char*, const char*)>("rename");
    zt_test::Step();
    return next(from, to);
}

extern "C" int remove(const char* path) noexcept {
    static const auto next = zt_test::Next<int (*)(const char*)>("remove");
    zt_test::Step();
    return next(path);
}

extern "C" int unlink(const char* path) noexcept {
    static const auto next = zt_test::Next<int (*)(const char*)>("unlink");
    zt_test::Step();
    return next(path);
}

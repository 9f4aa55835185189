#pragma once
// Runs a piece of work in a forked child, so that it starts from a process's fresh
// memory and its peak resident size is its own; the child sends back what it measured.

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <optional>
#include <type_traits>

namespace bench {

// `work()` in a child; its result (a trivially copyable value), or nullopt when the
// child could not be run or sent nothing. `usage` receives the child's resource use.
template <class Work>
auto RunInChild(Work work, rusage* usage = nullptr) -> std::optional<decltype(work())> {
    using Result = decltype(work());
    static_assert(std::is_trivially_copyable_v<Result>);
    int fds[2];
    if (pipe(fds) != 0) return std::nullopt;
    const pid_t child = fork();
    if (child == 0) {
        close(fds[0]);
        const Result mine = work();
        const ssize_t written = write(fds[1], &mine, sizeof mine);
        _exit(written == static_cast<ssize_t>(sizeof mine) ? 0 : 1);
    }
    close(fds[1]);
    Result result{};
    const ssize_t got = child < 0 ? -1 : read(fds[0], &result, sizeof result);
    close(fds[0]);
    rusage own{};
    int status = 0;
    if (child < 0 || wait4(child, &status, 0, usage != nullptr ? usage : &own) != child ||
        got != static_cast<ssize_t>(sizeof result)) {
        return std::nullopt;
    }
    return result;
}

}  // namespace bench

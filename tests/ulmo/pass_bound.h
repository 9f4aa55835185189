#pragma once
// Test helper: whether a compile ends before its walk turned a bound of passes. The
// compile runs in a child process, where a watcher ends the child once the engine's pass
// counter goes past the bound: a walk that never ends cannot hold up the test.

#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <thread>

namespace zt_test {

// `compile` sets up the fresh engine and runs its compile.
template <class Engine>
bool CompileEndsWithinPasses(int maxPasses, const std::function<void(Engine&)>& compile) {
    enum ChildEnd { kEnded = 0, kTooManyPasses = 3 };
    const pid_t child = fork();
    if (child == 0) {
        Engine e;
        std::thread([&e, maxPasses] {
            // The counter wraps: it is read again until it stands past the bound. A short
            // sleep between looks leaves the core to the compile.
            while (std::atomic_ref<int16_t>(e.m_nConCount).load(std::memory_order_relaxed) <= maxPasses) {
                std::this_thread::sleep_for(std::chrono::microseconds(200));
            }
            _exit(kTooManyPasses);
        }).detach();
        compile(e);
        _exit(kEnded);
    }
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) != child) return false;
    return WIFEXITED(status) && WEXITSTATUS(status) == kEnded;
}

}  // namespace zt_test

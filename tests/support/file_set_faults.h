#pragma once
// Test helpers for saves through zt::FileSetCommit: a call of the commit that fails, and
// a save killed at a call, as a crash or a power loss would leave it.

#include <sys/wait.h>
#include <unistd.h>

#include <functional>

#include "platform/win/file_set.h"

namespace zt_test {

namespace file_set_faults {
inline int calls = 0;
inline int at = 0;
inline int error = 0;

inline int FailAt(zt::FileSetCall) { return ++calls == at ? error : 0; }
inline int ExitAt(zt::FileSetCall) {
    if (++calls == at) _exit(0);
    return 0;
}
}  // namespace file_set_faults

// While it lives, the Nth call of set commits fails with error (counted from its start).
class ScopedFileSetFault {
public:
    ScopedFileSetFault(int n, int error) {
        file_set_faults::calls = 0;
        file_set_faults::at = n;
        file_set_faults::error = error;
        zt::SetFileSetFault(&file_set_faults::FailAt);
    }
    ~ScopedFileSetFault() { zt::SetFileSetFault(nullptr); }
    ScopedFileSetFault(const ScopedFileSetFault&) = delete;
    ScopedFileSetFault& operator=(const ScopedFileSetFault&) = delete;
};

// Runs save in a child process that ends at the Nth call of its set commits, leaving
// the files as they are then. False when the save ran to its end without that call.
inline bool KilledAtCall(int n, const std::function<void()>& save) {
    const pid_t pid = fork();
    if (pid == 0) {
        file_set_faults::calls = 0;
        file_set_faults::at = n;
        zt::SetFileSetFault(&file_set_faults::ExitAt);
        save();
        _exit(3);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace zt_test

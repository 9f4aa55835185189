#pragma once
// Test helper: runs a function in a forked process that reports one ready byte
// (true or false) and then serves until it is killed. Killed on destruction.

#include <csignal>
#include <functional>
#include <sys/wait.h>
#include <unistd.h>

namespace zt_test {

class ChildProcess {
public:
    // `setUp` runs in the child; its result is sent back as the ready byte. Then
    // `serve` runs in the child (or it pauses) until the child is killed.
    ChildProcess(const std::function<bool()>& setUp, const std::function<void()>& serve = {}) {
        int fds[2];
        if (pipe(fds) != 0) return;
        pid_ = fork();
        if (pid_ == 0) {
            close(fds[0]);
            alarm(20);  // never outlive a test run that went wrong
            const char ok = setUp() ? '1' : '0';
            (void)!write(fds[1], &ok, 1);
            if (serve) serve();
            for (;;) pause();
        }
        close(fds[1]);
        char ok = 0;
        ready_ = pid_ > 0 && read(fds[0], &ok, 1) == 1 && ok == '1';
        close(fds[0]);
    }
    ~ChildProcess() { Kill(); }
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    bool Ready() const { return ready_; }
    void Kill() {
        if (pid_ <= 0) return;
        kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
        pid_ = -1;
    }

private:
    pid_t pid_ = -1;
    bool ready_ = false;
};

}  // namespace zt_test

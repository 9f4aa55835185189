/*
 * Spawns a child process and gathers its standard output without blocking, so a test can go on
 * handling its own events between looks. The constructor starts the child, Output and Printed
 * drain the pipe into one growing buffer, and the destructor kills and reaps it.
 */
#pragma once
// Test helper: the program zt_mailbox_peer (built beside the window-test executables),
// started with its arguments, its output read through a pipe. Killed on destruction.

#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace zt_test {

class MailboxPeer {
public:
    explicit MailboxPeer(const std::vector<std::string>& args) {
        const std::string exe =
            (std::filesystem::read_symlink("/proc/self/exe").parent_path() / "zt_mailbox_peer").string();
        int fds[2];
        // On failure pid_ and out_ stay -1, so Started() is false and the destructor does nothing.
        if (pipe2(fds, O_CLOEXEC) != 0) return;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
        std::vector<char*> argv{const_cast<char*>(exe.c_str())};
        for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        if (posix_spawn(&pid_, exe.c_str(), &actions, nullptr, argv.data(), environ) != 0) pid_ = -1;
        posix_spawn_file_actions_destroy(&actions);
        close(fds[1]);
        out_ = fds[0];
        // Without this, read in Output() would block the test while the running child has printed
        // nothing new.
        fcntl(out_, F_SETFL, O_NONBLOCK);
    }
    ~MailboxPeer() {
        if (pid_ > 0) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
        if (out_ >= 0) close(out_);
    }
    bool Started() const { return pid_ > 0; }

    // Everything printed so far.
    const std::string& Output() {
        char buf[256];
        ssize_t n;
        while ((n = read(out_, buf, sizeof buf)) > 0) output_.append(buf, static_cast<size_t>(n));
        return output_;
    }
    // The added newline rejects half-arrived lines and mere prefixes: "sent 0 1" does not match
    // "sent 0 101".
    bool Printed(const std::string& line) { return Output().find(line + "\n") != std::string::npos; }

private:
    pid_t pid_ = -1;
    int out_ = -1;
    std::string output_;
};

}  // namespace zt_test

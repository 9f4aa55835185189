#pragma once
// Test helpers for readers that must never wait on a FIFO: a FIFO whose readers are let
// go, and two names exchanged over and over, so that a reader that looks at a path and
// then opens it may open the other file. A reader that opens what it should not then
// shows by its result, never by hanging the test.

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <string>
#include <thread>
#include <utility>

namespace zt_test {

// A FIFO made at `path`. A thread of its own opens it for writing without waiting and
// closes it again, over and over, so a reader that opened it plainly is let go at once
// and reads an end of file. `swappedWith`: another name the FIFO may be moved to (a
// regular file found there is opened for writing too, which changes nothing in it).
class ReleasedFifo {
public:
    explicit ReleasedFifo(std::string path, std::string swappedWith = {})
        : path_(std::move(path)), other_(std::move(swappedWith)) {
        made_ = mkfifo(path_.c_str(), 0600) == 0;
        if (made_) thread_ = std::thread([this] { Release(); });
    }
    ~ReleasedFifo() {
        stop_ = true;
        if (thread_.joinable()) thread_.join();
    }
    ReleasedFifo(const ReleasedFifo&) = delete;
    ReleasedFifo& operator=(const ReleasedFifo&) = delete;

    bool Made() const { return made_; }

private:
    void Release() {
        while (!stop_) {
            for (const std::string& name : {path_, other_}) {
                if (name.empty()) continue;
                const int fd = open(name.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
                if (fd >= 0) close(fd);
            }
            std::this_thread::yield();
        }
    }

    std::string path_;
    std::string other_;
    bool made_ = false;
    std::atomic<bool> stop_{false};
    std::thread thread_;
};

// Exchanges the files at `a` and `b` (each exchange atomic) on a thread of its own until
// destroyed; how many exchanges were made is counted.
class NameSwapper {
public:
    NameSwapper(std::string a, std::string b) : a_(std::move(a)), b_(std::move(b)) {
        thread_ = std::thread([this] {
            while (!stop_) {
                if (renameat2(AT_FDCWD, a_.c_str(), AT_FDCWD, b_.c_str(), RENAME_EXCHANGE) == 0)
                    ++swaps_;
            }
        });
    }
    ~NameSwapper() {
        stop_ = true;
        thread_.join();
    }
    NameSwapper(const NameSwapper&) = delete;
    NameSwapper& operator=(const NameSwapper&) = delete;

    long Swaps() const { return swaps_; }

private:
    std::string a_, b_;
    std::atomic<bool> stop_{false};
    std::atomic<long> swaps_{0};
    std::thread thread_;
};

}  // namespace zt_test

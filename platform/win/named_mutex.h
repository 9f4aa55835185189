#pragma once
// Single-instance mutexes ("Korvane", "Stovik", ...): an advisory lock on
// <runtime folder>/<name>.lock, held while the object lives. The system drops the lock
// when the process ends in any way, so a crash never leaves the mutex taken.

#include <string_view>

namespace zt {

class NamedMutex {
public:
    NamedMutex() = default;
    ~NamedMutex();
    NamedMutex(const NamedMutex&) = delete;
    NamedMutex& operator=(const NamedMutex&) = delete;

    // True when this object now holds the mutex.
    bool Create(std::string_view name);
    // True when Create found another holder (Win32's ERROR_ALREADY_EXISTS).
    bool AlreadyExists() const { return alreadyExists_; }

private:
    void Release();

    int fd_ = -1;
    bool alreadyExists_ = false;
};

// True when someone holds the named mutex. Only looks; never takes it.
bool NamedMutexExists(std::string_view name);

}  // namespace zt

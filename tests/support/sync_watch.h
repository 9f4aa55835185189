#pragma once
// Test helper: every fsync of the process, reported with the path of what it syncs while
// a SyncWatch lives. An executable that links this has its fsync go through it; the
// suite runs under eatmydata, whose fsync does nothing, so a watched sync is the C
// library's real call.

#include <functional>
#include <string>

namespace zt_test {

class SyncWatch {
public:
    // seen: called with the synced file's or folder's path before each sync.
    explicit SyncWatch(std::function<void(const std::string&)> seen);
    ~SyncWatch();
    SyncWatch(const SyncWatch&) = delete;
    SyncWatch& operator=(const SyncWatch&) = delete;

private:
    std::function<void(const std::string&)> seen_;
};

}  // namespace zt_test

#pragma once
// Test helper: how far this process's resident memory rose at its peak since a start
// point. The kernel's peak (VmHWM) is reset at the start, so what the process held
// before does not hide a rise; a reader that takes a huge file into memory touches its
// pages and shows here, whatever allocator it went through.

#include <cstdint>
#include <fstream>
#include <optional>
#include <string>

namespace zt_test {

class PeakMemory {
public:
    PeakMemory() {
        std::ofstream reset("/proc/self/clear_refs");
        reset << "5" << std::flush;  // sets VmHWM back to the present VmRSS
        if (reset) start_ = StatusKb("VmRSS:");
    }
    // The peak resident size since construction minus the resident size then, in kB;
    // nullopt when the system does not tell or the peak could not be reset.
    std::optional<int64_t> RiseKb() const {
        const std::optional<int64_t> peak = StatusKb("VmHWM:");
        if (!peak || !start_) return std::nullopt;
        return *peak - *start_;
    }

private:
    static std::optional<int64_t> StatusKb(const std::string& key) {
        std::ifstream status("/proc/self/status");
        std::string word;
        while (status >> word) {
            if (word != key) continue;
            int64_t kb = 0;
            if (status >> kb) return kb;
            return std::nullopt;
        }
        return std::nullopt;
    }

    std::optional<int64_t> start_;
};

}  // namespace zt_test

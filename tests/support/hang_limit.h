#pragma once
// How long a test waits for a state it needs before it takes the wait for a hang. A
// test waits for the state itself, never for a time: on a loaded machine a window, a
// program or an answer can take many times as long as alone, and only a hang may fail
// the wait. Checks that something does NOT happen give their own short time.

#include <chrono>

namespace zt_test {

inline constexpr int kHangLimitMs = 60000;
inline constexpr std::chrono::milliseconds kHangLimit{kHangLimitMs};

}  // namespace zt_test

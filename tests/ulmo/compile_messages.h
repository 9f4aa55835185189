#pragma once
// Test helper: what a compile run told its window, in an order that reads in a test.

#include <cstdint>
#include <utility>
#include <vector>

#include "platform/win/messages.h"
#include "ulmo/model/status_codes.h"

namespace ulmo_test {

// Every message as (kind, value): status messages by their code, the line counts as
// +109 / +110 with their count in the value.
inline std::vector<std::pair<int32_t, int32_t>> CompileMessages(const zt::MessageRecorder& recorder) {
    std::vector<std::pair<int32_t, int32_t>> out;
    for (const auto& m : recorder.sent) {
        if (m.msg == ZT_MSG_STATUS) {
            out.emplace_back(static_cast<int32_t>(m.wParam), static_cast<int32_t>(m.lParam));
        } else {
            out.emplace_back(static_cast<int32_t>(m.msg - zt::WM_USER), static_cast<int32_t>(m.lParam));
        }
    }
    return out;
}

}  // namespace ulmo_test

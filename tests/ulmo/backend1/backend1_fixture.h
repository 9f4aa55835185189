#pragma once
// Test helper: a back end 1 object over a small design, with the standard action-step
// table, a recorder as the output window and no pause after warnings.

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstring>
#include <optional>
#include <vector>

#include "platform/win/messages.h"
#include "tests/support/act_step_tables.h"
#include "tests/support/no_warning_pause.h"
#include "tests/ulmo/model/test_pattern.h"
#include "ulmo/backend1/ccompile1.h"
#include "ulmo/model/zt_opt.h"
#include "ulmo/quor/compile_session.h"

namespace zt_test {

class Backend1Fixture : public ::testing::Test {
protected:
    explicit Backend1Fixture(int width = 20, int rows = 4)
        : scope_(StandardActStep()), pattern(width, rows) {
        engine.m_nWidth = static_cast<int16_t>(width);
        engine.m_nHeight = static_cast<int16_t>(rows);
        engine.m_nSysCams = 1;
        engine.m_nMacType = 0;
        Attach();
    }

    // The run source as Execute sets it, with zeroed loop records; for tests that call
    // a row kind directly.
    void Attach() {
        for (int p = 0; p < 3; ++p) engine.m_pPlane[p] = pattern.Plane(p);
        engine.m_pOptRows = pattern.Opt();
        engine.m_nOptLen = ZT_OPT::kSize;
        engine.m_nRows = pattern.Rows();
        engine.m_pLoopCount.assign(static_cast<size_t>(pattern.Width()), tagKNITINFO{});
        engine.m_pLoopOrigin.assign(static_cast<size_t>(pattern.Width()), tagKNITINFO{});
        engine.m_pTranMask.assign(static_cast<size_t>(pattern.Width()), 0);
    }

    // Replaces the standard record of one code: bed, steps 1-3, end bed.
    static void Record(uint8_t code, std::array<uint8_t, 5> bytes) {
        std::memcpy(CCPL::m_bActStep[code], bytes.data(), 5);
    }

    // The status codes (WM_USER+103) sent so far, in order.
    std::vector<int32_t> Statuses() const {
        std::vector<int32_t> codes;
        for (const auto& m : recorder.sent) {
            if (m.msg == zt::WM_USER + 103) codes.push_back(static_cast<int32_t>(m.wParam));
        }
        return codes;
    }

    // The value of the first status `code` sent; nothing when none was.
    std::optional<int32_t> StatusValue(int32_t code) const {
        for (const auto& m : recorder.sent) {
            if (m.msg == zt::WM_USER + 103 && static_cast<int32_t>(m.wParam) == code)
                return static_cast<int32_t>(m.lParam);
        }
        return std::nullopt;
    }

    NoWarningPause noPause_;
    ScopedActStep scope_;
    TestPattern pattern;
    CCompile1 engine;
    zt::MessageRecorder recorder;
    CCompileSession session_{&recorder};
};

}  // namespace zt_test

#pragma once
// Test helper: designs whose rows tell themselves apart, for the rebuilds that lay
// out generated rows in place of source rows, and the progress a rebuild sends.

#include <cstdint>
#include <vector>

#include "platform/win/messages.h"
#include "tests/ulmo/model/test_pattern.h"
#include "ulmo/model/ccpl.h"
#include "ulmo/model/status_codes.h"
#include "ulmo/model/zt_opt.h"
#include "ulmo/smart/splice_rows.h"

namespace zt_test {

// types.size() design rows of width needles on a canvas: plane p holds 10 * (p + 1) + r
// at needle 1, the record its source row r + 1, knit type types[r], density 33 and
// clamp bytes 75-77 = 5, 6, 7; the last row ends the design.
inline TestPattern RebuildDesign(int width, const std::vector<uint8_t>& types, int canvas) {
    TestPattern p(width, canvas);
    for (size_t r = 0; r < types.size(); ++r) {
        const int row = static_cast<int>(r);
        for (int plane = 0; plane < 3; ++plane) p.Row(plane, row)[0] = static_cast<uint8_t>(10 * (plane + 1) + row);
        uint8_t* rec = p.OptRow(row);
        ulmo::SetOptSrcLine(rec, static_cast<uint16_t>(row + 1));
        rec[ZT_OPT::kKnitType] = types[r];
        rec[ZT_OPT::kKnitDumu] = 33;
        rec[ZT_OPT::kClampClose] = 5;
        rec[ZT_OPT::kClampOpen] = 6;
        rec[ZT_OPT::kCutter] = 7;
    }
    p.OptRow(static_cast<int>(types.size()) - 1)[ZT_OPT::kEndMark] = 1;
    return p;
}

inline SmartDesign DesignOf(TestPattern& p) { return {p.Planes(), p.Width(), p.Rows(), p.Opt()}; }

inline int Height(TestPattern& p) { return CCPL::GetHeight(p.Opt(), ZT_OPT::kSize, p.Rows()); }

inline uint8_t Byte(TestPattern& p, int r, int b) { return p.OptRow(r)[b]; }

// The values of the progress messages (-134) that rebuild sends, and its result.
template <class Rebuild>
std::vector<int64_t> ProgressOf(Rebuild rebuild, int& result) {
    zt::MessageRecorder recorder;
    zt::MessageTarget* const saved = CCPL::m_hOutputWnd;
    CCPL::m_hOutputWnd = &recorder;
    result = rebuild();
    CCPL::m_hOutputWnd = saved;
    std::vector<int64_t> progress;
    for (const auto& m : recorder.sent) {
        if (static_cast<int32_t>(m.wParam) == ZT_ST_PROGRESS) progress.push_back(static_cast<int64_t>(m.lParam));
    }
    return progress;
}

}  // namespace zt_test

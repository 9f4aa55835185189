#pragma once
// Test helper: one partial-jacquard row of hand-built carrier colours, its sections and
// the smart context around it, expanded by the row worker.

#include <cstdint>
#include <vector>

#include "tests/ulmo/model/test_pattern.h"
#include "tests/ulmo/smart/ins_row_codes.h"
#include "ulmo/model/ccpl.h"
#include "ulmo/model/gauze_info.h"
#include "ulmo/model/zt_opt.h"
#include "ulmo/smart/part_tflw_pass.h"

namespace tflw_test {

using smart_test::Codes;
using smart_test::CodesOf;
using smart_test::Fill;
using Sects = std::vector<tagSUOGU>;

constexpr int kWidth = 24;
constexpr int kCanvas = 8;
constexpr int kRow = 2;  // 1-based row the worker expands

inline tagSUOGU Sect(int carrier, int first, int last, int flag = 0) {
    return tagSUOGU{static_cast<uint8_t>(160 + carrier), static_cast<int16_t>(first),
                    static_cast<int16_t>(last), static_cast<uint8_t>(flag)};
}

// One partial-jacquard row (0-based plane row kRow - 1) of carrier colours, its
// sections and the smart context around it.
struct PassRow {
    zt_test::TestPattern p{kWidth, kCanvas};
    SmartContext s;
    std::vector<tagGAUZEINFO> plans = std::vector<tagGAUZEINFO>(kCanvas);
    Sects prev, sects, next;
    int flag = 1;

    uint8_t savedY = CCPL::m_nYintaSafe;

    PassRow() {
        CCPL::m_nYintaSafe = 10;
        s.m_pGauzeInfo = plans.data();
        s.m_nBackPhase[0] = s.m_nBackPhase[1] = 1;
        s.m_nSmartSystem = 2;
    }
    ~PassRow() { CCPL::m_nYintaSafe = savedY; }
    PassRow(const PassRow&) = delete;
    PassRow& operator=(const PassRow&) = delete;
    // Carrier k's section: its front colour on the plane row, a section of the row
    // and, unless told otherwise, the same section in the next row.
    void Add(int k, int first, int last, bool nextToo = true) {
        for (int n = first; n <= last; ++n) p.Row(0, kRow - 1)[n - 1] = static_cast<uint8_t>(160 + k);
        sects.push_back(Sect(k, first, last));
        if (nextToo) next.push_back(Sect(k, first, last));
    }
    void Stand(int k, int side, int pos, bool active = true) {
        s.m_nGauzeDrt[k - 1] = static_cast<uint8_t>(side);
        s.m_nGauzePos[k - 1] = static_cast<int16_t>(pos);
        if (active) s.m_wInMask |= CCPL::GetMaskFromGauze(k);
    }
    const InsRowList& Run(int rowDirection) {
        s.m_nPassDrt = static_cast<uint8_t>(rowDirection);
        BuildPartTflwPasses(s, p.Planes(), kWidth, kCanvas, p.Opt(), ZT_OPT::kSize, kRow, flag, prev,
                            sects, next);
        return s.m_pInsRows[kRow - 1];
    }
};

}  // namespace tflw_test

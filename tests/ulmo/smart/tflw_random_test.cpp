// Random small normal jacquard runs through the expansion: it never touches a row below
// the run's entry row, gives only the results it may give, keeps the canvas's last row
// free and leaves no per-run list behind. It needs nothing of the back end.

#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <vector>

#include "tests/ulmo/model/test_pattern.h"
#include "tests/ulmo/smart/random_design.h"
#include "ulmo/model/ccpl.h"
#include "ulmo/model/status_codes.h"
#include "ulmo/model/zt_opt.h"
#include "ulmo/smart/tflw_expand.h"

namespace zt_test {
namespace tflw_random_test {

// Rows first..last of p become a run of knit types 59 and 60: one to six carriers in
// stretches of their front, back or both-bed colours, now and then a transfer, colour
// 70, a gap of empty needles, a bind-off run at an edge, a neck span or module code.
void RandomRun(Rng& rng, TestPattern& p, int first, int last) {
    const int width = p.Width();
    const int carriers = rng.In(1, 6);
    for (int r = first; r <= last; ++r) {
        uint8_t* row = p.Row(0, r);
        const uint8_t bases[] = {160, 160, 160, 140, 120};
        RandomCarrierStretches(rng, row, width, carriers, bases, 0);
        if (rng.Chance(15)) row[rng.In(0, width - 1)] = static_cast<uint8_t>(rng.Chance(50) ? 61 : 72);
        if (rng.Chance(15)) row[rng.In(0, width - 1)] = 70;
        if (rng.Chance(25)) {
            const int from = rng.In(0, width - 1);
            for (int n = from; n < std::min(width, from + rng.In(4, 8)); ++n) row[n] = rng.Chance(90) ? 0 : 70;
        }
        if (rng.Chance(8)) {
            for (int n = 0; n < std::min(width, rng.In(1, 5)); ++n) row[n] = kTrocar;
        }
        if (rng.Chance(10)) {
            const int from = rng.In(0, width - 1);
            for (int n = from; n < std::min(width, from + rng.In(1, 6)); ++n) row[n] = kNeck;
        }
        if (rng.Chance(5)) row[rng.In(0, width - 1)] = static_cast<uint8_t>(rng.In(200, 220));
        uint8_t* rec = p.OptRow(r);
        rec[ZT_OPT::kKnitType] = static_cast<uint8_t>(rng.Chance(50) ? 59 : 60);
        rec[ZT_OPT::kStyle] = static_cast<uint8_t>(rng.In(0, 17));
        rec[ZT_OPT::kKnitDumu] = static_cast<uint8_t>(rng.Chance(30) ? rng.In(131, 198) : rng.In(0, 40));
        rec[ZT_OPT::kWideGauze1] = static_cast<uint8_t>(rng.Chance(25) ? rng.In(0, 17) : 0);
        rec[ZT_OPT::kWideGauze2] = static_cast<uint8_t>(rng.Chance(25) ? rng.In(0, 17) : 0);
        rec[ZT_OPT::kYarnOut1] = static_cast<uint8_t>(rng.Chance(15) ? rng.In(0, 18) : 0);
    }
}

TEST(TflwRandom, TheExpansionKeepsTheRowsBelowAndGivesItsStatuses) {
    Rng rng{std::mt19937(59)};
    uint8_t pairs[16];
    std::memcpy(pairs, CCPL::m_nGauzePair, sizeof pairs);
    const uint8_t laika = CCPL::m_nLaikaMode, shoe = CCPL::m_bShoe;
    for (int design = 0; design < 400; ++design) {
        SCOPED_TRACE(design);
        for (uint8_t& pair : CCPL::m_nGauzePair) pair = static_cast<uint8_t>(rng.Chance(20) ? rng.In(0, 17) : 0);
        CCPL::m_nLaikaMode = static_cast<uint8_t>(rng.In(0, 2));
        CCPL::m_bShoe = static_cast<uint8_t>(rng.Chance(20) ? 1 : 0);
        const int width = rng.In(4, 32);
        const int height = rng.In(3, 8);
        const int canvas = height + rng.In(0, 60);
        TestPattern p(width, canvas);
        RandomRows(rng, p, height);
        // The run's first row, 0-based; the run may reach the design's last row.
        const int first = rng.In(1, height - 2);
        RandomRun(rng, p, first, rng.In(first, height - 1));
        if (rng.Chance(20)) p.OptRow(first - 1)[131] = 1;
        p.OptRow(height - 1)[ZT_OPT::kEndMark] = 1;
        uint8_t sides[16];
        for (uint8_t& s : sides) s = static_cast<uint8_t>(rng.In(0, 1));
        SmartContext s;
        const std::vector<uint8_t> below = RowsBelow(p, first - 1);
        const int r = ExpandSmartTflw(s, p.Planes(), width, canvas, p.Opt(), first + 1, height, sides);
        EXPECT_TRUE(r == 0 || r == -110 || r == -122 || r == ZT_ST_GAUZE_POS_ERROR || r == ZT_ST_KNIT_TYPE_ERROR)
            << r;
        EXPECT_EQ(RowsBelow(p, first - 1), below);
        if (r == 0) {
            const int after = CCPL::GetHeight(p.Opt(), ZT_OPT::kSize, canvas);
            EXPECT_GE(after, 1);
            EXPECT_LT(after, canvas);
            for (int q = 0; q < after; ++q) {
                const uint8_t type = p.OptRow(q)[ZT_OPT::kKnitType];
                EXPECT_TRUE(type != 59 && type != 60) << q;
            }
        }
        EXPECT_TRUE(s.m_pInsRows.empty());
        EXPECT_TRUE(s.m_pTrocarRecs.empty());
        EXPECT_TRUE(s.m_pNeedleMask.empty());
    }
    std::memcpy(CCPL::m_nGauzePair, pairs, sizeof pairs);
    CCPL::m_nLaikaMode = laika;
    CCPL::m_bShoe = shoe;
}

}  // namespace tflw_random_test
}  // namespace zt_test

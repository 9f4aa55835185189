// Random small designs with neck markers, bind-off runs and bind-off knit types: the
// neck opening and the bind-off never touch a row below the row they run at, and every
// result is one they may give. It needs nothing of the back end, so a small build
// under the address and undefined-behaviour sanitizers runs it as well.

#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "tests/ulmo/model/test_pattern.h"
#include "tests/ulmo/smart/random_design.h"
#include "ulmo/engine/engine_records.h"
#include "ulmo/model/ccpl.h"
#include "ulmo/model/row_stride.h"
#include "ulmo/model/zt_opt.h"
#include "ulmo/smart/auto_neck.h"
#include "ulmo/smart/auto_trocar.h"
#include "ulmo/smart/neck_marker.h"

namespace zt_test {
namespace smart_random_test {

TEST(SmartRandom, SystemsKeepTheRowsBelowAndGiveTheirStatuses) {
    Rng rng{std::mt19937(38)};
    for (int design = 0; design < 300; ++design) {
        SCOPED_TRACE(design);
        const int width = rng.In(4, 24);
        int height = rng.In(1, 6);
        const int canvas = height + rng.In(0, 40);
        TestPattern p(width, canvas);
        RandomRows(rng, p, height);
        p.OptRow(height - 1)[ZT_OPT::kEndMark] = 1;
        uint8_t sides[16];
        for (uint8_t& s : sides) s = static_cast<uint8_t>(rng.In(0, 1));
        std::vector<tagKNITINFO> loops(static_cast<size_t>(width), tagKNITINFO{});
        for (tagKNITINFO& k : loops) k.bBack = static_cast<uint8_t>(rng.In(0, 1));
        SmartContext s;
        s.m_bYarnLock = static_cast<uint8_t>(rng.In(0, 1));
        uint8_t* planes[3] = {p.Plane(0), p.Plane(1), p.Plane(2)};
        bool stopped = false;
        for (int i = 0; i < height && !stopped; ++i) {
            const auto rowCodes = [&] { return p.Row(0, i); };
            if (FindNeckMarker(s, rowCodes(), width)) {
                const std::vector<uint8_t> below = RowsBelow(p, i);
                const int r = ExpandSmartNeck(s, planes, width, canvas, p.Opt(), height, i, sides, loops.data());
                EXPECT_TRUE(r == 0 || r == -110) << r;
                EXPECT_EQ(RowsBelow(p, i), below) << "neck at row " << i;
                height = CCPL::GetHeight(p.Opt(), ZT_OPT::kSize, canvas) ;
                ASSERT_GT(height, i);
                ASSERT_LE(height, canvas);
            }
            if (CCPL::HasTrocarColor(rowCodes(), 1, width)) {
                const std::vector<uint8_t> below = RowsBelow(p, i);
                const int r = ExpandSmartTrocar(s, planes, width, canvas, p.Opt(), height, i, sides,
                                                loops.data(), rng.In(0, 3));
                EXPECT_TRUE(r == 0 || r == -110 || r == kTrocarRunMidRow || r == kTrocarNoGauze) << r;
                EXPECT_EQ(RowsBelow(p, i), below) << "bind-off at row " << i;
                stopped = r == kTrocarRunMidRow || r == kTrocarNoGauze;
                height = CCPL::GetHeight(p.Opt(), ZT_OPT::kSize, canvas);
                ASSERT_GT(height, i);
                ASSERT_LE(height, canvas);
            }
            EXPECT_TRUE(s.m_pInsRows.empty());
        }
    }
}

}  // namespace smart_random_test
}  // namespace zt_test

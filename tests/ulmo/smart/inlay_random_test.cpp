// Random small inlay designs through the inlay expansion: it never touches a row below
// the area's first row, gives only the results it may give, keeps the canvas's last
// row free and leaves no per-run list behind. It needs nothing of the back end, so the
// sanitizer build runs it as well.

#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "tests/ulmo/model/test_pattern.h"
#include "tests/ulmo/smart/random_design.h"
#include "ulmo/model/ccpl.h"
#include "ulmo/model/row_stride.h"
#include "ulmo/model/status_codes.h"
#include "ulmo/model/zt_opt.h"
#include "ulmo/smart/inlay_expand.h"

namespace zt_test {
namespace inlay_random_test {

// Rows first..last of p become inlay rows: two to four carriers in runs of their
// front, back or high-start colours, now and then a transfer code, a bind-off run at
// the left edge or a neck span.
void RandomArea(Rng& rng, TestPattern& p, int first, int last) {
    const int width = p.Width();
    const int carriers = rng.In(2, 4);
    for (int r = first; r <= last; ++r) {
        uint8_t* row = p.Row(0, r);
        const uint8_t bases[] = {160, 160, 140, 240};
        RandomCarrierStretches(rng, row, width, carriers, bases, 20);
        if (rng.Chance(10)) row[rng.In(0, width - 1)] = 61;
        if (rng.Chance(10)) row[rng.In(0, width - 1)] = 0;
        if (rng.Chance(8)) {
            for (int n = 0; n < std::min(width, rng.In(1, 5)); ++n) row[n] = kTrocar;
        }
        if (rng.Chance(8)) row[rng.In(0, width - 1)] = kNeck;
        p.OptRow(r)[ZT_OPT::kKnitType] = 40;
        p.OptRow(r)[ZT_OPT::kNoLink] = static_cast<uint8_t>(rng.Chance(20) ? 1 : 0);
    }
}

TEST(InlayRandom, TheExpansionKeepsTheRowsBelowAndGivesItsStatuses) {
    Rng rng{std::mt19937(42)};
    for (int design = 0; design < 300; ++design) {
        SCOPED_TRACE(design);
        const int width = rng.In(4, 24);
        const int height = rng.In(2, 8);
        const int canvas = height + rng.In(0, 60);
        TestPattern p(width, canvas);
        RandomRows(rng, p, height);
        const int first = rng.In(0, height - 1);
        RandomArea(rng, p, first, rng.In(first, height - 1));
        if (rng.Chance(20)) p.OptRow(rng.In(0, height - 1))[ZT_OPT::kKnitType] = 1;
        p.OptRow(height - 1)[ZT_OPT::kEndMark] = 1;
        uint8_t sides[16];
        for (uint8_t& s : sides) s = static_cast<uint8_t>(rng.In(0, 1));
        SmartContext s;
        const std::vector<uint8_t> below = RowsBelow(p, first);
        const int r = ExpandSmartInlay(s, p.Planes(), width, canvas, p.Opt(), sides);
        EXPECT_TRUE(r == 0 || r == -110 || r == ZT_ST_GAUZE_POS_ERROR || r == ZT_ST_KNIT_TYPE_ERROR) << r;
        EXPECT_EQ(RowsBelow(p, first), below);
        if (r == 0) {
            const int after = CCPL::GetHeight(p.Opt(), ZT_OPT::kSize, canvas);
            EXPECT_GE(after, 1);
            EXPECT_LT(after, canvas);
        }
        EXPECT_TRUE(s.m_pInsRows.empty());
        EXPECT_TRUE(s.m_pDropRows.empty());
        EXPECT_TRUE(s.m_pMarkRows.empty());
    }
}

}  // namespace inlay_random_test
}  // namespace zt_test

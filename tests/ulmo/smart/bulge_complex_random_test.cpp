// Random small designs through the air-layer bulge and the complex-row split: neither
// touches a row below the run's first row, each gives only the results it may give,
// keeps the canvas's last row free and leaves no per-run list behind. Neither needs the
// back end, so the sanitizer build runs them as well.

#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <vector>

#include "tests/ulmo/model/test_pattern.h"
#include "tests/ulmo/smart/random_design.h"
#include "ulmo/model/ccpl.h"
#include "ulmo/model/status_codes.h"
#include "ulmo/model/zt_opt.h"
#include "ulmo/smart/air_bulge.h"
#include "ulmo/smart/complex_split.h"

namespace zt_test {
namespace bulge_complex_random_test {

// Rows first..last of p become bulge rows: one to four carriers in runs of their front,
// back, both-bed and mixed colours, now and then a plain stitch, an empty needle, a
// back pass carrier (byte 56) or a tuck pass carrier (byte 67).
void RandomBulgeRows(Rng& rng, TestPattern& p, int first, int last) {
    const int width = p.Width();
    const int carriers = rng.In(1, 4);
    for (int r = first; r <= last; ++r) {
        uint8_t* row = p.Row(0, r);
        const uint8_t bases[] = {160, 160, 160, 140, 240, 120};
        RandomCarrierStretches(rng, row, width, carriers, bases, 5);
        if (rng.Chance(10)) row[rng.In(0, width - 1)] = 0;
        uint8_t* rec = p.OptRow(r);
        rec[ZT_OPT::kKnitType] = 76;
        rec[ZT_OPT::kStyle] = static_cast<uint8_t>(rng.In(0, 5));
        rec[ZT_OPT::kYarnGroup] = static_cast<uint8_t>(rng.Chance(20) ? rng.In(1, 6) : 0);
        rec[ZT_OPT::kWideGauze1] = static_cast<uint8_t>(rng.Chance(20) ? rng.In(1, 6) : 0);
    }
}

// Rows first..last of p become complex rows: plane 1 in stretches of plain (1) and
// jacquard (59) areas, now and then another code or a gap, plane 0 in runs of one to
// four carriers' colours with a transfer code here and there.
void RandomComplexRows(Rng& rng, TestPattern& p, int first, int last) {
    const int width = p.Width();
    const int carriers = rng.In(1, 4);
    for (int r = first; r <= last; ++r) {
        uint8_t* row = p.Row(0, r);
        const uint8_t bases[] = {160, 160, 140};
        RandomCarrierStretches(rng, row, width, carriers, bases, 5);
        if (rng.Chance(15)) row[rng.In(0, width - 1)] = 61;
        uint8_t* structure = p.Row(1, r);
        for (int n = 0; n < width;) {
            const int pick = rng.In(0, 99);
            const uint8_t code = pick < 50 ? 1 : pick < 95 ? 59 : pick < 98 ? 0 : 5;
            for (int end = std::min(width, n + rng.In(1, 8)); n < end; ++n) structure[n] = code;
        }
        p.OptRow(r)[ZT_OPT::kKnitType] = 77;
    }
}

using Expand = std::function<int(SmartContext&, TestPattern&, int canvas, int first, int height)>;
using Paint = std::function<void(Rng&, TestPattern&, int first, int last)>;

void ExpectSoundRuns(uint32_t seed, const Paint& paint, const Expand& expand) {
    Rng rng{std::mt19937(seed)};
    for (int design = 0; design < 300; ++design) {
        SCOPED_TRACE(design);
        const int width = rng.In(4, 24);
        const int height = rng.In(2, 8);
        const int canvas = height + rng.In(0, 60);
        TestPattern p(width, canvas);
        RandomRows(rng, p, height);
        const int first = rng.In(0, height - 1);
        paint(rng, p, first, rng.In(first, height - 1));
        p.OptRow(height - 1)[ZT_OPT::kEndMark] = 1;
        SmartContext s;
        uint8_t sides[16];
        int16_t positions[16];
        for (int c = 0; c < 16; ++c) {
            sides[c] = static_cast<uint8_t>(rng.In(0, 1));
            positions[c] = static_cast<int16_t>(rng.In(0, width + 1));
        }
        SetSmartGauzeDrt(s, sides);
        SetSmartGauzePos(s, positions);
        s.m_bYarnLock = static_cast<uint8_t>(rng.In(0, 1));
        const std::vector<uint8_t> below = RowsBelow(p, first);
        const int r = expand(s, p, canvas, first + 1, height);
        EXPECT_TRUE(r == 0 || r == -110 || r == ZT_ST_KNIT_TYPE_ERROR) << r;
        EXPECT_EQ(RowsBelow(p, first), below);
        if (r == 0) {
            const int after = CCPL::GetHeight(p.Opt(), ZT_OPT::kSize, canvas);
            EXPECT_GE(after, 1);
            EXPECT_LT(after, canvas);
        }
        EXPECT_TRUE(s.m_pInsRows.empty());
        EXPECT_TRUE(s.m_pGauzeRows.empty());
        EXPECT_TRUE(s.m_pMarkRows.empty());
    }
}

TEST(BulgeComplexRandom, TheBulgeKeepsTheRowsBelowAndGivesItsStatuses) {
    ExpectSoundRuns(7, RandomBulgeRows, [](SmartContext& s, TestPattern& p, int canvas, int first, int height) {
        return ExpandSmartAirBulge(s, p.Planes(), p.Width(), canvas, p.Opt(), first, height);
    });
}

TEST(BulgeComplexRandom, TheSplitKeepsTheRowsBelowAndGivesItsStatuses) {
    ExpectSoundRuns(11, RandomComplexRows, [](SmartContext& s, TestPattern& p, int canvas, int first, int height) {
        return SplitComplexRows(s, p.Planes(), p.Width(), canvas, p.Opt(), first, height);
    });
}

}  // namespace bulge_complex_random_test
}  // namespace zt_test

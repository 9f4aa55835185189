// Inlay areas through a whole compile of back end 2.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "tests/ulmo/backend2/walks_fixture.h"

namespace zt_test {
namespace inlay_run_test {

constexpr int32_t kInlaySystem = static_cast<int32_t>(0x80000002u);
constexpr int kRows = 4;
constexpr uint8_t kToFront = 110;

class InlayRun : public Backend2Walks {
protected:
    // Row 0 knits the back bed, rows 1 and 2 are an inlay area of knit type `type`
    // (carrier 1 on needles 1-10, carrier 2 on 11-20), row 3 knits the front.
    static TestPattern Inlaid(int canvas, uint8_t type) {
        TestPattern p(kWidth, canvas);
        Plain(p, kRows, 0);
        Fill(p, 0, 0, kWidth - 1, kBack);
        for (int r = 1; r <= 2; ++r) {
            Fill(p, r, 0, 9, 161);
            Fill(p, r, 10, kWidth - 1, 162);
            p.OptRow(r)[ZT_OPT::kKnitType] = type;
        }
        return p;
    }
};

TEST_F(InlayRun, AnAreaIsAnnouncedExpandedAndPasses) {
    TestPattern p = Inlaid(40, 40);
    const std::vector<uint8_t> row0 = p.GetRow(0, 0);
    const Compiled c = Compile(p, kRows, 2);
    ASSERT_EQ(c.result & 1u, 1u) << Told(c);
    EXPECT_TRUE(Sent(c, ZT_ST_SMART_START, kInlaySystem));
    EXPECT_TRUE(Sent(c, ZT_ST_SMART_END, kInlaySystem));
    EXPECT_EQ(c.messages.back(), std::make_pair(ZT_ST_PASSED, 0));
    // The row below the area is untouched; the loops it leaves on the back move to
    // the front in a row of their own before the area's first row.
    EXPECT_EQ(p.GetRow(0, 0), row0);
    EXPECT_EQ(p.GetRow(0, 1), std::vector<uint8_t>(kWidth, kToFront));
    for (int r = 0; r < p.Rows(); ++r) EXPECT_NE(p.OptRow(r)[ZT_OPT::kKnitType], 40) << r;
}

TEST_F(InlayRun, HangingThreadRowsCompileAsAutomaticInlay) {
    TestPattern automatic = Inlaid(40, 40);
    TestPattern hanging = Inlaid(40, 50);
    const Compiled a = Compile(automatic, kRows, 2);
    const Compiled h = Compile(hanging, kRows, 2);
    ASSERT_EQ(a.result & 1u, 1u) << Told(a);
    ASSERT_EQ(h.result & 1u, 1u) << Told(h);
    EXPECT_EQ(h.dat, a.dat);
    EXPECT_EQ(h.con, a.con);
    for (int r = 0; r < automatic.Rows(); ++r) EXPECT_EQ(hanging.GetRow(0, r), automatic.GetRow(0, r)) << r;
}

TEST_F(InlayRun, AnAreaThatDoesNotFitTheCanvasStopsTheCompile) {
    TestPattern p = Inlaid(kRows + 2, 40);
    const Compiled c = Compile(p, kRows, 2);
    EXPECT_EQ(c.result & 1u, 0u);
    ASSERT_GE(c.messages.size(), 2u) << Told(c);
    EXPECT_EQ(c.messages[c.messages.size() - 2], std::make_pair(ZT_ST_BEYOND_HEIGHT, 0)) << Told(c);
    EXPECT_EQ(c.messages.back(), std::make_pair(ZT_ST_STOPPED, 0));
    EXPECT_FALSE(Sent(c, ZT_ST_SMART_END, kInlaySystem));
    EXPECT_FALSE(c.filesLeft);
}

// Rows 1 to rows - 1 become an inlay area: the carriers share the row in equal
// sections, in the given order or, with `cross`, in reverse order on odd rows.
void Area(TestPattern& p, int rows, const std::vector<uint8_t>& carriers, bool cross = false) {
    const int k = static_cast<int>(carriers.size());
    for (int r = 1; r < rows; ++r) {
        for (int s = 0; s < k; ++s) {
            const uint8_t c = carriers[static_cast<size_t>(cross && r % 2 == 1 ? k - 1 - s : s)];
            Fill(p, r, s * kWidth / k, (s + 1) * kWidth / k - 1, static_cast<uint8_t>(160 + c));
        }
        p.OptRow(r)[ZT_OPT::kKnitType] = 40;
    }
}

TEST_F(InlayRun, WalksAgreeOverInlayAreas) {
    canvas_ = 60;
    const Design designs[] = {
        {"two carriers", [](TestPattern& p, int rows) { Area(p, rows, {1, 2}); }},
        {"three carriers", [](TestPattern& p, int rows) { Area(p, rows, {1, 2, 3}); }},
        {"four carriers", [](TestPattern& p, int rows) { Area(p, rows, {4, 1, 3, 2}); }},
        {"crossing", [](TestPattern& p, int rows) { Area(p, rows, {1, 2, 3}, true); }},
        {"high start", [](TestPattern& p, int rows) {
             Area(p, rows, {1, 2});
             p.Row(0, rows - 1)[kWidth / 2] = 242;
         }},
        {"neck", [](TestPattern& p, int rows) {
             Area(p, rows, {1, 2});
             Fill(p, rows - 1, 8, 11, 159);
         }},
        {"bind-off", [](TestPattern& p, int rows) {
             Area(p, rows, {1, 2});
             Fill(p, rows - 1, 0, 4, 158);
         }},
    };
    ExpectWalksAgree(designs, {0});
}

}  // namespace inlay_run_test
}  // namespace zt_test

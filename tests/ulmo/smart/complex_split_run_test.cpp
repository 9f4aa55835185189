// Complex rows through a whole compile of back end 2.

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "tests/ulmo/backend2/walks_fixture.h"
#include "ulmo/model/ccpl.h"

namespace zt_test {
namespace complex_split_run_test {

constexpr int32_t kComplexSystem = static_cast<int32_t>(0x80000007u);
using ZtKnit::kComplex;
constexpr uint8_t kPlainSect = 1;
constexpr uint8_t kTflwSect = 59;

int Height(TestPattern& p) { return CCPL::GetHeight(p.Opt(), ZT_OPT::kSize, p.Rows()); }

// Row r becomes a complex row: carrier `left` on needles 1-10 and `right` on 11-20
// (0-based from..to below), each half a section of the structure code.
void Complex(TestPattern& p, int r, uint8_t left, uint8_t right, uint8_t sect = kPlainSect) {
    Fill(p, r, 0, 9, static_cast<uint8_t>(160 + left));
    Fill(p, r, 10, kWidth - 1, static_cast<uint8_t>(160 + right));
    for (int n = 0; n < kWidth; ++n) p.Row(1, r)[n] = n == 10 ? 0 : sect;
    p.Row(0, r)[10] = 0;  // the needle between the sections stays empty
    p.OptRow(r)[ZT_OPT::kKnitType] = kComplex;
    p.OptRow(r)[ZT_OPT::kGauze1] = 0;
}

class ComplexRun : public Backend2Walks {};

TEST_F(ComplexRun, ARunIsAnnouncedSplitAndPasses) {
    TestPattern p(kWidth, 40);
    Plain(p, 4, 0);
    Complex(p, 1, 2, 3);
    Complex(p, 2, 2, 3);
    const std::vector<uint8_t> row0 = p.GetRow(0, 0), row3 = p.GetRow(0, 3);
    const Compiled c = Compile(p, 4, 2);
    ASSERT_EQ(c.result & 1u, 1u) << Told(c);
    EXPECT_TRUE(Sent(c, ZT_ST_SMART_START, kComplexSystem));
    EXPECT_TRUE(Sent(c, ZT_ST_SMART_END, kComplexSystem));
    EXPECT_EQ(c.messages.back(), std::make_pair(ZT_ST_PASSED, 0));
    ASSERT_EQ(Height(p), 6);
    EXPECT_EQ(p.GetRow(0, 0), row0);
    // Rightward the right section comes first, leftward the left one.
    const uint8_t carriers[] = {3, 2, 2, 3};
    for (int r = 1; r <= 4; ++r) {
        EXPECT_EQ(p.OptRow(r)[ZT_OPT::kKnitType], 0) << r;
        EXPECT_EQ(p.OptRow(r)[ZT_OPT::kGauze1], carriers[r - 1]) << r;
    }
    EXPECT_EQ(p.GetRow(0, 5), row3);
    EXPECT_EQ(ulmo::GetOptSrcLine(p.OptRow(5)), 4);
}

TEST_F(ComplexRun, StopsEndTheCompileWithTheirStatusAndRow) {
    struct Case {
        const char* name;
        int canvas;
        bool code5;  // the right half of row 2 is a section of structure code 5
        std::pair<int32_t, int32_t> stop;
    };
    const Case cases[] = {
        {"the run does not fit the canvas", 6, false, {ZT_ST_BEYOND_HEIGHT, 0}},
        {"stitches no pass knits (source line 3)", 40, true, {ZT_ST_KNIT_TYPE_ERROR, 3}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        TestPattern p(kWidth, k.canvas);
        Plain(p, 4, 0);
        Complex(p, 1, 2, 3);
        Complex(p, 2, 2, 3);
        if (k.code5) {
            for (int n = 11; n < kWidth; ++n) p.Row(1, 2)[n] = 5;
        }
        const Compiled c = Compile(p, 4, 2);
        EXPECT_EQ(c.result & 1u, 0u);
        ASSERT_GE(c.messages.size(), 2u) << Told(c);
        EXPECT_EQ(c.messages[c.messages.size() - 2], k.stop) << Told(c);
        EXPECT_EQ(c.messages.back(), std::make_pair(ZT_ST_STOPPED, 0));
        EXPECT_FALSE(Sent(c, ZT_ST_SMART_END, kComplexSystem));
        EXPECT_FALSE(c.filesLeft);
    }
}

TEST_F(ComplexRun, ARowWithoutPassesCompilesAsAnOrdinaryRow) {
    // No structure sections: the row stays a complex row and knits as it stands.
    TestPattern p(kWidth, 40);
    Plain(p, 4, 0);
    p.OptRow(1)[ZT_OPT::kKnitType] = kComplex;
    const Compiled c = Compile(p, 4, 2);
    ASSERT_EQ(c.result & 1u, 1u) << Told(c);
    EXPECT_TRUE(Sent(c, ZT_ST_SMART_END, kComplexSystem));
    EXPECT_EQ(Height(p), 4);
    EXPECT_EQ(p.OptRow(1)[ZT_OPT::kKnitType], kComplex);
}

TEST_F(ComplexRun, WalksAgreeOverComplexDesigns) {
    // Runs from row 0, but for one from row 1: the needle walk sends no progress for a
    // row whose percentage of the grown height repeats the one sent before the run, so
    // a run that starts higher may leave it one state short of the control walk.
    canvas_ = 60;
    const auto run = [](int from, uint8_t left, uint8_t right, uint8_t sect) {
        return [=](TestPattern& p, int rows) {
            for (int r = from; r < rows; ++r) Complex(p, r, r % 2 ? left : right, r % 2 ? right : left, sect);
        };
    };
    const Design designs[] = {
        {"plain halves above a plain row", run(1, 2, 3, kPlainSect)},
        {"plain halves", run(0, 2, 3, kPlainSect)},
        {"jacquard halves", run(0, 2, 3, kTflwSect)},
        {"carrier 1 beside 4", run(0, 1, 4, kPlainSect)},
        {"one carrier", [](TestPattern& p, int rows) {
             for (int r = 0; r < rows; ++r) {
                 Complex(p, r, 2, 2);
                 p.Row(0, r)[10] = 162;
                 p.Row(1, r)[10] = kPlainSect;
             }
         }},
        {"transfer", [](TestPattern& p, int rows) {
             for (int r = 0; r < rows; ++r) Complex(p, r, 2, 3);
             p.Row(0, rows - 1)[4] = 40;
         }},
        {"two carriers in a section", [](TestPattern& p, int rows) {
             for (int r = 0; r < rows; ++r) {
                 Complex(p, r, 2, 3);
                 Fill(p, r, 12, 15, 165);
             }
         }},
    };
    ExpectWalksAgree(designs, {0});
}

}  // namespace complex_split_run_test
}  // namespace zt_test

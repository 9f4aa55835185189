// The automatic extra edge needle: a row before a row that reaches one needle further
// knits that needle too, once, in both walks.

#include <set>

#include "tests/ulmo/backend2/walks_fixture.h"
#include "ulmo/model/zt_opt.h"

namespace zt_test {
namespace edge_needle_test {

constexpr uint32_t kAutoAddNeedle = 4;

// Rows 0-2 knit needles 5-8 (1-based), row 3 needles 4-8, every pass on system 1.
void Widening(TestPattern& p) {
    Plain(p, 4, 11);
    for (int r = 0; r < 4; ++r) {
        for (int n = 0; n < kWidth; ++n) p.Row(0, r)[n] = 0;
        Fill(p, r, r == 3 ? 3 : 4, 7, kFront);
    }
}

TEST_F(Backend2Walks, TheRowBeforeAWiderRowKnitsTheNewEdgeNeedle) {
    for (const bool on : {false, true}) {
        SCOPED_TRACE(on ? "on" : "off");
        prepare_ = [on](CCompile2& e) { e.m_nDrop4Tran = on ? kAutoAddNeedle : 0; };
        TestPattern p(kWidth, kCanvas);
        Widening(p);
        const Compiled c = Compile(p, 4, 2);
        ASSERT_EQ(c.result & 1u, 1u) << ::testing::PrintToString(c.messages);
        ASSERT_EQ(c.DatRows(), 4);
        ASSERT_EQ(c.Records(), 4);
        const uint8_t* row2 = c.dat.data() + 4 + 2 * kWidth;  // machine row of design row 2
        EXPECT_EQ(row2[3] != 0, on);
        EXPECT_NE(row2[4], 0);
        EXPECT_EQ(row2[2], 0);
        for (int k = 0; k < 4; ++k) EXPECT_EQ(c.Named(k), std::set<int>{k + 1});
        // The design itself is not changed.
        EXPECT_EQ(p.Row(0, 2)[3], 0);
    }
}

TEST_F(Backend2Walks, EdgeNeedleDesignsAgree) {
    prepare_ = [](CCompile2& e) { e.m_nDrop4Tran = kAutoAddNeedle; };
    const Design designs[] = {
        {"widening rows",
         [](TestPattern& p, int rows) {
             for (int r = 0; r < rows; ++r) {
                 for (int n = 0; n < 3 + (rows - 1 - r); ++n) p.Row(0, r)[n] = 0;
             }
         }},
        {"narrowing rows",
         [](TestPattern& p, int rows) {
             for (int r = 0; r < rows; ++r) {
                 for (int n = kWidth - 1 - r; n < kWidth; ++n) p.Row(0, r)[n] = 0;
             }
         }},
    };
    ExpectWalksAgree(designs);
}

}  // namespace edge_needle_test
}  // namespace zt_test

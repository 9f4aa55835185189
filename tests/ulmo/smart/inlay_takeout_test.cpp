#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "tests/ulmo/model/test_pattern.h"
#include "tests/ulmo/smart/part_tflw_fixture.h"
#include "ulmo/model/ccpl.h"
#include "ulmo/smart/inlay_takeout.h"

namespace inlay_takeout_test {

using tflw_test::Codes;
using tflw_test::CodesOf;

constexpr int kWidth = 24;
constexpr int kCanvas = 8;
constexpr uint8_t kDig = 33;

// An area whose last row (0-based a - 2) knits needles left..right, followed by the
// first row after it, 0-based a - 1.
struct TakeOut {
    zt_test::TestPattern p{kWidth, kCanvas};
    SmartContext s;
    int a;
    uint8_t savedDig = CCPL::m_stDumu.bDig;

    TakeOut(int left, int right, int a = 4) : a(a) {
        CCPL::m_stDumu.bDig = kDig;
        s.m_pInsRows.resize(kCanvas);
        s.m_pDropRows.resize(kCanvas);
        s.m_nBackPhase[0] = s.m_nBackPhase[1] = 1;
        for (int n = left; n <= right; ++n) p.Row(0, a - 2)[n - 1] = 161;
    }
    ~TakeOut() { CCPL::m_stDumu.bDig = savedDig; }
    TakeOut(const TakeOut&) = delete;
    TakeOut& operator=(const TakeOut&) = delete;

    void Stand(int k, int side, int pos) {
        s.m_nGauzeDrt[k - 1] = static_cast<uint8_t>(side);
        s.m_nGauzePos[k - 1] = static_cast<int16_t>(pos);
        s.m_wInMask |= CCPL::GetMaskFromGauze(static_cast<uint8_t>(k));
    }
    const InsRowList& Run() {
        AddInlayTakeOutRows(s, p.Planes(), kWidth, kCanvas, {}, a);
        return s.m_pInsRows[static_cast<size_t>(a - 1)];
    }
    Codes Drops() {
        const auto& d = s.m_pDropRows[static_cast<size_t>(a)];
        return d.empty() ? Codes{} : CodesOf(d.front());
    }
};

TEST(InlayTakeOut, LeftwardsOnThePhaseGrid) {
    TakeOut t(1, 22);
    t.Stand(1, 1, 20);
    const InsRowList& rows = t.Run();
    ASSERT_EQ(rows.size(), 1u);
    Codes want;
    for (int n = 4; n <= 20; ++n) want[n] = 186;
    want[18] = want[10] = 9;
    want[14] = want[6] = 4;
    EXPECT_EQ(CodesOf(rows[0]), want);
    EXPECT_EQ(rows[0].bGauze, 1);
    EXPECT_EQ(rows[0].bSide, 2);
    EXPECT_EQ(rows[0].bDumu, kDig);
    EXPECT_EQ(t.Drops(), (Codes{{10, 17}, {18, 17}}));
    EXPECT_EQ(t.s.m_nGauzePos[0], kWidth + 1);
    EXPECT_EQ(t.s.m_nGauzeDrt[0], 1);
    EXPECT_EQ(t.s.m_nBackPhase[0], 2);
    EXPECT_EQ(t.s.m_nBackPhase[1], 1);
    EXPECT_EQ(t.s.m_wInMask, 1);
    // Only the drop row of the row after the first row after the area is made.
    for (int r = 0; r < kCanvas; ++r) EXPECT_EQ(t.s.m_pDropRows[r].size(), r == t.a ? 1u : 0u) << r;
}

TEST(InlayTakeOut, OneCarrierAtTheRightTakesAllLeftwardsNearestFirst) {
    TakeOut t(1, 22);
    t.Stand(2, 1, 15);  // at the right
    t.Stand(1, 0, 5);   // at the left
    t.Stand(9, 0, 5);   // a tie with carrier 1: the lower carrier first
    const InsRowList& rows = t.Run();
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].bGauze, 1);
    EXPECT_EQ(rows[1].bGauze, 9);
    EXPECT_EQ(rows[2].bGauze, 2);
    EXPECT_EQ(rows[0].bSide, 1);
    EXPECT_EQ(rows[2].bSide, 2);
    // Phase 1: needles 5 and 4 are off the grid; carrier 2 gets 10 (9) and 14, 6 (4).
    EXPECT_EQ(CodesOf(rows[0]), (Codes{{4, 186}, {5, 186}}));
    EXPECT_EQ(rows[0].bDumu, 0);
    EXPECT_EQ(CodesOf(rows[2]).at(10), 9);
    EXPECT_EQ(CodesOf(rows[2]).at(14), 4);
    EXPECT_EQ(t.s.m_nBackPhase[0], 2);  // only carrier 2 stitched
    EXPECT_EQ(t.s.m_nBackPhase[1], 1);
    for (int k : {1, 2, 9}) EXPECT_EQ(t.s.m_nGauzePos[k - 1], kWidth + 1) << k;
    EXPECT_EQ(t.s.m_nGauzeDrt[0], 0);  // sides stay
}

TEST(InlayTakeOut, AllAtTheLeftLeaveRightwardsFarthestRightFirst) {
    TakeOut t(3, 20);
    t.Stand(1, 0, 6);
    t.Stand(3, 0, 12);
    const InsRowList& rows = t.Run();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].bGauze, 3);
    EXPECT_EQ(rows[1].bGauze, 1);
    // Carrier 3 from 12 to 17 (R - 3) with phase 1: 9 at 18 is beyond, 4 at 14.
    EXPECT_EQ(CodesOf(rows[0]), (Codes{{12, 186}, {13, 186}, {14, 4}, {15, 186}, {16, 186}, {17, 186}}));
    // Carrier 1 then walks 6..17 with phase 2: 9 at 11, 4 at 7 and 15.
    const Codes c1 = CodesOf(rows[1]);
    EXPECT_EQ(c1.at(11), 9);
    EXPECT_EQ(c1.at(7), 4);
    EXPECT_EQ(c1.at(15), 4);
    EXPECT_EQ(t.Drops(), (Codes{{11, 17}}));
    EXPECT_EQ(t.s.m_nBackPhase[0], 3);  // each carrier advanced it
    EXPECT_EQ(t.s.m_nGauzePos[0], 0);
    EXPECT_EQ(t.s.m_nGauzePos[2], 0);
}

TEST(InlayTakeOut, ACarrierAtTheEdgeGetsOneUnselectedNeedle) {
    struct Case {
        int side, pos;
        Codes codes;
    } const cases[] = {
        {1, 3, {{3, 186}}},          // two needles right of the left start
        {1, 4, {{4, 186}}},          // three: walks the one needle 4
        {0, 18, {{18, 186}}},        // two needles left of the right end (20)
        {0, 17, {{17, 186}}},
    };
    for (const Case& c : cases) {
        TakeOut t(1, 20);
        t.Stand(5, c.side, c.pos);
        const InsRowList& rows = t.Run();
        ASSERT_EQ(rows.size(), 1u);
        EXPECT_EQ(CodesOf(rows[0]), c.codes) << c.pos;
    }
}

TEST(InlayTakeOut, NoDropMarksWhenTheRowAfterTheAreaIsTheLastCanvasRow) {
    TakeOut t(1, 22, kCanvas);
    t.Stand(1, 1, 20);
    const InsRowList& rows = t.Run();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(CodesOf(rows[0]).at(18), 9);
    for (const InsRowList& d : t.s.m_pDropRows) EXPECT_TRUE(d.empty());
}

TEST(InlayTakeOut, NoCarrierInWorkNoRows) {
    TakeOut t(1, 22);
    t.s.m_nGauzePos[0] = 10;
    EXPECT_TRUE(t.Run().empty());
}

}  // namespace inlay_takeout_test

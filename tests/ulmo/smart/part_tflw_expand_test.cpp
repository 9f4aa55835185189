/*
 * Tests how rows of knit type 70, where several carriers share a row, are replaced by the rows of
 * the carriers' own passes. Design holds the pattern, the carrier plans and the smart context, and
 * runs the whole expansion. Walk adds the walk's state, so that the steps for a run row, the row
 * after it, a neck row and back loops can be called one at a time. A step leaves its new rows in
 * the context's lists; the tests read them there, and expect the main list to be empty after a
 * whole expansion. Rows count from 0, needles in compared codes from 1.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "tests/ulmo/model/test_pattern.h"
#include "tests/ulmo/smart/ins_row_codes.h"
#include "ulmo/model/ccpl.h"
#include "ulmo/model/gauze_info.h"
#include "ulmo/model/status_codes.h"
#include "ulmo/model/zt_opt.h"
#include "ulmo/smart/part_tflw_expand.h"
#include "ulmo/smart/part_tflw_expand_walk.h"
#include "ulmo/smart/pass_row_marks.h"

namespace part_tflw_expand_test {

using smart_test::Codes;
using smart_test::CodesOf;

constexpr int kWidth = 24;
// The designs have four to six rows; the rest of the canvas is room for the rows a run expands
// into.
constexpr int kCanvas = 120;
constexpr uint8_t kFront = 1;
constexpr uint8_t kPartTflw = 70;

// A design whose rows knit the front with carrier 1, their plans planned rightwards.
struct Design {
    zt_test::TestPattern p{kWidth, kCanvas};
    SmartContext s;
    std::vector<tagGAUZEINFO> plans = std::vector<tagGAUZEINFO>(kCanvas);
    uint8_t sides[16] = {};
    int16_t positions[16] = {};
    int rows = 0;

    explicit Design(int height) : rows(height) {
        for (int r = 0; r < height; ++r) {
            for (int n = 0; n < kWidth; ++n) p.Row(0, r)[n] = kFront;
            p.OptRow(r)[ZT_OPT::kGauze1] = 1;
            ulmo::SetOptSrcLine(p.OptRow(r), static_cast<uint16_t>(r + 1));
            Plan(r, 0x0001, 1);
        }
        p.OptRow(height - 1)[ZT_OPT::kEndMark] = 1;
        // The context points into the vector's storage, so plans must keep its size for as long as
        // the design is used.
        s.m_pGauzeInfo = plans.data();
    }
    // Bit k - 1 of the mask stands for carrier k: 0x0001 is carrier 1 and 0x0006 is carriers 2 and
    // 3. The plan is cleared first, so planning a row again keeps nothing of its earlier plan.
    void Plan(int r, uint16_t mask, uint8_t drt) {
        plans[static_cast<size_t>(r)] = tagGAUZEINFO{};
        plans[static_cast<size_t>(r)].wGauzeMask = mask;
        plans[static_cast<size_t>(r)].bDrt = drt;
        plans[static_cast<size_t>(r)].nLeftStart = 1;
        plans[static_cast<size_t>(r)].nRghtEnd = kWidth;
    }
    // Rows first..last: carrier 2 on needles 1-12, carrier 3 on 13-24, backing type back.
    void Run(int first, int last, uint8_t back) {
        for (int r = first; r <= last; ++r) {
            for (int n = 0; n < kWidth; ++n) p.Row(0, r)[n] = n < 12 ? 162 : 163;
            p.OptRow(r)[ZT_OPT::kKnitType] = kPartTflw;
            p.OptRow(r)[ZT_OPT::kStyle] = back;
            // With two carriers in the row no single one can be named here; the plan's mask names
            // them instead.
            p.OptRow(r)[ZT_OPT::kGauze1] = 0;
            Plan(r, 0x0006, 1);
        }
    }
    int Expand() {
        return ExpandSmartPartTflw(s, p.Planes(), kWidth, kCanvas, p.Opt(), sides, positions, 3, 0, 1);
    }
    int Height() { return CCPL::GetHeight(p.Opt(), ZT_OPT::kSize, kCanvas); }
    int SrcRowAt(int r) { return ulmo::GetOptSrcLine(p.OptRow(r)); }
    // Returns the first row with this source line, or -1. The knit type must be 0 as well, so a
    // row still typed 70 does not count as a match.
    int RowOf(int src) {
        for (int r = 0; r < kCanvas; ++r) {
            if (SrcRowAt(r) == src && p.OptRow(r)[ZT_OPT::kKnitType] == 0) return r;
        }
        return -1;
    }
};

TEST(ExpandSmartPartTflw, ARunBecomesItsPassesAndTheMarksGo) {
    Design d(5);
    d.Run(2, 3, 1);
    // Copied before the expansion, because the planes are changed in place.
    const std::vector<uint8_t> row1 = d.p.GetRow(0, 1);
    ASSERT_EQ(d.Expand(), 0);
    EXPECT_EQ(d.s.m_nStopStatus, 0);
    // Rows 0 and 1 get no rows before them; the run's rows are replaced by rows of its
    // passes and the row after it keeps its end mark.
    EXPECT_EQ(d.SrcRowAt(0), 1);
    EXPECT_EQ(d.SrcRowAt(1), 2);
    EXPECT_EQ(d.p.GetRow(0, 1), row1);
    const int after = d.RowOf(5);
    // The row stood at index 4 behind a run of two rows; a larger index shows that the run became
    // more than two rows.
    ASSERT_GT(after, 4);
    EXPECT_EQ(d.Height(), after + 1);
    EXPECT_EQ(d.p.OptRow(after)[ZT_OPT::kEndMark], 1);
    bool carrier2 = false, carrier3 = false;
    for (int r = 0; r < d.Height(); ++r) {
        EXPECT_NE(d.p.OptRow(r)[ZT_OPT::kKnitType], kPartTflw) << r;
        EXPECT_NE(d.p.OptRow(r)[ZT_OPT::kEndMark], 199) << r;
        EXPECT_NE(d.p.OptRow(r)[ZT_OPT::kEndMark], 200) << r;
        carrier2 |= d.p.OptRow(r)[ZT_OPT::kGauze1] == 2;
        carrier3 |= d.p.OptRow(r)[ZT_OPT::kGauze1] == 3;
    }
    EXPECT_TRUE(carrier2);
    EXPECT_TRUE(carrier3);
    EXPECT_TRUE(d.s.m_pInsRows.empty());
}

TEST(ExpandSmartPartTflw, ARunToTheEndRowLeavesNoMark) {
    Design d(4);
    d.Run(2, 3, 1);
    d.p.OptRow(1)[ZT_OPT::kEndMark] = 0;
    ASSERT_EQ(d.Expand(), 0);
    EXPECT_EQ(FindRowMark199(d.p.Opt(), ZT_OPT::kSize, kCanvas), -1);
    EXPECT_EQ(FindRowMark200(d.p.Opt(), ZT_OPT::kSize, kCanvas), -1);
    // The run's rows go, the end row's among them: its mark passes to the last row left.
    const int height = d.Height();
    // Rows 0 and 1 lie before the run and stay, so a third row proves that the run left passes
    // behind.
    ASSERT_GE(height, 3);
    EXPECT_EQ(d.p.OptRow(height - 1)[ZT_OPT::kEndMark], 1);
    // The scan covers the whole canvas, not just the design's height, so a type 70 row left below
    // the end row would be found too.
    for (int r = 0; r < kCanvas; ++r) EXPECT_NE(d.p.OptRow(r)[ZT_OPT::kKnitType], kPartTflw) << r;
}

// The walk's state over a design, set up as the entry sets it.
struct Walk : Design {
    // The base Design is built first, so the pattern and the context exist when the walk state
    // takes them.
    PartTflwWalk w{s, SmartDesign{p.Planes(), kWidth, kCanvas, p.Opt()}, 0, 0};
    explicit Walk(int height) : Design(height) {
        // One past the last row: for six rows the end row is index 5 and this is 6.
        w.endRow = height;
        SetUpPartTflwRun(s, kWidth, kCanvas, sides, positions);
    }
};

TEST(ExpandSmartPartTflw, TheRowAfterTheRunIsMarked200) {
    // Carriers 2 and 3 within two needles of the row's edges get no turn rows and no
    // fixing passes; carrier 2 standing inside the knitting does.
    for (const int pos : {3, 10}) {
        SCOPED_TRACE(pos);
        Walk t(6);
        t.Run(2, 3, 1);
        t.p.OptRow(4)[ZT_OPT::kEndMark] = 4;  // a section mark comes back afterwards
        // The row's direction byte is the pass direction plus one, so 1 here becomes the 2
        // expected below.
        t.s.m_nPassDrt = 1;
        // Set after the set-up in Walk's constructor, so these positions are the ones the step
        // sees. Position 3 is two needles from needle 1, and kWidth - 2 is two from needle 24;
        // position 10 is well inside.
        t.s.m_nGauzePos[1] = static_cast<int16_t>(pos);
        t.s.m_nGauzePos[2] = kWidth - 2;
        WalkPartTflwEndRow(t.w, 4);
        EXPECT_EQ(t.p.OptRow(4)[ZT_OPT::kEndMark], 200);
        EXPECT_EQ(t.p.OptRow(4)[ZT_OPT::kGauzeDrt], 2);
        // The mark 200 overwrites the section mark in the row, so the walk has to remember the 4.
        EXPECT_EQ(t.w.afterMark, 4);
        EXPECT_EQ(t.s.m_pInsRows[4].empty(), pos == 3);
    }
}

// The step called for row 3 looks at the back loops of row 2 and puts one transfer row into the
// list of row 2. Inside the run the backing type sets the needle spacing; at the run's end type 2
// clears every needle, while type 0 still takes every other one.
TEST(ExpandSmartPartTflw, BackLoopsGoToTheFrontOnTheBackingsNeedles) {
    struct Case {
        int back;
        bool runEnd;
        int every;  // 0-based needles divisible by it get 110
    } const cases[] = {{2, false, 3}, {3, false, 4}, {0, false, 2}, {11, false, 1},
                       {2, true, 1},  {0, true, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.back << (c.runEnd ? " end" : ""));
        Walk t(6);
        t.s.m_nBackType = c.back;
        for (int n = 0; n < kWidth; ++n) t.p.Row(1, 2)[n] = 255;
        t.p.Row(1, 3)[4] = 255;  // still held by the next row inside the run
        t.p.Row(0, 2)[0] = 158;  // binds off: keeps its loop inside the run
        AddBackTransfers(t.w, 3, c.runEnd);
        ASSERT_EQ(t.s.m_pInsRows2[2].size(), 1u);
        Codes want;
        for (int p = 0; p < kWidth; ++p) {
            // Inside the run, positions 0 and 4 keep their loops. For type 3 the multiples of 4
            // are 0, 4, 8, 12, 16 and 20, which leaves needles 9, 13, 17 and 21.
            if (p % c.every != 0 || (!c.runEnd && (p == 4 || p == 0))) continue;
            want[p + 1] = 110;
        }
        EXPECT_EQ(CodesOf(t.s.m_pInsRows2[2][0]), want);
    }
}

TEST(ExpandSmartPartTflw, ARowWithoutBackLoopsGetsNoTransferRow) {
    Walk t(6);
    // Even at the run's end, where loops are otherwise moved off, no blank transfer row is added.
    AddBackTransfers(t.w, 3, true);
    EXPECT_TRUE(t.s.m_pInsRows2[2].empty());
}

TEST(ExpandSmartPartTflw, TheNeckMarkerOfARunRowTakesTheCarrierOnePastIt) {
    Walk t(6);
    t.Run(2, 3, 1);
    // Needle 8 keeps 162 from Run, so after the step the marker needles 5 to 7 must match it.
    for (int n = 5; n <= 7; ++n) t.p.Row(0, 2)[n - 1] = 159;
    ASSERT_TRUE(WalkPartTflwRunRow(t.w, 2));
    for (int n = 5; n <= 8; ++n) EXPECT_EQ(t.p.Row(0, 2)[n - 1], 162) << n;
    // The mark that opens a run goes on the row before the run's first row, here row 1.
    EXPECT_EQ(t.p.OptRow(1)[ZT_OPT::kEndMark], 199);
    EXPECT_EQ(t.p.OptRow(2)[ZT_OPT::kGauzeDrt], t.s.m_nPassDrt + 1);
    EXPECT_FALSE(t.s.m_pInsRows[2].empty());
}

TEST(ExpandSmartPartTflw, ANeckBeforeTheRunNarrowsOrDropsBeforeTheRow) {
    // The neck mode is a static shared with other tests, so its value is kept and put back after
    // the loop.
    const uint8_t mode = CCPL::m_nNeckMode;
    for (const uint8_t neckMode : {0, 3}) {
        SCOPED_TRACE(int(neckMode));
        CCPL::m_nNeckMode = neckMode;
        Walk t(6);
        t.Plan(1, 0x0001, 2);  // leftwards: the part after the neck goes first
        for (int n = 5; n <= 7; ++n) t.p.Row(0, 1)[n - 1] = 159;
        ASSERT_TRUE(WalkPartTflwNeckRow(t.w, 1));
        if (neckMode == 3) {
            const InsRowList& rows = t.s.m_pGauzeRows[1];
            // Twelve knitted rows, 0 to 11, and eight drop rows, 12 to 19. Row 11 also knits
            // needles 1 to 4, so the pass goes on beyond the neck in it.
            ASSERT_EQ(rows.size(), 20u);
            EXPECT_EQ(CodesOf(rows[0]), smart_test::Fill({}, 5, 7, 8));
            EXPECT_EQ(rows[10].bDumu, CCPL::m_stDumu.bNeck);
            EXPECT_EQ(CodesOf(rows[11]), smart_test::Fill(smart_test::Fill({}, 5, 7, 8), 1, 4, kFront));
            EXPECT_EQ(rows[11].bDumu, 0);
            EXPECT_EQ(CodesOf(rows[19]), smart_test::Fill({}, 5, 7, 15));
            EXPECT_EQ(rows[19].bGauze, 0);
            continue;
        }
        const InsRowList& rows = t.s.m_pInsRows[1];
        // One row for needles 8 to 24 and one for each neck needle. Each narrowing row works one
        // needle further left: 7 with 5, then 6 with 4, then 5 with 3, while the side alternates
        // 2, 1, 2.
        ASSERT_EQ(rows.size(), 4u);  // three needles: no parity row
        EXPECT_EQ(CodesOf(rows[0]), smart_test::Fill({}, 8, kWidth, kFront));
        EXPECT_EQ(CodesOf(rows[1]), (Codes{{5, 8}, {7, 61}}));
        EXPECT_EQ(CodesOf(rows[3]), (Codes{{3, 8}, {5, 61}}));
        EXPECT_EQ(rows[1].bSide, 2);
        EXPECT_EQ(rows[2].bSide, 1);
        for (const tagINSROW& r : rows) EXPECT_EQ(r.bGauze, 1);
        std::vector<uint8_t> kept(kWidth, 0);
        // Needles 8 to 24 have moved to the inserted row and the neck needles are empty, so the
        // source row is left with needles 1 to 4.
        std::fill(kept.begin(), kept.begin() + 4, kFront);
        EXPECT_EQ(t.p.GetRow(0, 1), kept);
    }
    CCPL::m_nNeckMode = mode;
}

TEST(ExpandSmartPartTflw, ACarriedOverRowJoinsTheRunWithItsPlansCarriers) {
    // Row 4 after the run: carried over it takes knit type 70; without a carrier in its
    // plan there is nothing to carry and the walk stops there.
    for (const uint16_t mask : {0x0002, 0x0000}) {
        SCOPED_TRACE(mask);
        Walk t(6);
        t.Run(2, 3, 1);
        t.Plan(4, mask, 1);
        t.s.m_wCarryMask = 0x0002;
        t.s.m_nGauzePos[1] = 12;
        const bool walked = WalkPartTflwRunRow(t.w, 4);
        // The type is set even when the walk stops at this row.
        EXPECT_EQ(t.p.OptRow(4)[ZT_OPT::kKnitType], kPartTflw);
        EXPECT_EQ(walked, mask != 0);
        EXPECT_EQ(t.s.m_nStopStatus, mask != 0 ? 0 : ZT_ST_GAUZE_POS_ERROR);
        if (mask == 0) { EXPECT_EQ(t.s.m_nStopRow, 4); }
    }
}

TEST(ExpandSmartPartTflw, ANeckBeforeTheRunWithoutACarrierStops) {
    Design d(6);
    d.Run(2, 3, 1);
    d.Plan(1, 0, 1);
    for (int n = 5; n <= 7; ++n) d.p.Row(0, 1)[n - 1] = 159;
    EXPECT_EQ(d.Expand(), ZT_ST_GAUZE_POS_ERROR);
    EXPECT_EQ(d.s.m_nStopStatus, ZT_ST_GAUZE_POS_ERROR);
    EXPECT_EQ(d.s.m_nStopRow, 1);
    // The insertion lists are emptied on a stop as well as on success.
    EXPECT_TRUE(d.s.m_pInsRows.empty());
}

TEST(HasPartTflwRow, FindsKnitType70OnTheCanvas) {
    zt_test::TestPattern p(kWidth, 4);
    EXPECT_EQ(HasPartTflwRow(p.Opt(), ZT_OPT::kSize, 4), 0);
    p.OptRow(3)[ZT_OPT::kKnitType] = kPartTflw;
    EXPECT_EQ(HasPartTflwRow(p.Opt(), ZT_OPT::kSize, 4), 1);
    // With three canvas rows, row 3 lies outside the search although its byte is set.
    EXPECT_EQ(HasPartTflwRow(p.Opt(), ZT_OPT::kSize, 3), 0);
}

}  // namespace part_tflw_expand_test

// The end of a normal jacquard run: the entry row, the bed marks of a list and the
// rebuild that puts the run's passes and mark rows in place of its rows.

#include <gtest/gtest.h>

#include <vector>

#include "tests/ulmo/smart/rebuild_fixture.h"
#include "ulmo/model/ccpl.h"
#include "ulmo/model/zt_opt.h"
#include "ulmo/smart/tflw_rebuild.h"

namespace zt_test {
namespace tflw_rebuild_test {

using Row = std::vector<uint8_t>;

constexpr int kWidth = 8;
constexpr uint8_t kAll = 59;
constexpr uint8_t kAuto = 60;

// A design for the rebuild whose rows also name elastic carriers 4 and 6 (bytes 67
// and 68) and carriers 1 and 2 (bytes 59 and 60).
TestPattern Design(const std::vector<uint8_t>& types, int canvas) {
    TestPattern p = RebuildDesign(kWidth, types, canvas);
    for (int r = 0; r < static_cast<int>(types.size()); ++r) {
        uint8_t* rec = p.OptRow(r);
        rec[ZT_OPT::kWideGauze1] = 4;
        rec[ZT_OPT::kWideGauze2] = 6;
        rec[ZT_OPT::kGauze1] = 1;
        rec[ZT_OPT::kGauze2] = 2;
    }
    return p;
}

tagINSROW Pass(uint8_t code, uint8_t carrier) {
    tagINSROW row = NewInsRow(kWidth);
    row.row[1] = code;
    row.bGauze = carrier;
    return row;
}

// A context and mark lists made for the canvas.
struct RunLists {
    explicit RunLists(int canvas) : marks(static_cast<size_t>(canvas)) {
        s.m_pInsRows.resize(static_cast<size_t>(canvas));
    }
    SmartContext s;
    std::vector<InsRowList> marks;
};

Row Record(TestPattern& p, int r) { return Row(p.OptRow(r), p.OptRow(r) + ZT_OPT::kSize); }

TEST(TflwRebuild, TwoRowsOfTwoPassesEachGrowTheDesignByTwo) {
    TestPattern p = Design({0, kAll, kAuto, 0}, 10);
    p.OptRow(1)[ZT_OPT::kEndMark] = 4;  // a body end on a replaced row
    RunLists run(p.Rows());
    tagINSROW two = Pass(162, 2);
    two.second = Row(kWidth, 0);
    two.second[3] = 99;
    run.s.m_pInsRows[1] = {Pass(161, 1), two};
    run.s.m_pInsRows[2] = {Pass(163, 3), Pass(164, 4)};
    TestPattern before = p;

    ASSERT_EQ(RebuildTflwRun(run.s, DesignOf(p), 4, 3, run.marks), 0);
    EXPECT_EQ(Height(p), 6);
    // Row 0 is untouched, the passes follow it, the row after the run moves up whole.
    for (int plane = 0; plane < 3; ++plane) {
        EXPECT_EQ(p.GetRow(plane, 0), before.GetRow(plane, 0));
        EXPECT_EQ(p.GetRow(plane, 5), before.GetRow(plane, 3));
    }
    EXPECT_EQ(Record(p, 0), Record(before, 0));
    EXPECT_EQ(Record(p, 5), Record(before, 3));
    const int codes[] = {161, 162, 163, 164};
    for (int r = 1; r <= 4; ++r) {
        EXPECT_EQ(p.Row(0, r)[1], codes[r - 1]) << r;
        EXPECT_EQ(p.Row(0, r)[0], 0) << r;
        EXPECT_EQ(p.Row(1, r)[3], r == 2 ? 99 : 0) << r;
        EXPECT_EQ(p.Row(2, r)[0], 0) << r;
        EXPECT_EQ(Byte(p, r, ZT_OPT::kGauze1), codes[r - 1] - 160) << r;
        EXPECT_EQ(Byte(p, r, ZT_OPT::kGauze2), 0) << r;
        EXPECT_EQ(Byte(p, r, ZT_OPT::kKnitType), 0) << r;
        EXPECT_EQ(Byte(p, r, ZT_OPT::kKnitDumu), 33) << r;
        EXPECT_EQ(ulmo::GetOptSrcLine(p.OptRow(r)), r <= 2 ? 2 : 3) << r;
        // The replaced rows gave up their elastic carriers.
        EXPECT_EQ(Byte(p, r, ZT_OPT::kWideGauze1), 0) << r;
        EXPECT_EQ(Byte(p, r, ZT_OPT::kWideGauze2), 0) << r;
        // Each replaced row's clamp bytes and end mark go to its last pass only.
        const bool last = r == 2 || r == 4;
        EXPECT_EQ(Byte(p, r, ZT_OPT::kClampClose), last ? 5 : 0) << r;
        EXPECT_EQ(Byte(p, r, ZT_OPT::kCutter), last ? 7 : 0) << r;
        EXPECT_EQ(Byte(p, r, ZT_OPT::kEndMark), r == 2 ? 4 : 0) << r;
    }
    EXPECT_EQ(Byte(p, 5, ZT_OPT::kEndMark), 1);
    EXPECT_TRUE(run.s.m_pInsRows[1].empty());
    EXPECT_TRUE(run.s.m_pInsRows[2].empty());
}

TEST(TflwRebuild, TheEndMarkOfTheLastReplacedRowMovesToItsLastPass) {
    TestPattern p = Design({0, kAuto}, 6);
    p.OptRow(1)[ZT_OPT::kEndMark] = 12;  // an end with another mark
    RunLists run(p.Rows());
    run.s.m_pInsRows[1] = {Pass(161, 1), Pass(162, 2)};
    ASSERT_EQ(RebuildTflwRun(run.s, DesignOf(p), 2, 2, run.marks), 0);
    EXPECT_EQ(Height(p), 3);
    EXPECT_EQ(Byte(p, 1, ZT_OPT::kEndMark), 0);
    EXPECT_EQ(Byte(p, 2, ZT_OPT::kEndMark), 12);
    EXPECT_EQ(p.Row(0, 2)[1], 162);
}

// Replaced rows at the top of the design that made no row leave it: the design ends
// on the row before them, and no row of the run is left to start the run again.
TEST(TflwRebuild, ARunAtTheTopWithoutPassesEndsTheDesignBelowIt) {
    TestPattern p = Design({0, 0, kAuto, kAll}, 8);
    RunLists run(p.Rows());
    ASSERT_EQ(RebuildTflwRun(run.s, DesignOf(p), 4, 4, run.marks), 0);
    EXPECT_EQ(Height(p), 2);
    EXPECT_EQ(Byte(p, 1, ZT_OPT::kEndMark), 1);
    EXPECT_EQ(Byte(p, 3, ZT_OPT::kEndMark), 0);
}

TEST(TflwRebuild, ATakenOutCarrierLeavesOnItsLastPassOfTheRow) {
    TestPattern p = Design({0, kAll, kAll}, 16);
    p.OptRow(1)[ZT_OPT::kYarnOut1] = 2;
    p.OptRow(1)[ZT_OPT::kYarnOut1 + 1] = 13;  // carrier 11
    p.OptRow(1)[ZT_OPT::kYarnOut1 + 2] = 19;  // no carrier
    RunLists run(p.Rows());
    tagINSROW pair = Pass(0, 2);  // a two-carrier row: its carrier field is the sub-mode
    pair.bKnitType = 91;
    run.s.m_pInsRows[1] = {Pass(162, 2), Pass(171, 11), Pass(162, 2), Pass(171, 11), Pass(163, 3), pair};
    run.s.m_pInsRows[2] = {Pass(162, 2)};
    ASSERT_EQ(RebuildTflwRun(run.s, DesignOf(p), 3, 3, run.marks), 0);
    //                        rows 1  2  3  4  5  6  7
    const int expected[] = {0, 0, 2, 2, 0, 0, 0};
    for (int r = 1; r <= 7; ++r) EXPECT_EQ(Byte(p, r, ZT_OPT::kGauzeOut), expected[r - 1]) << r;
    for (int r = 1; r <= 7; ++r) {
        for (int b = ZT_OPT::kYarnOut1; b < ZT_OPT::kYarnOut1 + 3; ++b) EXPECT_EQ(Byte(p, r, b), 0) << r;
    }
}

TEST(TflwRebuild, TheLockTablePlacesEachCarrier) {
    struct Case {
        uint8_t yarnLock, entry;
        uint8_t gauze1, gauze2, rule;  // bytes 59, 60, 73
    };
    const Case cases[] = {
        {1, 2, 0, 5, 3},   // locked to the second system
        {1, 1, 5, 0, 3},
        {1, 0, 5, 0, 3},
        {0, 0, 5, 0, 3},   // no lock: the anchor's rule stays
        {0, 1, 5, 0, 11},
        {0, 2, 5, 0, 12},
    };
    const uint8_t saved = CCPL::m_nGauzeLock[4];
    for (const Case& c : cases) {
        TestPattern p = Design({0, kAuto}, 6);
        p.OptRow(1)[ZT_OPT::kSystemSelect] = 3;
        RunLists run(p.Rows());
        run.s.m_bYarnLock = c.yarnLock;
        CCPL::m_nGauzeLock[4] = c.entry;
        run.s.m_pInsRows[1] = {Pass(165, 5)};
        ASSERT_EQ(RebuildTflwRun(run.s, DesignOf(p), 2, 2, run.marks), 0);
        EXPECT_EQ(Byte(p, 1, ZT_OPT::kGauze1), c.gauze1) << +c.yarnLock << " " << +c.entry;
        EXPECT_EQ(Byte(p, 1, ZT_OPT::kGauze2), c.gauze2) << +c.yarnLock << " " << +c.entry;
        EXPECT_EQ(Byte(p, 1, ZT_OPT::kSystemSelect), c.rule) << +c.yarnLock << " " << +c.entry;
    }
    CCPL::m_nGauzeLock[4] = saved;
}

TEST(TflwRebuild, DensitiesFlagsAndTwoCarrierRows) {
    TestPattern p = Design({0, kAuto}, 10);
    RunLists run(p.Rows());
    tagINSROW own = Pass(161, 1);
    own.bDumu = 12;
    own.bTranDumu = 14;
    own.bFlag = 1;
    tagINSROW pair = Pass(0, 2);
    pair.bKnitType = 91;
    pair.second = Row(kWidth, 0);
    pair.second[1] = 1;
    pair.second[5] = 3;
    run.s.m_pInsRows[1] = {own, Pass(162, 2), pair};
    const uint8_t savedEnable = CCPL::m_nEnableYarnDumu;
    const uint8_t savedDumu[2] = {CCPL::m_nYarnDumu[0], CCPL::m_nYarnDumu[1]};
    CCPL::m_nEnableYarnDumu = 1;
    CCPL::m_nYarnDumu[0] = 40;
    CCPL::m_nYarnDumu[1] = 44;
    const int result = RebuildTflwRun(run.s, DesignOf(p), 2, 2, run.marks);
    CCPL::m_nEnableYarnDumu = savedEnable;
    CCPL::m_nYarnDumu[0] = savedDumu[0];
    CCPL::m_nYarnDumu[1] = savedDumu[1];
    ASSERT_EQ(result, 0);
    struct Expect {
        int row, byte;
        uint8_t value;
    };
    const Expect bytes[] = {
        // The row's own densities win over the carrier's; its flag cancels knitting.
        {1, 24, 12}, {1, 35, 12}, {1, 39, 12}, {1, 43, 12}, {1, 47, 12},
        {1, 25, 14}, {1, 36, 14}, {1, 40, 14}, {1, 44, 14}, {1, 48, 14}, {1, 12, 1},
        // A carrier row without a density takes its carrier's.
        {2, 24, 44}, {2, 35, 44}, {2, 39, 44}, {2, 43, 44}, {2, 47, 44}, {2, 25, 0}, {2, 12, 0},
        // The two-carrier row: knit type 91 with sub-mode 2, the anchor's carriers and
        // density, no carrier's density.
        {3, 54, 91}, {3, 55, 2}, {3, 59, 1}, {3, 60, 2}, {3, 24, 33}, {3, 35, 0},
    };
    for (const Expect& e : bytes) EXPECT_EQ(Byte(p, e.row, e.byte), e.value) << e.row << "/" << e.byte;
    EXPECT_EQ(p.Row(1, 3)[1], 1);
    EXPECT_EQ(p.Row(1, 3)[5], 3);
}

TEST(TflwRebuild, MarkRowsFollowTheirRowWithoutCarrier) {
    TestPattern p = Design({0, kAuto, 0, 0}, 12);
    p.OptRow(1)[ZT_OPT::kYarnOut1] = 1;
    RunLists run(p.Rows());
    tagINSROW kept = Pass(61, 0);
    kept.bFlag = 1;
    run.marks[0] = {Pass(110, 0)};           // a transfer row made by the run's first row
    run.marks[1] = {kept, Pass(100, 0)};
    run.marks[2] = {Pass(120, 0)};           // at the end row: not placed
    run.s.m_pInsRows[1] = {Pass(161, 1)};
    TestPattern before = p;
    ASSERT_EQ(RebuildTflwRun(run.s, DesignOf(p), 4, 2, run.marks), 0);
    EXPECT_EQ(Height(p), 7);
    //                   rows 0   1    2    3   4    5  6
    const int codes[] = {0, 110, 161, 61, 100, 0, 0};
    for (int r = 0; r < 7; ++r) EXPECT_EQ(p.Row(0, r)[1], codes[r]) << r;
    EXPECT_EQ(p.GetRow(0, 0), before.GetRow(0, 0));
    EXPECT_EQ(p.GetRow(0, 5), before.GetRow(0, 2));
    EXPECT_EQ(p.GetRow(0, 6), before.GetRow(0, 3));
    for (int r : {1, 3, 4}) {
        EXPECT_EQ(Byte(p, r, ZT_OPT::kGauze1), 0) << r;
        EXPECT_EQ(Byte(p, r, ZT_OPT::kGauze2), 2) << r;
        EXPECT_EQ(Byte(p, r, ZT_OPT::kKnitType), 0) << r;
        EXPECT_EQ(Byte(p, r, ZT_OPT::kCancelKnit), 1) << r;
        EXPECT_EQ(Byte(p, r, ZT_OPT::kGauzeOut), 0) << r;
    }
    EXPECT_EQ(ulmo::GetOptSrcLine(p.OptRow(1)), 1);
    EXPECT_EQ(ulmo::GetOptSrcLine(p.OptRow(3)), 2);
    // The mark rows of the replaced row do not repeat its elastic or take-out carriers;
    // those of the kept row below the run keep its record.
    EXPECT_EQ(Byte(p, 3, ZT_OPT::kWideGauze1), 0);
    EXPECT_EQ(Byte(p, 3, ZT_OPT::kYarnOut1), 0);
    EXPECT_EQ(Byte(p, 1, ZT_OPT::kWideGauze1), 4);
    EXPECT_EQ(Byte(p, 2, ZT_OPT::kGauzeOut), 2);
    EXPECT_TRUE(run.marks[0].empty());
    EXPECT_TRUE(run.marks[1].empty());
    EXPECT_EQ(run.marks[2].size(), 1u);
}

TEST(TflwRebuild, TheLastCanvasRowStaysFree) {
    struct Case {
        int canvas;
        int marks;     // mark rows of the replaced row
        int result;
        bool cleared;  // the replaced row's elastic and take-out bytes
    };
    // Rows 0 and 2 stay, row 1 gives way to one pass and its mark rows.
    const Case cases[] = {
        {5, 1, 0, true},
        {4, 1, -110, true},    // every canvas row would be used
        {6, 4, -110, true},    // the walk from the top reaches the row before the canvas fills
        {6, 5, -110, false},   // the mark rows alone fill the canvas first
    };
    for (const Case& c : cases) {
        TestPattern p = Design({0, kAll, 0}, c.canvas);
        p.OptRow(1)[ZT_OPT::kYarnOut1] = 1;
        RunLists run(p.Rows());
        run.s.m_pInsRows[1] = {Pass(161, 1)};
        run.marks[1] = InsRowList(static_cast<size_t>(c.marks), Pass(100, 0));
        TestPattern before = p;
        ASSERT_EQ(RebuildTflwRun(run.s, DesignOf(p), 3, 2, run.marks), c.result) << c.canvas << " " << c.marks;
        if (c.result == 0) continue;
        uint8_t* expected = before.OptRow(1);
        if (c.cleared) {
            for (int b : {67, 68, 70, 71, 72}) expected[b] = 0;
        }
        for (int r = 0; r < p.Rows(); ++r) {
            for (int plane = 0; plane < 3; ++plane) EXPECT_EQ(p.GetRow(plane, r), before.GetRow(plane, r)) << r;
            EXPECT_EQ(Record(p, r), Record(before, r)) << c.canvas << " " << c.marks << " " << r;
        }
        EXPECT_EQ(run.s.m_pInsRows[1].size(), 1u);
        EXPECT_EQ(run.marks[1].size(), static_cast<size_t>(c.marks));
    }
}

TEST(TflwRebuild, ProgressRunsUpTo100) {
    TestPattern p = Design({kAuto, 0, 0}, 10);
    RunLists run(p.Rows());
    run.s.m_pInsRows[0] = {Pass(161, 1)};
    int result = 0;
    const std::vector<int64_t> progress =
        ProgressOf([&] { return RebuildTflwRun(run.s, DesignOf(p), 3, 1, run.marks); }, result);
    ASSERT_EQ(result, 0);
    const std::vector<int64_t> expected = {static_cast<int32_t>(0x80000000u + 33),
                                           static_cast<int32_t>(0x80000000u + 66),
                                           static_cast<int32_t>(0x80000000u + 100)};
    EXPECT_EQ(progress, expected);
}

TEST(TflwRebuild, ShoeModulesFillThePassesOnly) {
    TestPattern p = Design({0, kAuto, 0}, 10);
    p.Row(0, 2)[4] = 208;  // a source row keeps its module code
    RunLists run(p.Rows());
    tagINSROW pass = Pass(161, 1);
    pass.row[4] = 208;
    pass.row[5] = 208;
    run.s.m_pInsRows[1] = {pass};
    ShoeModuleTable modules;
    modules[208].push_front(tagModule{1, 3, {8, 0, 9}});
    const uint8_t savedShoe = CCPL::m_bShoe;
    const ShoeModuleTable* savedModules = CCPL::m_pShoeModule;
    CCPL::m_bShoe = 1;
    CCPL::m_pShoeModule = &modules;
    const int result = RebuildTflwRun(run.s, DesignOf(p), 3, 2, run.marks);
    CCPL::m_bShoe = savedShoe;
    CCPL::m_pShoeModule = savedModules;
    ASSERT_EQ(result, 0);
    EXPECT_EQ(p.Row(0, 1)[4], 8);
    EXPECT_EQ(p.Row(0, 1)[5], 0);
    EXPECT_EQ(p.Row(0, 1)[6], 0);
    EXPECT_EQ(p.Row(0, 2)[4], 208);
}

TEST(TflwEntryRow, BackStitchesOfTheFirstRowsPassesMarkTheRowBefore) {
    TestPattern p = Design({0, kAll}, 6);
    p.SetRow(0, 0, {11, 8, 8, 8, 8, 8, 8, 8});
    RunLists run(p.Rows());
    tagINSROW a = Pass(9, 1);
    a.row[2] = 8;
    tagINSROW b = Pass(0, 2);
    b.row[4] = 10;
    run.s.m_pInsRows[1] = {a, b};
    const uint8_t saved = CCPL::m_stDumu.bDig;
    CCPL::m_stDumu.bDig = 23;
    SetTflwEntryRow(run.s, DesignOf(p), 2);
    SetTflwEntryRow(run.s, DesignOf(p), 1);  // no row before the run: nothing
    CCPL::m_stDumu.bDig = saved;
    EXPECT_EQ(p.GetRow(0, 0), (Row{11, 7, 8, 8, 7, 8, 8, 8}));
    for (int b : {24, 35, 39, 43, 47}) EXPECT_EQ(Byte(p, 0, b), 23) << b;
    EXPECT_EQ(Byte(p, 1, ZT_OPT::kKnitDumu), 33);
}

TEST(TflwEntryRow, BedMarksOfAList) {
    tagINSROW a = NewInsRow(6);
    a.row = {8, 9, 0, 10, 8, 0};
    tagINSROW b = NewInsRow(6);
    b.row = {9, 8, 0, 4, 0, 0};
    Row marks(6, 0xFF);
    GetTflwBedMarks(marks.data(), {a, b}, 6);
    EXPECT_EQ(marks, (Row{0x11, 0x11, 0, 0x10, 0x01, 0}));
}

}  // namespace tflw_rebuild_test
}  // namespace zt_test

// The walk of a normal jacquard run: where rows split, which carriers a row and a part
// knit with, the neck marker, colour 70, kept codes and elastic lines.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "tests/ulmo/model/test_pattern.h"
#include "ulmo/model/ccpl.h"
#include "ulmo/model/status_codes.h"
#include "ulmo/model/zt_opt.h"
#include "ulmo/quor/quor.h"
#include "ulmo/smart/tflw_expand.h"
#include "ulmo/smart/tflw_expand_run.h"

namespace zt_test {
namespace tflw_expand_test {

using Row = std::vector<uint8_t>;

constexpr int kWidth = 16;
constexpr int kCanvas = 10;
constexpr uint8_t kAll = 59;
constexpr uint8_t kAuto = 60;
constexpr uint8_t F1 = 161, F2 = 162, F3 = 163, F5 = 165, F6 = 166;

// Keeps the settings a test changes.
class TflwWalk : public ::testing::Test {
protected:
    void SetUp() override {
        std::memcpy(pairs_, CCPL::m_nGauzePair, sizeof pairs_);
        laika_ = CCPL::m_nLaikaMode;
        safe_ = CCPL::m_nYintaSafe;
        tuck_ = CCPL::m_stDumu.bTflwTuck;
        std::memset(CCPL::m_nGauzePair, 0, sizeof pairs_);
        CCPL::m_nLaikaMode = 1;
        CCPL::m_nYintaSafe = 10;
        CCPL::m_stDumu.bTflwTuck = 31;
    }
    void TearDown() override {
        std::memcpy(CCPL::m_nGauzePair, pairs_, sizeof pairs_);
        CCPL::m_nLaikaMode = laika_;
        CCPL::m_nYintaSafe = safe_;
        CCPL::m_stDumu.bTflwTuck = tuck_;
    }

    // Rows of the given knit types and codes on the canvas.
    void Design(const std::vector<uint8_t>& types, const std::vector<Row>& rows) {
        for (size_t r = 0; r < rows.size(); ++r) {
            p.SetRow(0, static_cast<int>(r), rows[r]);
            p.OptRow(static_cast<int>(r))[ZT_OPT::kKnitType] = types[r];
            p.OptRow(static_cast<int>(r))[ZT_OPT::kStyle] = 1;
        }
        count = static_cast<int>(rows.size());
    }
    TflwRun Run() { return TflwRun(s, SmartDesign{p.Planes(), kWidth, kCanvas, p.Opt()}, count); }
    TflwRowView View(TflwRun& run, int r) {
        TflwRowView v = ReadTflwRow(run, r);
        LoadTflwNextRow(run, v);
        return v;
    }

    TestPattern p{kWidth, kCanvas};
    SmartContext s;
    int count = 0;

private:
    uint8_t pairs_[16] = {};
    uint8_t laika_ = 0, safe_ = 0, tuck_ = 0;
};

Row Repeat(std::initializer_list<std::pair<uint8_t, int>> runs) {
    Row row;
    for (const auto& [code, n] : runs) row.insert(row.end(), static_cast<size_t>(n), code);
    return row;
}

struct SplitCase {
    const char* name;
    uint8_t type;
    Row row;
    int leftEnd, rightStart;   // the split carried in
    uint16_t left, right;      // its parts' carriers
    int wantLeft, wantRight;   // the split after the decision, < 1 none
};

TEST_F(TflwWalk, AutomaticRowsSplitAtAGapOfFourEmptyNeedles) {
    const Row gap = Repeat({{F1, 4}, {0, 4}, {F2, 4}});
    const Row narrow = Repeat({{F1, 4}, {0, 3}, {F2, 5}});
    const Row later = Repeat({{F1, 6}, {0, 4}, {F2, 2}});
    const std::vector<SplitCase> cases = {
        // The gap's first empty needle ends the left part, the next starts the right.
        {"gap", kAuto, gap, -1, -1, 0, 0, 5, 6},
        {"three empty needles", kAuto, narrow, -1, -1, 0, 0, -1, -1},
        // A split looks for its gap from its left end on and moves to it.
        {"moves", kAuto, later, 5, 6, 1, 2, 7, 8},
        // Without a gap it stays while both parts' carriers are there, else it ends.
        {"stays", kAuto, narrow, 5, 6, 1, 2, 5, 6},
        {"ends", kAuto, narrow, 5, 6, 1, 4, -1, -1},
    };
    for (const SplitCase& c : cases) {
        SCOPED_TRACE(c.name);
        Design({c.type}, {c.row});
        TflwRun run = Run();
        run.leftEnd = c.leftEnd;
        run.rightStart = c.rightStart;
        run.partGauzes[kTflwLeft] = c.left;
        run.partGauzes[kTflwRight] = c.right;
        DecideTflwSplit(run, ReadTflwRow(run, 0));
        EXPECT_EQ(run.leftEnd < 1 ? -1 : run.leftEnd, c.wantLeft);
        EXPECT_EQ(run.leftEnd < 1 ? -1 : run.rightStart, c.wantRight);
    }
}

TEST_F(TflwWalk, AGlobalRunTakesItsMainAndPartnerSetsAndSplitsBetweenThem) {
    // Carriers 1, 2, 5, 6 with partners 1-5 and 2-6: the main set is {1, 2}.
    CCPL::m_nGauzePair[0] = 5;
    CCPL::m_nGauzePair[1] = 6;
    Design({kAll, kAll}, {Repeat({{F1, 2}, {F2, 2}, {F5, 2}, {F6, 2}}), Repeat({{F5, 2}, {F6, 2}, {F1, 4}})});
    TflwRun run = Run();
    run.phase[kTflwLeft] = 1;
    DecideTflwSplit(run, ReadTflwRow(run, 0));
    EXPECT_EQ(run.mainSet, 0x0003);
    EXPECT_EQ(run.pairSet, 0x0030);
    EXPECT_EQ(run.leftEnd, 4);
    EXPECT_EQ(run.rightStart, 5);
    EXPECT_EQ(run.partGauzes[kTflwLeft], 0x0003);
    EXPECT_EQ(run.partGauzes[kTflwRight], 0x0030);
    EXPECT_EQ(run.phase[kTflwLeft], 1);

    // The partner set on the left: the main set's phase goes with it to the right.
    DecideTflwSplit(run, ReadTflwRow(run, 1));
    EXPECT_EQ(run.leftEnd, 4);
    EXPECT_EQ(run.rightStart, 5);
    EXPECT_EQ(run.partGauzes[kTflwLeft], 0x0030);
    EXPECT_EQ(run.phase[kTflwLeft], 0);
    EXPECT_EQ(run.phase[kTflwRight], 1);
}

TEST_F(TflwWalk, AGlobalSplitWithoutGapOrSecondSetEnds) {
    CCPL::m_nGauzePair[0] = 5;
    Design({kAll}, {Repeat({{F1, 12}})});
    TflwRun run = Run();
    run.leftEnd = 5;
    run.rightStart = 6;
    DecideTflwSplit(run, ReadTflwRow(run, 0));
    EXPECT_LT(run.leftEnd, 1);
}

TEST_F(TflwWalk, EveryRowOfAGlobalRunKnitsTheWholeSet) {
    CCPL::m_nGauzePair[0] = 5;
    // Row 0 shows carrier 1 only; the run also uses 2 (main) and 5 (partner of 1).
    Design({kAll, kAll}, {Repeat({{F1, 8}}), Repeat({{F1, 4}, {F2, 4}})});
    p.SetRow(0, 2, Repeat({{F5, 8}}));
    p.OptRow(2)[ZT_OPT::kKnitType] = kAll;
    count = 3;
    TflwRun run = Run();
    TflwRowView v = View(run, 0);
    DecideTflwSplit(run, v);
    ASSERT_EQ(ExpandTflwWholeRow(run, v), 0);
    EXPECT_EQ(TflwMaskOf(run.wholeList), 0x0003);
}

TEST_F(TflwWalk, ANeckMarkerIsKnittedInTheNeckYarnAndSplitsTheRowsAfterIt) {
    Design({kAuto, kAuto}, {Repeat({{F3, 5}, {159, 4}, {F3, 7}}), Repeat({{F3, 5}, {0, 4}, {F3, 7}})});
    TflwRun run = Run();
    TflwRowView v = View(run, 0);
    DecideTflwSplit(run, v);
    ASSERT_EQ(ExpandTflwWholeRow(run, v), 0);
    EXPECT_EQ(p.GetRow(0, 0), Repeat({{F3, 16}}));
    EXPECT_EQ(run.leftEnd, 6);
    EXPECT_EQ(run.rightStart, 9);

    // A marker at the row's left end: the right part knits first; at its right end the left.
    for (const auto& [row, order] : {std::pair{Repeat({{159, 3}, {F3, 13}}), 0},
                                     std::pair{Repeat({{F3, 13}, {159, 3}}), 1}}) {
        Design({kAuto}, {row});
        TflwRun edge = Run();
        edge.order = 1 - order;
        TflwRowView e = View(edge, 0);
        ASSERT_EQ(ExpandTflwWholeRow(edge, e), 0);
        EXPECT_EQ(edge.order, order);
    }
}

TEST_F(TflwWalk, ANextRowWithNewCarriersOnOneSideIsSplitAhead) {
    // This row knits carrier 1; the next brings 2 and 3 on the left of 1's area.
    Design({kAuto, kAuto}, {Repeat({{F1, 16}}), Repeat({{F2, 2}, {F3, 2}, {0, 4}, {F1, 8}})});
    TflwRun run = Run();
    TflwRowView v = View(run, 0);
    ASSERT_EQ(ExpandTflwWholeRow(run, v), 0);
    // Split after needle 4, one further: needle 5 is empty.
    EXPECT_EQ(run.leftEnd, 5);
    EXPECT_EQ(run.rightStart, 6);
    EXPECT_EQ(run.partGauzes[kTflwLeft], 0x0006);
    EXPECT_EQ(run.partGauzes[kTflwRight], 0x0001);
    EXPECT_EQ(run.order, 0);

    // One new carrier is not enough.
    Design({kAuto, kAuto}, {Repeat({{F1, 16}}), Repeat({{F2, 4}, {0, 4}, {F1, 8}})});
    TflwRun one = Run();
    TflwRowView w = View(one, 0);
    ASSERT_EQ(ExpandTflwWholeRow(one, w), 0);
    EXPECT_LT(one.leftEnd, 1);
}

TEST_F(TflwWalk, ElasticLinesFollowTheRowWithItsKeptCodesBeforeThem) {
    for (const uint8_t mode : {1, 2}) {
        SCOPED_TRACE(mode);
        CCPL::m_nLaikaMode = mode;
        s = SmartContext{};
        Row row = Repeat({{F1, 8}, {F2, 8}});
        row[0] = 61;  // a transfer at the left edge
        Design({kAuto}, {row});
        p.OptRow(0)[ZT_OPT::kWideGauze1] = 4;
        TflwRun run = Run();
        TflwRowView v = View(run, 0);
        ASSERT_EQ(ExpandTflwWholeRow(run, v), 0);
        // The row's passes, then its kept codes, then the lines.
        const InsRowList& list = s.m_pInsRows[0];
        ASSERT_GE(list.size(), static_cast<size_t>(1 + mode));
        const size_t kept = list.size() - 1 - mode;
        EXPECT_EQ(list[kept].bFlag, 1);
        EXPECT_EQ(list[kept].row[0], 61);
        for (size_t k = kept + 1; k < list.size(); ++k) {
            EXPECT_EQ(list[k].bGauze, 4);
            EXPECT_EQ(list[k].bDumu, 31);
        }
        EXPECT_TRUE(run.marks[0].empty());
        // Each line flips the phase; in mode 1 the part knitted second starts opposite.
        EXPECT_EQ(run.laika[0], mode == 1 ? 1 : 0);
        EXPECT_EQ(run.laika[1] != run.laika[2], mode == 1);
    }
}

TEST_F(TflwWalk, WithoutAnElasticCarrierTheKeptCodesStayMarks) {
    Row row = Repeat({{F1, 16}});
    row[3] = 71;
    Design({kAuto}, {row});
    TflwRun run = Run();
    TflwRowView v = View(run, 0);
    ASSERT_EQ(ExpandTflwWholeRow(run, v), 0);
    for (const tagINSROW& row : s.m_pInsRows[0]) EXPECT_EQ(row.bFlag, 0);
    ASSERT_EQ(run.marks[0].size(), 1u);
    EXPECT_EQ(run.marks[0][0].bFlag, 1);
    EXPECT_EQ(run.marks[0][0].row[3], 71);
    EXPECT_EQ(p.Row(0, 0)[3], F1);
}

TEST_F(TflwWalk, Colour70KnitsWithItsPartsCarrierOrOneBorrowedFromAbove) {
    // Row 1 splits at the gap: its left part has carrier 1, its right part only 70; the
    // row above brings carrier 3 there.
    Design({0, kAuto, kAll},
           {Repeat({{F1, 16}}), Repeat({{F1, 3}, {70, 2}, {0, 5}, {70, 6}}), Repeat({{F1, 5}, {0, 5}, {F3, 6}})});
    TflwRun run = Run();
    run.leftEnd = 6;
    run.rightStart = 7;
    TflwRowView v = View(run, 1);
    ASSERT_EQ(ExpandTflwSplitRow(run, v), 0);
    EXPECT_EQ(p.GetRow(0, 1), Repeat({{F1, 5}, {0, 5}, {F3, 6}}));
    ASSERT_EQ(run.marks[0].size(), 1u);
    EXPECT_EQ(run.marks[0][0].row, Repeat({{0, 3}, {110, 2}, {0, 5}, {110, 6}}));
    // The borrowing part makes the next global row an automatic one.
    EXPECT_EQ(p.OptRow(2)[ZT_OPT::kKnitType], kAuto);
}

TEST_F(TflwWalk, Colour70WithNoCarrierToBorrowStopsAtItsRow) {
    Design({0, kAuto, 0}, {Repeat({{F1, 16}}), Repeat({{F1, 5}, {0, 5}, {70, 6}}), Row(kWidth, 1)});
    TflwRun run = Run();
    run.leftEnd = 6;
    run.rightStart = 7;
    TflwRowView v = View(run, 1);
    EXPECT_EQ(ExpandTflwSplitRow(run, v), ZT_ST_GAUZE_POS_ERROR);
    EXPECT_EQ(s.m_nStopStatus, ZT_ST_GAUZE_POS_ERROR);
    EXPECT_EQ(s.m_nStopRow, 1);
}

TEST_F(TflwWalk, FarPartsShareOneTwoCarrierElasticLine) {
    // Parts 1-3 and 14-16 lie further apart than the safety length of 10.
    Design({kAuto}, {Repeat({{F1, 1}, {F2, 2}, {0, 10}, {F3, 1}, {F5, 2}})});
    p.OptRow(0)[ZT_OPT::kWideGauze1] = 7;
    p.OptRow(0)[ZT_OPT::kWideGauze2] = 8;
    TflwRun run = Run();
    run.leftEnd = 4;
    run.rightStart = 5;
    TflwRowView v = View(run, 0);
    ASSERT_EQ(ExpandTflwSplitRow(run, v), 0);
    EXPECT_EQ(TflwMaskOf(run.partList[kTflwLeft]), 0x0003);
    EXPECT_EQ(TflwMaskOf(run.partList[kTflwRight]), 0x0014);
    ASSERT_FALSE(s.m_pInsRows[0].empty());
    const tagINSROW& line = s.m_pInsRows[0].back();
    EXPECT_EQ(line.bKnitType, 91);
    EXPECT_EQ(line.bGauze, 2);
    EXPECT_EQ(line.bDumu, 31);
    EXPECT_EQ(line.second, Repeat({{7, 3}, {0, 10}, {8, 3}}));
    EXPECT_EQ(run.laika[1], 1);
    EXPECT_EQ(run.laika[2], 1);
}

TEST_F(TflwWalk, NearPartsKnitInTurnAndTheOrderFlips) {
    Design({kAuto}, {Repeat({{F1, 4}, {F2, 2}, {0, 4}, {F3, 6}})});
    p.OptRow(0)[ZT_OPT::kWideGauze2] = 8;
    TflwRun run = Run();
    run.leftEnd = 7;
    run.rightStart = 8;
    run.order = 0;
    TflwRowView v = View(run, 0);
    ASSERT_EQ(ExpandTflwSplitRow(run, v), 0);
    // The right part is a single carrier: knitted plainly, then its elastic line.
    const InsRowList& list = s.m_pInsRows[0];
    ASSERT_GE(list.size(), 2u);
    EXPECT_EQ(list[0].bGauze, 3);
    EXPECT_EQ(list[1].bGauze, 8);
    EXPECT_TRUE(run.partList[kTflwRight].empty());
    EXPECT_EQ(TflwMaskOf(run.partList[kTflwLeft]), 0x0003);
    EXPECT_EQ(run.order, 1);
}

TEST_F(TflwWalk, ARefusedBackingStopsTheRunAtItsRowWithoutARebuild) {
    // Backing type 2 leaves too many back needles empty with four carriers.
    const Row four = Repeat({{F1, 4}, {F2, 4}, {F3, 4}, {164, 4}});
    Design({0, kAll, kAll, 0}, {Repeat({{1, 16}}), four, four, Repeat({{1, 16}})});
    for (int r = 1; r <= 2; ++r) p.OptRow(r)[ZT_OPT::kStyle] = 2;
    p.OptRow(3)[ZT_OPT::kEndMark] = 1;
    TestPattern before = p;
    CQUOR::m_stError = {0, 0};
    const uint8_t sides[16] = {};
    EXPECT_EQ(ExpandSmartTflw(s, p.Planes(), kWidth, kCanvas, p.Opt(), 2, count, sides), -122);
    EXPECT_EQ(CQUOR::m_stError.nRow, 2);
    // The refused row is the first: nothing was turned, moved or inserted.
    for (int r = 0; r < kCanvas; ++r) {
        EXPECT_EQ(p.GetRow(0, r), before.GetRow(0, r)) << r;
        EXPECT_TRUE(std::equal(p.OptRow(r), p.OptRow(r) + ZT_OPT::kSize, before.OptRow(r))) << r;
    }
    EXPECT_TRUE(s.m_pInsRows.empty());
    EXPECT_TRUE(s.m_pTrocarRecs.empty());
    EXPECT_TRUE(s.m_pNeedleMask.empty());
}

}  // namespace tflw_expand_test
}  // namespace zt_test

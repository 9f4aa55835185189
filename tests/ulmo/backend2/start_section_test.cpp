// Back end 2's run state: the start-section carriers and the walk-state reset; on
// controller type 5 the programmes built at the start-section mark.

#include <gtest/gtest.h>

#include <algorithm>

#include "tests/ulmo/backend2/walks_fixture.h"
#include "tests/ulmo/model/test_pattern.h"
#include "ulmo/backend2/ccompile2.h"
#include "ulmo/model/zt_opt.h"

namespace zt_test {
namespace start_section_test {

class Backend2StartSection : public ::testing::Test {
protected:
    Backend2StartSection() : pattern(10, 4) {
        engine.m_nWidth = 10;
        engine.m_nHeight = 3;
        for (int r = 0; r < 4; ++r) {
            pattern.SetRow(0, r, std::vector<uint8_t>(10, 1));
            pattern.OptRow(r)[ZT_OPT::kGauze1] = static_cast<uint8_t>(r + 1);
        }
    }
    int Plan() { return engine.PlanStartSection(pattern.Planes(), pattern.Opt(), 10, ZT_OPT::kSize); }

    TestPattern pattern;
    CCompile2 engine;
};

TEST_F(Backend2StartSection, WithoutAMarkEveryCarrierBelongsToTheStart) {
    EXPECT_EQ(Plan(), 0);
    EXPECT_EQ(engine.m_nStartGauze, 0xFFFF);
}

TEST_F(Backend2StartSection, AMarkLimitsTheStartToTheCarriersOfTheRowsUpToIt) {
    pattern.OptRow(1)[ZT_OPT::kEndMark] = 4;
    EXPECT_EQ(Plan(), 2);
    EXPECT_EQ(engine.m_nStartGauze, 0x0003);  // carriers 1 and 2 of rows 1 and 2
    pattern.OptRow(1)[ZT_OPT::kEndMark] = 0;
    EXPECT_EQ(Plan(), 0);  // a second plan starts again from all sixteen
    EXPECT_EQ(engine.m_nStartGauze, 0xFFFF);
}

TEST_F(Backend2StartSection, AMarkPastTheHeightIsNoMark) {
    pattern.OptRow(3)[ZT_OPT::kEndMark] = 4;
    EXPECT_EQ(Plan(), 0);
}

TEST_F(Backend2StartSection, TheWalkResetClearsBackEnd2sState) {
    engine.m_nRows = 4;
    engine.m_nYinta3Mode = 5;
    engine.m_nAuxLineCount = 7;
    engine.m_nFirstKnitRow = 2;
    engine.m_bTranAfterRock = 1;
    engine.m_nCurSys = 2;
    engine.ResetWalkState(pattern.Opt(), ZT_OPT::kSize, 4);
    EXPECT_EQ(engine.m_nYinta3Mode, -1);
    EXPECT_EQ(engine.m_nAuxLineCount, 0);
    EXPECT_EQ(engine.m_nFirstKnitRow, 0);
    EXPECT_EQ(engine.m_bTranAfterRock, 0);
    EXPECT_EQ(engine.m_nCurSys, 1);
}

// The control walk at the row after the mark: the loops of every needle make the first
// board-end row, and a run of nine empty needles between loops is the gap.
TEST_F(Backend2StartSection, TheFirstBoardEndRowHoldsTheLoopsAndFindsTheGap) {
    for (const int empty : {8, 9}) {
        SCOPED_TRACE(empty);
        CCompile2 e;
        e.m_nWidth = 20;
        e.m_nHeight = 3;
        e.m_nRows = 4;
        e.m_pLoopOrigin.assign(20, tagKNITINFO{});
        for (int n = 0; n < 20; ++n) {
            if (n >= 2 && n < 2 + empty) continue;
            e.m_pLoopOrigin[n].bFront = 1;
            e.m_pLoopOrigin[n].bBack = n == 0 ? 1 : 0;
        }
        pattern.OptRow(0)[ZT_OPT::kEndMark] = ZT_OPT::kMastEnd;
        ASSERT_EQ(e.StartSectionStep(CCompile2::Side::Con, pattern.Opt(), ZT_OPT::kSize, 1), 1);
        ASSERT_FALSE(e.m_EndPro.vLines.empty());
        std::vector<uint8_t> expected(20, 1);
        expected[0] = 3;
        for (int n = 3; n <= 2 + empty; ++n) expected[n - 1] = empty >= 9 ? (n % 2 == 0 ? 4 : 5) : 0;
        EXPECT_EQ(e.m_EndPro.vLines[0].pRow1, expected);
        EXPECT_EQ(e.m_nEndConIndex, 0);
    }
}

TEST_F(Backend2StartSection, TheNeedleWalkKeepsTheCarriersAtTheFirstMarkOnly) {
    engine.m_nRows = 4;
    pattern.OptRow(0)[ZT_OPT::kEndMark] = ZT_OPT::kMastEnd;
    pattern.OptRow(1)[ZT_OPT::kEndMark] = ZT_OPT::kMastEnd;
    engine.m_Gauze.ChangeGauzePos(3, 17);
    ASSERT_EQ(engine.StartSectionStep(CCompile2::Side::Dat, pattern.Opt(), ZT_OPT::kSize, 1), 1);
    engine.m_Gauze.ChangeGauzePos(3, 4);
    ASSERT_EQ(engine.StartSectionStep(CCompile2::Side::Dat, pattern.Opt(), ZT_OPT::kSize, 2), 1);
    EXPECT_EQ(engine.m_StartSectPos[2], 17);
    EXPECT_TRUE(engine.m_EndPro.vLines.empty());  // the needle walk builds no programme
}

// Rows of a start section on controller type 5: the mark before the last row, on the
// first row, twice, before back knitting, and over knitting split by a gap.
const Design kStartSectionDesigns[] = {
    {"mark before the last row", [](TestPattern& p, int rows) { p.OptRow(rows - 2)[ZT_OPT::kEndMark] = ZT_OPT::kMastEnd; }},
    {"mark on the first row", [](TestPattern& p, int) { p.OptRow(0)[ZT_OPT::kEndMark] = ZT_OPT::kMastEnd; }},
    {"two marks",
     [](TestPattern& p, int rows) {
         for (int r = 0; r < rows - 1; ++r) p.OptRow(r)[ZT_OPT::kEndMark] = ZT_OPT::kMastEnd;
     }},
    {"back knitting after the mark",
     [](TestPattern& p, int rows) {
         p.OptRow(0)[ZT_OPT::kEndMark] = ZT_OPT::kMastEnd;
         Fill(p, rows - 1, 0, kWidth - 1, kBack);
     }},
    {"a gap in the knitting",
     [](TestPattern& p, int rows) {
         for (int r = 0; r < rows; ++r) Fill(p, r, 5, 14, 0);
         p.OptRow(rows - 2)[ZT_OPT::kEndMark] = ZT_OPT::kMastEnd;
     }},
};

TEST_F(Backend2Walks, StartSectionDesignsAgree) {
    macType_ = 5;
    ExpectWalksAgree(kStartSectionDesigns);
}

// Four rows marked after the second: the programme file holds the main rows, then the
// start and board-end rows, and their records after the block head; the first main
// record links the start programme and the first record after the mark the board end.
TEST_F(Backend2Walks, AStartSectionMarkWritesTheStartAndBoardEndProgrammes) {
    macType_ = 5;
    TestPattern p(kWidth, kCanvas);
    Plain(p, 4, 0);
    p.OptRow(1)[ZT_OPT::kEndMark] = ZT_OPT::kMastEnd;
    const Compiled c = Compile(p, 4, 2);
    ASSERT_EQ(c.result & 1u, 1u);
    const int mainRows = c.Reported(109);
    // Start: five rows, then the last row (no other carrier); board end: the loops, two
    // run-in rows.
    EXPECT_EQ(c.DatRows(), mainRows + 6 + 3);
    const size_t recordHead = 16 + 10 * static_cast<size_t>(c.DatRows()) + 16;
    ASSERT_GE(c.dat.size(), recordHead + 4);
    // Start: first, two middle and the last record; board end: K1-K12, Z1, Z2.
    EXPECT_EQ(zt::GetU16LE(c.dat.data() + recordHead + 2), 4 + 14);

    ASSERT_GE(c.Records(), 4);
    const auto link = [&](int k) { return c.con[kCntFileHead + static_cast<size_t>(k) * kCntLineSize + 114]; };
    EXPECT_EQ(link(0), 1);
    int boardEnd = -1;
    for (int k = 1; k < c.Records(); ++k) {
        if (link(k) == 2) boardEnd = k;
        else EXPECT_EQ(link(k), 0) << k;
    }
    ASSERT_GT(boardEnd, 0);
    EXPECT_EQ(c.lines[2], boardEnd + 1);  // the first row after the mark
}


// A mark eight rows on: before the first row the start board's carriers run out to the
// knitting in a programme of their own (a line out and the carriage's way back), when
// the knitting lies right of them; both walks still agree on the main rows.
TEST_F(Backend2Walks, AMarkAheadPlacesTheStartBoardCarriersFirst) {
    macType_ = 5;
    int rowsWithoutPlacing = 0;
    for (const int from : {0, 12}) {
        SCOPED_TRACE(from);
        TestPattern p(kWidth, kCanvas);
        Plain(p, 10, 0);
        for (int r = 0; r < 10; ++r) std::fill_n(p.Row(0, r), from, uint8_t{0});
        p.OptRow(7)[ZT_OPT::kEndMark] = ZT_OPT::kMastEnd;
        const Compiled c = Compile(p, 10, 2);
        ASSERT_EQ(c.result & 1u, 1u) << ::testing::PrintToString(c.messages);
        EXPECT_EQ(c.Reported(109), 10);
        EXPECT_EQ(c.Records(), 10);
        if (from == 0) {
            rowsWithoutPlacing = c.DatRows();
        } else {
            EXPECT_EQ(c.DatRows(), rowsWithoutPlacing + 2);
        }
    }
}

// Before the mark the rows knit nothing (no start board at all), or nothing the start
// board casts on from (a start board of one row and no record): the programme file
// keeps no board end then, and no main record may link one.
TEST_F(Backend2Walks, WithoutStartRecordsNoMainRecordLinksAProgramme) {
    macType_ = 5;
    for (const uint8_t first : {0, 3}) {
        SCOPED_TRACE(static_cast<int>(first));
        // One more row or an empty system brings the carriage back when needed.
        Compiled c;
        for (int attempt = 0; attempt < 6 && (c.result & 1u) == 0; ++attempt) {
            const int rows = 4 + attempt % 2;
            TestPattern p(kWidth, kCanvas);
            Plain(p, rows, 0);
            Fill(p, 0, 0, kWidth - 1, first);
            p.OptRow(0)[ZT_OPT::kEndMark] = ZT_OPT::kMastEnd;
            p.OptRow(rows - 1)[ZT_OPT::kEmptyPasses] = static_cast<uint8_t>(attempt / 2);
            c = Compile(p, rows, 2);
        }
        ASSERT_EQ(c.result & 1u, 1u);
        for (int k = 0; k < c.Records(); ++k) {
            EXPECT_EQ(c.con[kCntFileHead + static_cast<size_t>(k) * kCntLineSize + 114], 0) << k;
        }
    }
}


// The carriers of the start section are in work from the start: carrier 2 of the first
// two rows, whose start position lies right of the knitting, is not taken out by the
// board end and is reported as left in work; the waste yarn 1 is taken out.
TEST_F(Backend2Walks, TheStartSectionCarriersAreInWorkFromTheStart) {
    // Empty systems before the last row bring the carriage back to the left.
    for (uint8_t empty = 0; empty <= 2; ++empty) {
        TestPattern p(kWidth, kCanvas);
        Plain(p, 4, 0);
        p.OptRow(0)[ZT_OPT::kGauze1] = p.OptRow(1)[ZT_OPT::kGauze1] = 2;
        p.OptRow(2)[ZT_OPT::kEndMark] = ZT_OPT::kMastEnd;
        p.OptRow(3)[ZT_OPT::kEndMark] = 1;
        p.OptRow(3)[ZT_OPT::kEmptyPasses] = empty;
        for (int r = 0; r < kCanvas; ++r) ulmo::SetOptSrcLine(p.OptRow(r), static_cast<uint16_t>(r + 1));
        CCompile2 e;
        e.m_nWidth = kWidth;
        e.m_nHeight = 4;
        e.m_nSysCams = 2;
        e.m_nMacType = 5;
        const int16_t starts[16] = {1, kWidth + 5};
        e.m_Gauze.SetGauzeSrcPos(starts);
        TempFolder folder;
        recorder_.sent.clear();
        uint8_t* planes[3] = {p.Plane(0), p.Plane(1), p.Plane(2)};
        if ((e.Execute(planes, p.Opt(), kWidth, ZT_OPT::kSize, kCanvas, folder / "piece") & 1u) == 0) continue;
        EXPECT_EQ(e.m_nStartGauze, 0x0003);
        EXPECT_EQ(e.m_Gauze.IsGauzeOut(1), 2);
        EXPECT_EQ(e.m_Gauze.IsGauzeOut(2), 1);
        const auto messages = ulmo_test::CompileMessages(recorder_);
        // Named with the second row, its last.
        EXPECT_NE(std::find(messages.begin(), messages.end(), std::make_pair(ZT_ST_GAUZE_NOT_OUT, 2 | 2 << 24)),
                  messages.end());
        return;
    }
    FAIL() << "the design never ended on the left";
}

}  // namespace start_section_test
}  // namespace zt_test

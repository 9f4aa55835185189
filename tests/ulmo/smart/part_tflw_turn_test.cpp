#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "tests/ulmo/model/test_pattern.h"
#include "tests/ulmo/smart/ins_row_codes.h"
#include "ulmo/model/ccpl.h"
#include "ulmo/smart/part_tflw_turn.h"

namespace part_tflw_turn_test {

using smart_test::Codes;
using smart_test::CodesOf;
using Sects = std::vector<tagSUOGU>;

constexpr int kWidth = 24;
constexpr int kCanvas = 8;
constexpr int kRow = 4;  // 1-based row after the run's last row; its list is index kRow - 1

tagSUOGU Sect(int carrier, int first, int last) {
    return tagSUOGU{static_cast<uint8_t>(160 + carrier), static_cast<int16_t>(first),
                    static_cast<int16_t>(last), 0};
}

// The end of a run: the row after it (plane-0 row kRow - 1) knits 8 on needles 1..20.
struct RunEnd {
    zt_test::TestPattern p{kWidth, kCanvas};
    SmartContext s;

    RunEnd() {
        s.m_pInsRows.resize(kCanvas);
        s.m_pDropRows.resize(kCanvas);
        s.m_pMarkRows.resize(kCanvas);
        for (int n = 1; n <= 20; ++n) p.Row(0, kRow - 1)[n - 1] = 8;
    }
    // Carrier k stands at pos on side `side`, having started on `start` at needle 2.
    void Stand(int k, int side, int pos, int start) {
        s.m_nGauzeDrt[k - 1] = static_cast<uint8_t>(side);
        s.m_nGauzePos[k - 1] = static_cast<int16_t>(pos);
        s.m_nSrcGauzeDrt[k - 1] = static_cast<uint8_t>(start);
        s.m_nSrcGauzePos[k - 1] = 2;
    }
    // The row after the run as the expansion ends it: the carriers standing inside the
    // knitting (two needles off its edges) turn, tie in and leave.
    void EndRun(int flag) {
        Sects ends;
        for (int k = 1; k <= 16; ++k) {
            const int pos = s.m_nGauzePos[k - 1];
            if (1 + 2 < pos && pos < 20 - 2) ends.push_back(Sect(k, pos, pos));
        }
        if (ends.empty()) return;
        AddEndTurnRows(s, ends, kRow, kWidth);
        AddEndTuckRows(s, p.Plane(0), kWidth, kCanvas, ends, kRow);
        AddEndTuckRows1x1(s, p.Plane(0), kWidth, kCanvas, ends, flag, kRow);
    }
    const InsRowList& List() const { return s.m_pInsRows[kRow - 1]; }
    Codes Drops(int index) const {
        return s.m_pDropRows[index].empty() ? Codes{} : CodesOf(s.m_pDropRows[index].front());
    }
};

TEST(PartTflwEndRows, CarriersAtTheEdgesGetNoRows) {
    RunEnd r;
    r.Stand(1, 0, 3, 0);   // on its start side, but at the left edge's margin
    r.Stand(2, 1, 18, 0);  // off its start side, at the right edge's margin
    r.s.m_nPassDrt = 0;
    r.EndRun(1);
    for (const InsRowList& list : r.s.m_pInsRows) EXPECT_TRUE(list.empty());
    for (const InsRowList& list : r.s.m_pDropRows) EXPECT_TRUE(list.empty());
    EXPECT_EQ(r.s.m_nGauzeDrt[0], 0);
    EXPECT_EQ(r.s.m_nGauzeDrt[1], 1);
    EXPECT_EQ(r.s.m_nGauzePos[1], 18);
}

TEST(PartTflwEndRows, CarrierOnItsStartSideTurnsThenTiesInToTheEdge) {
    RunEnd r;
    r.Stand(3, 0, 10, 0);
    r.s.m_nPassDrt = 0;
    r.EndRun(1);
    const InsRowList& list = r.List();
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].bGauze, 3);
    EXPECT_EQ(list[0].bSide, 1);
    EXPECT_EQ(CodesOf(list[0]), (Codes{{10, 186}}));
    // Turned to the right, it walks back to the left edge: back stitch on needles
    // 3 mod 8, front tuck on 3 mod 4.
    const tagINSROW& pass = list[1];
    EXPECT_EQ(pass.bGauze, 3);
    EXPECT_EQ(pass.bSide, 2);
    EXPECT_EQ(pass.bDumu, CCPL::m_stDumu.bDig);
    EXPECT_EQ(CodesOf(pass), (Codes{{1, 186}, {2, 186}, {3, 2}, {4, 186}, {5, 186}, {6, 186},
                                    {7, 4}, {8, 186}, {9, 186}, {10, 186}}));
    EXPECT_EQ(r.Drops(kRow), (Codes{{3, 17}}));
    EXPECT_EQ(r.s.m_nGauzeDrt[2], 0);
    EXPECT_EQ(r.s.m_nGauzePos[2], 2);
}

TEST(PartTflwEndRows, CarrierOffItsStartSideTurnsToTheRowDirectionThenTiesIn) {
    RunEnd r;
    r.Stand(1, 1, 12, 1);
    r.s.m_nPassDrt = 0;
    r.EndRun(0);
    const InsRowList& list = r.List();
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(CodesOf(list[0]), (Codes{{12, 186}}));
    EXPECT_EQ(list[0].bSide, 2);
    // Turned to the left, away from its start side: AddEndTuckRows leaves it and the
    // 1x1 passes take it to the right edge.
    EXPECT_EQ(list[1].bSide, 1);
    EXPECT_EQ(CodesOf(list[1]), (Codes{{12, 186}, {13, 4}, {14, 186}, {15, 186}, {16, 186},
                                       {17, 2}, {18, 186}, {19, 186}, {20, 186}}));
    EXPECT_EQ(r.Drops(kRow), (Codes{{17, 17}}));
}

// Back stitches and front tucks of a fixing pass of carrier 1 walking from needle 20 to
// the left edge.
TEST(PartTflwEndRows, FixingPassRepeats) {
    struct Case {
        bool startSide;  // AddEndTuckRows rather than AddEndTuckRows1x1
        int flag;
        std::vector<int> backs, tucks;
    } const cases[] = {
        {false, 1, {1, 5, 9, 13, 17}, {3, 7, 11, 15, 19}},
        {false, 0, {1, 9, 17}, {5, 13}},
        {true, 1, {1, 9, 17}, {5, 13}},
        {true, 0, {1, 9, 17}, {5, 13}},
    };
    for (const Case& c : cases) {
        RunEnd r;
        Sects list{Sect(1, 20, 20)};
        if (c.startSide) {
            r.Stand(1, 0, 20, 0);
            AddEndTuckRows(r.s, r.p.Plane(0), kWidth, kCanvas, list, kRow);
            EXPECT_TRUE(list.empty());
        } else {
            r.Stand(1, 1, 20, 0);
            AddEndTuckRows1x1(r.s, r.p.Plane(0), kWidth, kCanvas, list, c.flag, kRow);
        }
        ASSERT_FALSE(r.List().empty());
        Codes want;
        for (int n = 1; n <= 20; ++n) want[n] = 186;
        Codes drops;
        for (const int n : c.backs) {
            want[n] = 2;
            drops[n] = 17;
        }
        for (const int n : c.tucks) want[n] = 4;
        EXPECT_EQ(CodesOf(r.List().back()), want) << c.startSide << c.flag;
        EXPECT_EQ(r.Drops(kRow), drops) << c.startSide << c.flag;
    }
}

TEST(PartTflwEndRows, BackAndBothBedCodesAreTuckedWithoutDrop) {
    for (const bool startSide : {true, false}) {
        RunEnd r;
        uint8_t* row = r.p.Row(0, kRow - 1);
        row[1 - 1] = 9;
        row[9 - 1] = 10;
        row[17 - 1] = 125;  // carrier 5 on both beds
        Sects list{Sect(1, 20, 20)};
        r.Stand(1, startSide ? 0 : 1, 20, 0);
        if (startSide) {
            AddEndTuckRows(r.s, r.p.Plane(0), kWidth, kCanvas, list, kRow);
        } else {
            AddEndTuckRows1x1(r.s, r.p.Plane(0), kWidth, kCanvas, list, 0, kRow);
        }
        const Codes pass = CodesOf(r.List().back());
        EXPECT_EQ(pass.at(1), 5);
        EXPECT_EQ(pass.at(9), 5);
        EXPECT_EQ(pass.at(17), 5);
        EXPECT_TRUE(r.s.m_pDropRows[kRow].empty());
    }
}

TEST(PartTflwEndRows, OneByOneDropsGoAboveTheKeptCodesRow) {
    struct Case {
        int row;
        bool kept;
        int dropRow;  // -1: no drop row at all
    } const cases[] = {{kRow, false, kRow}, {kRow, true, kRow - 1}, {kCanvas - 1, false, -1}};
    for (const Case& c : cases) {
        RunEnd r;
        for (int n = 1; n <= 20; ++n) r.p.Row(0, c.row - 1)[n - 1] = 8;
        if (c.kept) r.s.m_pMarkRows[c.row - 1] = NewInsRow(kWidth);
        r.Stand(1, 1, 20, 0);
        AddEndTuckRows1x1(r.s, r.p.Plane(0), kWidth, kCanvas, {Sect(1, 20, 20)}, 0, c.row);
        for (int i = 0; i < kCanvas; ++i) {
            EXPECT_EQ(r.s.m_pDropRows[i].empty(), i != c.dropRow) << c.row << c.kept << i;
        }
    }
}

TEST(PartTflwEndRows, StartSideCarriersLeaveTheListOutermostFirst) {
    RunEnd r;
    r.Stand(1, 0, 14, 0);
    r.Stand(2, 1, 8, 1);
    r.Stand(3, 1, 11, 0);  // off its start side: stays for the 1x1 passes
    r.s.m_nPassDrt = 1;
    Sects list{Sect(1, 14, 14), Sect(2, 8, 8), Sect(3, 11, 11)};
    AddEndTuckRows(r.s, r.p.Plane(0), kWidth, kCanvas, list, kRow);
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].bValue, 163);
    const InsRowList& rows = r.List();
    ASSERT_EQ(rows.size(), 4u);
    // Turn rows in list order, then the passes from the largest start in a leftward row.
    EXPECT_EQ(CodesOf(rows[0]), (Codes{{14, 186}}));
    EXPECT_EQ(CodesOf(rows[1]), (Codes{{8, 186}}));
    EXPECT_EQ(rows[2].bGauze, 1);
    EXPECT_EQ(rows[2].bSide, 2);
    EXPECT_EQ(CodesOf(rows[2]).begin()->first, 1);  // walks to the left edge
    EXPECT_EQ(rows[3].bGauze, 2);
    EXPECT_EQ(rows[3].bSide, 1);
    EXPECT_EQ(CodesOf(rows[3]).rbegin()->first, 20);  // walks to the right edge
    EXPECT_EQ(r.s.m_nGauzeDrt[0], 0);
    EXPECT_EQ(r.s.m_nGauzeDrt[1], 1);
    EXPECT_EQ(r.s.m_nGauzeDrt[2], 1);
    EXPECT_EQ(r.s.m_nGauzePos[2], 11);
}

TEST(PickEdgeSect, ExtremeStartAndTies) {
    struct Case {
        std::vector<int> starts;
        std::vector<uint8_t> done;
        int flag;
        int picked;
    } const cases[] = {
        {{5, 3, 3, 7}, {0, 0, 0, 0}, 1, 1},  // first with the smallest start
        {{5, 3, 7, 3}, {0, 0, 0, 0}, 1, 3},  // the last one has it
        {{7, 3, 7, 5}, {0, 0, 0, 0}, 0, 0},
        {{7, 3, 5, 7}, {0, 0, 0, 0}, 0, 3},
        {{3, 5, 3}, {0, 0, 1}, 1, 0},        // the last undone one has start 5
        {{3, 5, 3}, {1, 0, 0}, 0, 1},
        {{3, 5}, {1, 1}, 1, -1},
    };
    for (const Case& c : cases) {
        Sects sects;
        for (const int start : c.starts) sects.push_back(Sect(1, start, start));
        EXPECT_EQ(PickEdgeSect(sects, c.flag, c.done.data()), c.picked);
    }
}

TEST(AddRunTurnRows, CarrierNearItsSectionStartTurnsOntoAnOddNeedle) {
    struct Case {
        int passDrt, pos, shift;
        bool leaving;  // in m_wPassMask
        Codes codes;   // empty: no turn row
        int newPos;
    } const cases[] = {
        {1, 11, 0, false, {{11, 186}, {12, 16}, {13, 16}}, 13},
        {1, 10, 0, false, {{10, 186}, {11, 16}}, 11},
        {1, 9, 0, false, {}, 9},  // more than two needles inside the section
        {1, 11, 2, false, {{11, 186}, {14, 16}, {15, 16}}, 15},
        {1, 11, -2, false, {{11, 186}}, 11},
        {1, 11, 0, true, {{11, 186}}, 11},
        {0, 6, 0, false, {{6, 186}, {5, 16}}, 5},
        {0, 7, 0, false, {{7, 186}, {6, 16}, {5, 16}}, 5},
        {0, 8, 0, false, {}, 8},
    };
    for (const Case& c : cases) {
        SmartContext s;
        s.m_pInsRows.resize(kCanvas);
        s.m_nPassDrt = static_cast<uint8_t>(c.passDrt);
        s.m_nGauzeDrt[0] = static_cast<uint8_t>(c.passDrt ^ 1);
        s.m_nGauzePos[0] = static_cast<int16_t>(c.pos);
        s.m_nGauzeShift[0] = static_cast<int16_t>(c.shift);
        if (c.leaving) s.m_wPassMask = 1;
        AddRunTurnRows(s, {Sect(1, 5, 12)}, kRow, kWidth);
        const InsRowList& list = s.m_pInsRows[kRow - 1];
        EXPECT_EQ(s.m_nGauzePos[0], c.newPos) << c.passDrt << "/" << c.pos << "/" << c.shift;
        if (c.codes.empty()) {
            EXPECT_TRUE(list.empty());
            EXPECT_EQ(s.m_nGauzeDrt[0], c.passDrt ^ 1);
            continue;
        }
        ASSERT_EQ(list.size(), 1u);
        EXPECT_EQ(CodesOf(list[0]), c.codes) << c.passDrt << "/" << c.pos << "/" << c.shift;
        EXPECT_EQ(list[0].bGauze, 1);
        EXPECT_EQ(list[0].bSide, (c.passDrt ^ 1) + 1);
        EXPECT_EQ(list[0].bKnitType, 1);
        EXPECT_EQ(s.m_nGauzeDrt[0], c.passDrt);
        // A carrier that stays has moved by its shift: the pass must not move it again.
        EXPECT_EQ(s.m_nGauzeShift[0], c.leaving ? c.shift : 0);
    }
}

TEST(AddRunTurnRows, CarrierAlreadyOnTheRowSideStays) {
    SmartContext s;
    s.m_pInsRows.resize(kCanvas);
    s.m_nPassDrt = 1;
    s.m_nGauzeDrt[0] = 1;
    s.m_nGauzePos[0] = 11;
    AddRunTurnRows(s, {Sect(1, 5, 12)}, kRow, kWidth);
    AddEndTurnRows(s, {Sect(1, 11, 11)}, kRow, kWidth);
    EXPECT_TRUE(s.m_pInsRows[kRow - 1].empty());
    EXPECT_EQ(s.m_nGauzeDrt[0], 1);
    EXPECT_EQ(s.m_nGauzePos[0], 11);
}

}  // namespace part_tflw_turn_test

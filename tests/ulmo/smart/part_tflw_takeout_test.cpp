#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "tests/ulmo/smart/part_tflw_fixture.h"
#include "ulmo/model/ccpl.h"
#include "ulmo/model/status_codes.h"
#include "ulmo/model/zt_opt.h"
#include "ulmo/smart/part_tflw_takeout.h"

namespace part_tflw_takeout_test {

using namespace tflw_test;

// A rightward row: carrier 1 knits 3..10 from the left, against its start side, and
// carrier 2 (on its start side) 13..20; rows after it are plain rows of knit type 1.
struct TakeOutRow : PassRow {
    uint8_t savedDelay = ulmo::g_nTflwYarnDelay;

    explicit TakeOutRow(int delay) {
        ulmo::g_nTflwYarnDelay = static_cast<uint8_t>(delay);
        for (int r = kRow; r < kCanvas; ++r) p.OptRow(r)[ZT_OPT::kKnitType] = 1;
        p.OptRow(kRow - 1)[ZT_OPT::kKnitType] = 70;
        Add(1, 3, 10, false);
        Add(2, 13, 20, false);
        Stand(1, 0, 3);
        Stand(2, 0, 12);
        s.m_nSrcGauzeDrt[0] = 1;
        // The next row's plan spans the whole row.
        plans[kRow].nLeftStart = 1;
        plans[kRow].nRghtEnd = 20;
    }
    ~TakeOutRow() { ulmo::g_nTflwYarnDelay = savedDelay; }
    // Carrier k knits again in 1-based row r.
    void UseAgain(int k, int r) {
        p.OptRow(r - 1)[ZT_OPT::kKnitType] = 70;
        p.Row(0, r - 1)[4] = static_cast<uint8_t>(160 + k);
        plans[r - 1].wGauzeMask |= CCPL::GetMaskFromGauze(k);
    }
};

TEST(PartTflwTakeOut, LookAheadCarriesTheRunOverWithinTwiceTheDelay) {
    struct Case {
        int delay, later;
        bool carried;
    } const cases[] = {{0, 1, false}, {0, 3, false}, {2, 3, true}, {2, 4, false}, {2, 5, false}};
    for (const Case& c : cases) {
        TakeOutRow r(c.delay);
        r.UseAgain(1, kRow + c.later);
        r.plans[kRow].wGauzeMask = 0b110;  // carriers 2 and 3 knit the next row
        r.Run(0);
        EXPECT_EQ(r.s.m_nStopStatus, 0);
        if (c.carried) {
            ASSERT_EQ(r.next.size(), 1u) << c.later;
            EXPECT_EQ(r.next[0].bValue, 162);
            EXPECT_EQ(r.next[0].nStart, 1);
            EXPECT_EQ(r.next[0].nEnd, 20);
            EXPECT_EQ(r.s.m_wCarryMask, 0b111);
        } else {
            EXPECT_TRUE(r.next.empty()) << c.delay << "/" << c.later;
            EXPECT_EQ(r.s.m_wCarryMask, 0);
        }
    }
}

TEST(PartTflwTakeOut, LookAheadStopsOnAnEmptyNextPlan) {
    TakeOutRow r(2);
    r.UseAgain(1, kRow + 3);
    r.plans[kRow].wGauzeMask = 0;
    EXPECT_TRUE(r.Run(0).empty());
    EXPECT_EQ(r.s.m_nStopStatus, ZT_ST_GAUZE_POS_ERROR);
    EXPECT_EQ(r.s.m_nStopRow, kRow);
}

TEST(PartTflwTakeOut, DistantNextUseTakesTheCarrierOutToTheRowEdge) {
    struct Case {
        int wider;  // right end of a later plan, 0 for none
        int landing;
    } const cases[] = {{0, 21}, {23, 23}};
    for (const Case& c : cases) {
        TakeOutRow r(2);
        r.UseAgain(1, kRow + 5);
        if (c.wider) r.plans[kRow + 2].nRghtEnd = static_cast<int16_t>(c.wider);
        const InsRowList& list = r.Run(0);
        ASSERT_EQ(list.size(), 4u);
        EXPECT_EQ(list[0].bGauze, 2);  // parked on its start side
        EXPECT_EQ(r.s.m_stPendSect[1].nPending, 1);
        EXPECT_EQ(r.s.m_stPendSect[1].nStart, 20);
        EXPECT_EQ(CodesOf(list[1]), Fill({}, 3, 10, 8));
        // The carrier turns at its last stitch and knits backing to the edge.
        EXPECT_EQ(CodesOf(list[2]), (Codes{{10, 186}}));
        const tagINSROW& out = list[3];
        EXPECT_EQ(out.bSide, 1);
        EXPECT_EQ(out.bTag, 'B');
        EXPECT_EQ(out.bDumu, CCPL::m_stDumu.bDig);
        EXPECT_EQ(CodesOf(out), (Codes{{10, 186}, {11, 186}, {12, 4}, {13, 186}, {14, 2}, {15, 186},
                                       {16, 4}, {17, 186}, {18, 2}, {19, 186}, {20, 4}}));
        EXPECT_EQ(CodesOf(r.s.m_pDropRows[kRow + 1].front()), (Codes{{14, 17}, {18, 17}}));
        EXPECT_EQ(r.s.m_nGauzePos[0], c.landing);
        EXPECT_EQ(r.s.m_wInMask & 1, 0);
        EXPECT_EQ(r.s.m_stPendSect[0].nPending, 0);
    }
}

TEST(PartTflwTakeOut, CarrierOnItsStartSideIsParked) {
    TakeOutRow r(2);
    r.s.m_nSrcGauzeDrt[0] = 0;
    const InsRowList& list = r.Run(0);
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[1].bTag, 0);
    EXPECT_EQ(r.s.m_stPendSect[0].nPending, 1);
    EXPECT_EQ(r.s.m_stPendSect[0].nStart, 10);
    EXPECT_EQ(r.s.m_nGauzePos[0], 10);
}

TEST(PartTflwTakeOut, TakeOutPassLetsParkedCarriersCrossTwice) {
    TakeOutRow r(2);
    r.Stand(3, 1, 11);  // parked where the take-out pass begins
    const InsRowList& list = r.Run(0);
    ASSERT_EQ(list.size(), 8u);
    const struct {
        int gauze, side;
        Codes codes;
        int dumu;
    } rows[] = {
        {1, 1, {{10, 186}, {11, 186}}, CCPL::m_stDumu.bDig},  // the take-out pass up to the carrier
        {1, 2, {{11, 186}}, 0},                              // turns back
        {3, 1, {{11, 186}}, 0},                              // carrier 3 crosses
        {1, 1, {{11, 186}, {12, 4}, {13, 186}, {14, 2}, {15, 186}, {16, 4}, {17, 186}, {18, 2}, {19, 186},
                {20, 4}}, CCPL::m_stDumu.bDig},  // and goes on
        {3, 1, {{11, 186}}, 0},  // and crosses back after the pass
    };
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        const tagINSROW& row = list[3 + i];
        EXPECT_EQ(row.bGauze, rows[i].gauze);
        EXPECT_EQ(row.bSide, rows[i].side);
        EXPECT_EQ(row.bDumu, rows[i].dumu);
        EXPECT_EQ(CodesOf(row), rows[i].codes);
    }
    EXPECT_EQ(list[6].bTag, 'B');
    EXPECT_EQ(r.s.m_nGauzeDrt[2], 1);
}

TEST(PartTflwTakeOut, CancelledWalkKnitsNothingOnItsNeedle) {
    TakeOutRow r(2);
    r.p.Row(0, kRow - 1)[9] = 8;  // carrier 1's only needle shows a plain stitch
    r.sects[0] = Sect(1, 10, 10);
    r.UseAgain(1, kRow + 5);
    const InsRowList& list = r.Run(0);
    ASSERT_EQ(list.size(), 2u);
    // Only the travel where the carrier stands, at the row's edge.
    EXPECT_EQ(CodesOf(list[1]), (Codes{{3, 186}}));
    EXPECT_EQ(list[1].bTag, 'B');
}

TEST(PartTflwTakeOut, CarrierMarkedToLeaveReturnsAndIsTakenOut) {
    TakeOutRow r(2);
    r.Stand(1, 1, 11);
    r.s.m_nGauzeShift[0] = 1;
    r.s.m_wPassMask = 1;
    const InsRowList& list = r.Run(0);
    ASSERT_GE(list.size(), 3u);
    // Picked before carrier 2: the return row turns it along the row.
    EXPECT_EQ(list[0].bGauze, 1);
    EXPECT_EQ(list[0].bSide, 2);
    EXPECT_EQ(CodesOf(list[0]), (Codes{{11, 186}, {12, 186}}));
    EXPECT_EQ(list[1].bGauze, 1);
    EXPECT_EQ(list[1].bSide, 1);
    EXPECT_EQ(r.s.m_wPassMask, 0);
    EXPECT_EQ(r.s.m_nGauzeShift[0], 0);
    EXPECT_EQ(r.s.m_wInMask & 1, 0);
    int tagged = 0;
    for (const tagINSROW& row : list) tagged += row.bGauze == 1 && row.bTag == 'B';
    EXPECT_EQ(tagged, 1);
}

TEST(PartTflwTakeOut, KeptCodesAheadParkTheCarrier) {
    struct Case {
        int keptNeedle;  // 0: no kept codes
        bool takenOut;
    } const cases[] = {{0, true}, {15, false}};
    for (const Case& c : cases) {
        TakeOutRow r(2);
        r.UseAgain(1, kRow + 5);
        if (c.keptNeedle != 0) {
            r.s.m_pMarkRows.resize(kCanvas);
            r.s.m_pMarkRows[kRow - 1] = NewInsRow(kWidth);
            r.s.m_pMarkRows[kRow - 1]->row[c.keptNeedle - 1] = 100;
        }
        const InsRowList& list = r.Run(0);
        int tagged = 0;
        for (const tagINSROW& row : list) tagged += row.bTag == 'B';
        EXPECT_EQ(tagged, c.takenOut ? 1 : 0) << c.keptNeedle;
        EXPECT_EQ(r.s.m_stPendSect[0].nPending, c.takenOut ? 0 : 1) << c.keptNeedle;
        EXPECT_EQ(r.s.m_wPassMask, 0);
    }
}

TEST(PartTflwTakeOut, NextRowEdgeCarrierIsTakenOutAndKeptActive) {
    TakeOutRow r(2);
    r.next = {Sect(1, 3, 22), Sect(2, 13, 20)};
    r.p.Row(0, kRow)[21] = 161;  // carrier 1 ends the next row
    r.plans[kRow].nRghtEnd = 22;
    const InsRowList& list = r.Run(0);
    ASSERT_GE(list.size(), 3u);
    EXPECT_EQ(CodesOf(list[1]), Fill({}, 3, 10, 8));  // the walk ends at its own section
    EXPECT_EQ(list.back().bTag, 'B');
    EXPECT_EQ(list.back().bGauze, 1);
    EXPECT_EQ(r.s.m_wInMask & 1, 1);
    EXPECT_EQ(r.s.m_nGauzePos[0], 22);
}

// With three sections stacked over needles 13..20, a carrier leaving from the wrong side
// walks on to the last 9 the previous row's passes knitted.
TEST(PartTflwTakeOut, StackedSectionsReachThePreviousRowsBackKnits) {
    for (const bool stacked : {false, true}) {
        TakeOutRow r(2);
        r.UseAgain(1, kRow + 5);
        if (stacked) {
            r.sects.push_back(Sect(3, 13, 20));
            r.sects.push_back(Sect(4, 13, 20));
            r.Stand(3, 0, 12);
            r.Stand(4, 0, 12);
        }
        r.s.m_pInsRows.resize(kCanvas);
        r.s.m_pInsRows[kRow - 2].push_back(NewInsRow(kWidth));
        r.s.m_pInsRows[kRow - 2].back().row[11] = 9;
        const InsRowList& list = r.Run(0);
        size_t pass = 0;
        while (pass < list.size() && list[pass].bGauze != 1) ++pass;
        ASSERT_LT(pass + 1, list.size());
        EXPECT_EQ(CodesOf(list[pass]), Fill({}, 3, 10, 8));
        // The take-out pass turns where the walk ended.
        EXPECT_EQ(CodesOf(list[pass + 1]), (Codes{{stacked ? 12 : 10, 186}})) << stacked;
    }
}

TEST(PartTflwTakeOut, MarkBackKnitNeedlesFindsNines) {
    InsRowList list(2, NewInsRow(kWidth));
    list[0].row[3] = 9;
    list[1].row[7] = 9;
    list[1].row[8] = 8;
    std::vector<uint8_t> buf(kWidth, 0);
    EXPECT_EQ(MarkBackKnitNeedles(buf.data(), kWidth, list), 1);
    std::vector<uint8_t> want(kWidth, 0);
    want[3] = want[7] = 1;
    EXPECT_EQ(buf, want);
    EXPECT_EQ(MarkBackKnitNeedles(buf.data(), kWidth, InsRowList{}), 0);
}

}  // namespace part_tflw_takeout_test

/*
 * Tests how one partial-jacquard row is turned into carrier passes, and the small rules those
 * passes rest on. The rule tests call the backing, phase, tuck and blocking functions directly on
 * a bare context. The pass tests fill a PassRow with sections and carrier positions, call Run with
 * the row direction (0 rightwards, 1 leftwards), and read the resulting rows in order, then the
 * carriers' new sides and positions. A pass along the row has a bSide one above that direction.
 * Run comes after all set-up, since it works on the plane, plans and context as they stand.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <vector>

#include "tests/ulmo/smart/part_tflw_fixture.h"
#include "ulmo/model/ccpl.h"
#include "ulmo/model/status_codes.h"
#include "ulmo/smart/part_tflw_pass_rules.h"

namespace part_tflw_pass_test {

using namespace tflw_test;

// Takes the rule as a function pointer and returns the 1-based needles from 1 to kWidth for which
// it gives a non-zero result.
std::vector<int> NeedlesWhere(int (*rule)(const SmartContext&, int, int, int), const SmartContext& s,
                              int flag, int phase) {
    std::vector<int> out;
    for (int n = 1; n <= kWidth; ++n) {
        if (rule(s, n, flag, phase)) out.push_back(n);
    }
    return out;
}

struct BackingCase {
    int type;
    int flag;
    std::vector<int> back;
    std::vector<int> tuck;  // tuck needles that are no back needles
};

TEST(PartTflwRules, BackingNeedlesAtPhaseOne) {
    // At phase 1 the back needles start at 2 and repeat every 4 needles for type 0 with flag 1,
    // every 8 with flag 0, every 6 for type 2 and every 8 for type 3. The tuck needles lie midway
    // between them: with a repeat of 6, needle 5 falls between 2 and 8.
    const BackingCase cases[] = {
        {0, 1, {2, 6, 10, 14, 18, 22}, {4, 8, 12, 16, 20, 24}},
        {0, 0, {2, 10, 18}, {6, 14, 22}},
        {2, 0, {2, 8, 14, 20}, {5, 11, 17, 23}},
        {3, 0, {2, 10, 18}, {6, 14, 22}},
    };
    for (const BackingCase& c : cases) {
        SmartContext s;
        s.m_nBackType = c.type;
        EXPECT_EQ(NeedlesWhere(IsTflwBackNeedle, s, c.flag, 1), c.back) << c.type << "/" << c.flag;
        std::vector<int> tucks;
        for (int n = 1; n <= kWidth; ++n) {
            // The tuck rule alone is not enough here: back needles are tested first and left out,
            // so the list holds just the needles that would tuck.
            if (!IsTflwBackNeedle(s, n, c.flag, 1) && IsTflwTuckNeedle(s, n, c.flag, 1)) tucks.push_back(n);
        }
        EXPECT_EQ(tucks, c.tuck) << c.type << "/" << c.flag;
    }
}

TEST(PartTflwRules, PhaseStepsByCarrierGroupAndType) {
    struct Case {
        int type, flag, carrier;
        std::vector<int> phases;
    } const cases[] = {
        {2, 0, 1, {1, 2, 4, 5, 1}}, {2, 1, 8, {1, 2, 4, 5, 1}}, {0, 1, 1, {1, 2, 3, 0, 1}},
        {0, 0, 3, {1, 3, 5, 7, 1}}, {2, 1, 9, {1, 2, 3, 0, 1}}, {2, 0, 16, {1, 3, 5, 7, 1}},
    };
    for (const Case& c : cases) {
        SmartContext s;
        s.m_nBackType = c.type;
        std::vector<int> got{1};
        uint8_t p = 1;
        while (got.size() < c.phases.size()) got.push_back(p = StepTflwBackPhase(s, c.carrier, c.flag, p));
        EXPECT_EQ(got, c.phases) << c.type << "/" << c.flag << "/" << c.carrier;
    }
    SmartContext s;
    s.m_nBackType = 2;
    EXPECT_EQ(StepTflwBackPhase(s, 3, 0, 3), 3);  // off the type-2 cycle: stays
}

TEST(PartTflwRules, SharedNeedlesAndFrontTucks) {
    // Sections include both end needles, so carriers 1 and 2 share needle 10. Carrier 3's section
    // ends before it starts and counts as empty.
    const Sects row{Sect(1, 3, 10), Sect(2, 10, 15), Sect(3, 20, 19)};
    EXPECT_EQ(IsSharedNeedle(row, 10), 1);
    EXPECT_EQ(IsSharedNeedle(row, 9), 0);
    EXPECT_EQ(HasLiveSect(row, 162), 1);
    EXPECT_EQ(HasLiveSect(row, 163), 0);  // its section is empty
    EXPECT_EQ(HasLiveSect(row, 164), 0);
    // Needle 10 lies in two sections: no front tuck.
    EXPECT_EQ(CanTuckFront({}, row, 10, 1), 0);
    // A previous-row section of carrier 2 spanning across needle 7 (in carrier 1's
    // section) keeps the back tuck while carrier 2 still knits this row.
    EXPECT_EQ(CanTuckFront({Sect(2, 5, 9)}, row, 7, 1), 0);
    EXPECT_EQ(CanTuckFront({Sect(2, 5, 9)}, row, 9, 1), 1);  // side 1: first <= n < last
    EXPECT_EQ(CanTuckFront({Sect(2, 5, 9)}, row, 9, 0), 0);  // side 0: first < n <= last
    EXPECT_EQ(CanTuckFront({Sect(3, 5, 9)}, row, 7, 1), 1);  // carrier 3's section is empty
    EXPECT_EQ(CanTuckFront({Sect(1, 5, 9)}, row, 7, 1), 1);  // its own colour
}

TEST(PartTflwRules, BlockingCarriersStandOnTheNeedle) {
    SmartContext s;
    s.m_wInMask = 0b1111;
    // Carriers 1 to 4 get needle 10, then carrier 4 is moved to 11 and carrier 3 to the other
    // side. For carrier 1's pass over needle 10 this leaves carriers 2 and 3, bits 1 and 2, in the
    // way; carrier 1 does not block itself.
    for (int j = 0; j < 4; ++j) s.m_nGauzePos[j] = 10;
    s.m_nGauzeDrt[2] = 1;
    s.m_nGauzePos[3] = 11;
    EXPECT_EQ(GetBlockingGauzes(s, 10, 0, 3, 20), 0b0110);
    EXPECT_EQ(GetBlockingGauzes(s, 10, 0, 10, 20), 0b0100);  // pass start: other side only
    EXPECT_EQ(GetBlockingGauzes(s, 10, 0, 3, 10), 0);        // the landing
    s.m_wInMask = 0b0011;
    EXPECT_EQ(GetBlockingGauzes(s, 10, 0, 3, 20), 0b0010);  // carrier 3 is not active
}

TEST(PartTflwPass, CarriersOnTheStartSideKnitOneAlongPassEach) {
    PassRow r;
    r.Add(1, 3, 10);
    r.Add(2, 11, 18);
    r.Stand(1, 0, 2);
    r.Stand(2, 0, 10);
    const InsRowList& list = r.Run(0);
    ASSERT_EQ(list.size(), 2u);
    // Carrier 2 reaches farthest right from its start and goes first; its section
    // starts inside carrier 1's, so a front tuck anchors it.
    EXPECT_EQ(list[0].bGauze, 2);
    EXPECT_EQ(list[0].bSide, 1);
    EXPECT_EQ(CodesOf(list[0]), Fill({{10, 4}}, 11, 18, 8));
    EXPECT_EQ(list[1].bGauze, 1);
    EXPECT_EQ(CodesOf(list[1]), Fill({{2, 186}}, 3, 10, 8));
    // The next row has the same sections, so each carrier stops on the last needle of its own and
    // now stands on the other side.
    EXPECT_EQ(r.s.m_nGauzePos[0], 10);
    EXPECT_EQ(r.s.m_nGauzePos[1], 18);
    EXPECT_EQ(r.s.m_nGauzeDrt[0], 1);
    EXPECT_EQ(r.s.m_nGauzeDrt[1], 1);
    EXPECT_EQ(r.s.m_nStopStatus, 0);
}

TEST(PartTflwPass, CarrierOnTheWrongSideTravelsWithBackingFirst) {
    PassRow r;
    r.Add(1, 5, 12);
    // The carrier stands right of a section that is to be knitted rightwards, so it first has to
    // cross to the left.
    r.Stand(1, 1, 20);
    const InsRowList& list = r.Run(0);
    ASSERT_EQ(list.size(), 2u);
    const tagINSROW& travel = list[0];
    EXPECT_EQ(travel.bSide, 2);
    EXPECT_EQ(travel.bKnitType, 1);
    EXPECT_EQ(travel.bDumu, CCPL::m_stDumu.bDig);
    // These are the backing needles of type 0 with flag 1 at phase 1: within 5 to 12 the back
    // stitches (2) fall on 6 and 10 and the tucks (4) on 8 and 12, with travel code 186 between
    // them. The two 16s carry it two needles beyond the section, to needle 3.
    EXPECT_EQ(CodesOf(travel), (Codes{{3, 16}, {4, 16}, {5, 186}, {6, 2}, {7, 186}, {8, 4},
                                      {9, 186}, {10, 2}, {11, 186}, {12, 4}}));
    // Each back stitch gets a drop code 17 on its needle, filed under the row after the one being
    // expanded.
    EXPECT_EQ(CodesOf(r.s.m_pDropRows[kRow].front()), (Codes{{6, 17}, {10, 17}}));
    // Now along, from where it landed.
    EXPECT_EQ(list[1].bSide, 1);
    EXPECT_EQ(CodesOf(list[1]), Fill({{3, 186}, {4, 186}}, 5, 12, 8));
    // One step, from 1 to 2, although two passes were made: the along pass knits no backing.
    EXPECT_EQ(r.s.m_nBackPhase[0], 2);  // the travel used the backing
    EXPECT_EQ(r.s.m_nGauzePos[0], 12);
}

// The first pass of carrier 1 travels against the row over needle 6, a back stitch
// needle at phase 1.
TEST(PartTflwPass, BackStitchOverBackCodesBecomesBackTuck) {
    struct Case {
        // here is the front code on needle 6 of the row and next the code above it in the
        // following row. Code 9 here, or 2, 3 or 125 above, turns the back stitch (2) into a back
        // tuck (5), while 8 above does not. A needle in two sections does so for type 1 but not
        // for type 0.
        int type;
        uint8_t here, next;
        bool shared;
        int expected;
    } const cases[] = {
        {0, 161, 0, false, 2}, {0, 9, 0, false, 5},   {0, 161, 2, false, 5}, {0, 161, 3, false, 5},
        {0, 161, 125, false, 5}, {0, 161, 8, false, 2}, {1, 161, 0, true, 5}, {0, 161, 0, true, 2},
    };
    for (const Case& c : cases) {
        PassRow r;
        r.s.m_nBackType = c.type;
        r.Add(1, 5, 12);
        if (c.shared) {
            // This one-needle section makes needle 6 shared. Add also paints it 162, so carrier
            // 1's colour is put back afterwards.
            r.Add(2, 6, 6);
            r.Stand(2, 0, 1);
            r.p.Row(0, kRow - 1)[5] = 161;
        }
        r.p.Row(0, kRow - 1)[5] = c.here;
        r.p.Row(0, kRow)[5] = c.next;
        r.Stand(1, 1, 20);
        const InsRowList& list = r.Run(0);
        ASSERT_FALSE(list.empty());
        EXPECT_EQ(list[0].row[5], c.expected) << c.type << "/" << int(c.here) << "/" << int(c.next);
        // A back tuck needs no drop, so code 17 is expected only where the back stitch stayed.
        EXPECT_EQ(r.s.m_pDropRows[kRow].empty() ? 0 : r.s.m_pDropRows[kRow].front().row[5],
                  c.expected == 2 ? 17 : 0);
    }
}

TEST(PartTflwPass, ApproachKeepsTravelNearTheSectionAndSplitsAfterBackStitches) {
    PassRow r;
    r.Add(2, 3, 10);
    r.Add(1, 12, 18);
    r.Stand(1, 0, 4);
    r.Stand(2, 0, 1);
    const InsRowList& list = r.Run(0);
    ASSERT_EQ(list.size(), 4u);
    // Carrier 1 starts at needle 4: backing up to two needles before its section.
    EXPECT_EQ(list[0].bGauze, 1);
    // Needle 10 would be the next back stitch after 6, but it lies within two needles of the
    // section at 12, so it gets plain travel like needle 11.
    EXPECT_EQ(CodesOf(list[0]), (Codes{{4, 4}, {5, 186}, {6, 2}, {7, 186}, {8, 4}, {9, 186},
                                      {10, 186}, {11, 186}}));
    EXPECT_EQ(list[0].bDumu, CCPL::m_stDumu.bDig);
    // It turns once at the section's edge and knits the section in a fresh pass.
    EXPECT_EQ(list[1].bSide, 2);
    EXPECT_EQ(CodesOf(list[1]), (Codes{{10, 186}, {11, 186}}));
    EXPECT_EQ(list[2].bSide, 1);
    EXPECT_EQ(CodesOf(list[2]), Fill({{10, 186}, {11, 186}}, 12, 18, 8));
    EXPECT_EQ(list[3].bGauze, 2);
    // Along and before the next source row: the drop goes two rows up.
    EXPECT_EQ(CodesOf(r.s.m_pDropRows[kRow + 1].front()), (Codes{{6, 17}}));
}

TEST(PartTflwPass, FirstPassOvershootsItsLanding) {
    struct Case {
        int first;
        Codes overshoot;
        int landing, shift;
    } const cases[] = {
        {5, {{3, 16}, {4, 16}}, 3, 2},
        {2, {{1, 16}}, 1, 1},
        {1, {}, 1, 0},
    };
    // The carrier is entered as not active, which makes this its first pass. It goes up to two
    // needles past the section, limited by needle 1: a section from 5 lands on 3 with shift 2, one
    // from 2 lands on 1 with shift 1, and one from 1 has no room.
    for (const Case& c : cases) {
        PassRow r;
        r.Add(1, c.first, 12);
        r.Stand(1, 1, 12, false);
        const InsRowList& list = r.Run(1);
        ASSERT_EQ(list.size(), 1u);
        EXPECT_EQ(list[0].bKnitType, 1);
        EXPECT_EQ(CodesOf(list[0]), Fill(c.overshoot, c.first, 12, 8)) << c.first;
        EXPECT_EQ(r.s.m_nGauzePos[0], c.landing);
        EXPECT_EQ(r.s.m_nGauzeShift[0], c.shift);
        // The pass itself puts carrier 1 into the active mask.
        EXPECT_EQ(r.s.m_wInMask, 1);
    }
}

TEST(PartTflwPass, PendingShiftBringsTheCarrierBackWithTravel) {
    PassRow r;
    for (int n = 1; n <= 4; ++n) r.p.Row(0, kRow - 1)[n - 1] = 8;  // plain stitches before it
    r.Add(1, 5, 12);
    r.Stand(1, 0, 3);
    // This is the state a leftward first pass over needles 5 to 12 leaves behind: position 3 and
    // shift 2. The next pass covers needles 3 and 4 with 186 before it knits, and the shift is
    // used up.
    r.s.m_nGauzeShift[0] = 2;  // an overshoot left it two needles short of needle 5
    const InsRowList& list = r.Run(0);
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(CodesOf(list[0]), Fill({{3, 186}, {4, 186}}, 5, 12, 8));
    EXPECT_EQ(r.s.m_nGauzeShift[0], 0);
    EXPECT_EQ(r.s.m_nGauzePos[0], 12);
}

TEST(PartTflwPass, NextRowReachDecidesTheLanding) {
    struct Case {
        int nextLast;
        Codes extra;
        int landing;
    } const cases[] = {
        {12, {}, 12},
        {13, {{13, 186}}, 13},  // one needle farther: travel there
        {15, {}, 15},           // two or more: the pass goes on there
    };
    for (const Case& c : cases) {
        PassRow r;
        // Added without a copy in the next row, so that the next row's section can end on a
        // different needle.
        r.Add(1, 5, 12, false);
        r.next.push_back(Sect(1, 5, c.nextLast));
        r.Stand(1, 0, 5);
        const InsRowList& list = r.Run(0);
        ASSERT_EQ(list.size(), 1u);
        EXPECT_EQ(CodesOf(list[0]), Fill(c.extra, 5, 12, 8)) << c.nextLast;
        // For an end at 15 the carrier is recorded on needle 15 although this row holds no codes
        // beyond 12.
        EXPECT_EQ(r.s.m_nGauzePos[0], c.landing) << c.nextLast;
    }
}

TEST(PartTflwPass, ParkedCarriersAreMovedOutTwoToARow) {
    PassRow r;
    r.Add(1, 3, 20);
    r.Stand(1, 0, 3);
    for (int j = 2; j <= 4; ++j) r.Stand(j, 1, 10);
    const InsRowList& list = r.Run(0);
    // One pass to needle 10, one turn, two rows that move carriers 2 and 3 together and then 4,
    // one pass from there on, and three rows in which the moved carriers go back across: 1 + 1 + 2
    // + 1 + 3 = 8.
    ASSERT_EQ(list.size(), 8u);
    EXPECT_EQ(CodesOf(list[0]), Fill({}, 3, 10, 8));
    // The pass turns back at the needle, the parked carriers cross it, the pass goes on.
    const struct {
        int gauze, side, gauze2;
    } moves[] = {{1, 2, 0}, {2, 2, 3}, {4, 2, 0}};
    for (int i = 0; i < 3; ++i) {
        const tagINSROW& m = list[1 + i];
        EXPECT_EQ(m.nMoveRow, 1);
        EXPECT_EQ(m.bGauze, moves[i].gauze);
        EXPECT_EQ(m.bSide, moves[i].side);
        EXPECT_EQ(m.wGauze2, moves[i].gauze2);
        EXPECT_EQ(CodesOf(m), (Codes{{10, 186}}));
    }
    EXPECT_EQ(list[4].bGauze, 1);
    EXPECT_EQ(list[4].bSide, 1);
    EXPECT_EQ(list[4].nMoveRow, 0);
    EXPECT_EQ(CodesOf(list[4]), Fill({{10, 186}}, 11, 20, 8));
    // Nothing stands ahead of them: each clears the needle after the pass.
    for (int i = 0; i < 3; ++i) {
        const tagINSROW& m = list[5 + i];
        EXPECT_EQ(m.bGauze, 2 + i);
        EXPECT_EQ(m.bSide, 1);
        EXPECT_EQ(m.bKnitType, 1);
        EXPECT_EQ(CodesOf(m), (Codes{{10, 186}, {11, 16}, {12, 16}}));
    }
}

TEST(PartTflwPass, MovedCarrierWithAnotherAheadStaysOut) {
    PassRow r;
    r.Add(1, 3, 20);
    r.Stand(1, 0, 3);
    r.Stand(2, 1, 10);
    // Needle 15 is five needles from carrier 2 and the fixture sets the safety distance to 10.
    r.Stand(5, 0, 15, false);  // within the safety distance ahead of carrier 2
    const InsRowList& list = r.Run(0);
    ASSERT_EQ(list.size(), 4u);  // pass, turn, carrier 2 crosses, pass goes on
    EXPECT_EQ(list[2].bGauze, 2);
    EXPECT_EQ(list[3].bGauze, 1);
    // Carrier 2 started on side 1 and crossed to side 0; with no row to bring it back, it stays
    // there.
    EXPECT_EQ(r.s.m_nGauzeDrt[1], 0);
}

// Carrier 3 knits needles 10..12 leftwards first, inside the reach of carriers 1 and 2:
// its anchoring tuck is a back tuck at needle 13.
TEST(PartTflwPass, LeftwardBackTuckStaysOnlyBesideAnOwnStitch) {
    struct Case {
        uint8_t at11, at12;
        // Needles 11 and 12 take 8 where they carry carrier 3's colour and 9 where they carry
        // carrier 1's. The tuck on needle 13 stays only when needle 12 beside it is carrier 3's
        // own. With needle 12 empty, an own stitch on needle 11 becomes 6 instead of 8.
        int want11, want12, want13;
    } const cases[] = {
        {163, 163, 8, 8, 5}, {163, 161, 8, 9, 0}, {163, 0, 6, 0, 0}, {161, 0, 9, 0, 0}, {0, 0, 0, 0, 0},
    };
    // The tuck mode is a global, so it is saved here and restored after the loop.
    const uint8_t savedMode = ulmo::g_nTflwTuckMode;
    ulmo::g_nTflwTuckMode = 0;
    for (const Case& c : cases) {
        PassRow r;
        r.Add(1, 3, 20);
        r.Add(2, 5, 18);
        r.Add(3, 10, 12);
        // Written after the three Add calls, since each of them paints its whole section over what
        // is there.
        r.p.Row(0, kRow - 1)[10] = c.at11;
        r.p.Row(0, kRow - 1)[11] = c.at12;
        r.Stand(1, 1, 20);
        r.Stand(2, 1, 18);
        r.Stand(3, 1, 12);
        const InsRowList& list = r.Run(1);
        ASSERT_FALSE(list.empty());
        ASSERT_EQ(list[0].bGauze, 3);
        EXPECT_EQ(list[0].row[10], c.want11) << int(c.at11) << "/" << int(c.at12);
        EXPECT_EQ(list[0].row[11], c.want12) << int(c.at11) << "/" << int(c.at12);
        EXPECT_EQ(list[0].row[12], c.want13) << int(c.at11) << "/" << int(c.at12);
    }
    ulmo::g_nTflwTuckMode = savedMode;
}

TEST(PartTflwPass, BackStitchDropGoesToTheRowWithKeptCodes) {
    struct Case {
        // Without kept codes the drop of the stitch on needle 6 goes two rows up, to kRow + 1. A
        // kept-codes row on the expanded row or on the one after it draws the drop to that row
        // instead.
        int kept;  // 0-based row holding a kept-codes row, -1 none
        int drop;
    } const cases[] = {{-1, kRow + 1}, {kRow - 1, kRow - 1}, {kRow, kRow}};
    for (const Case& c : cases) {
        PassRow r;
        r.Add(2, 3, 10);
        r.Add(1, 12, 18);
        r.Stand(1, 0, 4);
        r.Stand(2, 0, 1);
        r.s.m_pMarkRows.resize(kCanvas);
        // No codes are written into this row; that it is there is enough to change where the drop
        // goes.
        if (c.kept >= 0) r.s.m_pMarkRows[c.kept] = NewInsRow(kWidth);
        r.Run(0);
        // Each canvas row is checked, so a second drop in a wrong row would fail the test too.
        for (int i = 0; i < kCanvas; ++i) {
            const InsRowList& drops = r.s.m_pDropRows[i];
            const Codes want = i == c.drop ? Codes{{6, 17}} : Codes{};
            EXPECT_EQ(drops.empty() ? Codes{} : CodesOf(drops.front()), want) << c.kept << "/" << i;
        }
    }
}

TEST(PartTflwPass, KeptCodesMoveWithTheTurnThatCompletesTheRow) {
    struct Case {
        // kept is what the mark row holds before the run, moved what the inserted row takes from
        // it, and left what remains. In the first case needle 4 moves while needle 14 stays
        // behind.
        Codes kept, moved, left;
    } const cases[] = {
        {{{4, 100}, {14, 110}}, {{4, 100}}, {{14, 110}}},
        {{{4, 100}}, {{4, 100}}, {}},
    };
    for (const Case& c : cases) {
        PassRow r;
        r.p.Row(0, kRow - 1)[0] = 8;  // the row starts left of both sections
        r.Add(1, 3, 10);
        r.Add(2, 12, 18);
        r.Stand(1, 0, 2);
        r.Stand(2, 0, 11);
        r.s.m_pMarkRows.resize(kCanvas);
        tagINSROW kept = NewInsRow(kWidth);
        for (const auto& [n, code] : c.kept) kept.row[n - 1] = static_cast<uint8_t>(code);
        r.s.m_pMarkRows[kRow - 1] = kept;
        const InsRowList& list = r.Run(0);
        // Carrier 2's pass comes first, carrier 1's second, and the moved codes follow as a third
        // row without a carrier.
        ASSERT_EQ(list.size(), 3u);
        EXPECT_EQ(list[1].bGauze, 1);  // completes the row
        const tagINSROW& q = list[2];
        EXPECT_EQ(q.bGauze, 0);
        EXPECT_EQ(q.bSide, 0);
        EXPECT_EQ(q.bFlag, 1);
        EXPECT_EQ(CodesOf(q), c.moved);
        const std::optional<tagINSROW>& rest = r.s.m_pMarkRows[kRow - 1];
        // When nothing remains the entry is reset, not kept as a blank row; the other tests show
        // that a blank kept row still has an effect.
        EXPECT_EQ(rest.has_value(), !c.left.empty());
        if (rest) {
            EXPECT_EQ(CodesOf(*rest), c.left);
        }
    }
}

TEST(PartTflwPass, BindOffNeedlesPassToThePassInItsDirection) {
    for (const int direction : {0, 1}) {
        PassRow r;
        r.Add(1, 3, 12);
        // Needle 7 lies inside the section and must come out as 158, not as the 8 that its
        // neighbours get. The pass is then typed by its direction: 3 rightwards, 4 leftwards.
        r.p.Row(0, kRow - 1)[6] = 158;
        r.Stand(1, direction, direction == 1 ? 12 : 3);
        const InsRowList& list = r.Run(direction);
        ASSERT_EQ(list.size(), 1u);
        EXPECT_EQ(list[0].row[6], 158);
        EXPECT_EQ(list[0].bKnitType, direction == 1 ? 4 : 3);
    }
}

TEST(PartTflwPass, CarriedOverRowCopiesCarriersOutsideTheCarryMask) {
    struct Case {
        uint16_t carry;
        uint8_t at7, atOthers;
    } const cases[] = {{0b10, 141, 8}, {0b01, 8, 9}};
    for (const Case& c : cases) {
        PassRow r;
        // A carried-over row holds ordinary stitch codes in place of carrier colours. With carrier
        // 1 outside the carry mask its pass copies them, 141 on needle 7 included. With carrier 1
        // in the mask it gets 9, and 8 on needle 7.
        for (int n = 3; n <= 12; ++n) r.p.Row(0, kRow - 1)[n - 1] = 8;
        r.p.Row(0, kRow - 1)[6] = 141;
        r.sects = {Sect(1, 3, 12)};
        r.next = r.sects;
        // The plan must name a carrier, otherwise a row with a carry mask stops before any pass is
        // made.
        r.plans[kRow - 1].wGauzeMask = 0b01;
        r.s.m_wCarryMask = c.carry;
        r.Stand(1, 0, 3);
        const InsRowList& list = r.Run(0);
        ASSERT_EQ(list.size(), 1u);
        EXPECT_EQ(CodesOf(list[0]), Fill(Fill({}, 3, 12, c.atOthers), 7, 7, c.at7)) << c.carry;
    }
}

TEST(PartTflwPass, CarrierMarkedToLeaveOnTheStartSideStopsTheRow) {
    PassRow r;
    r.Add(1, 3, 12);
    r.Stand(1, 0, 3);
    r.s.m_wPassMask = 1;  // its return row would turn it against the row on every turn
    r.Run(0);
    // The row ends with a stop status, so a carrier that can never get past its turn does not keep
    // the worker going. The stop row counts from 0, one less than kRow.
    EXPECT_EQ(r.s.m_nStopStatus, ZT_ST_KNIT_TYPE_ERROR);
    EXPECT_EQ(r.s.m_nStopRow, kRow - 1);
}

TEST(PartTflwPass, CarriedOverRowWithoutCarrierPlanStops) {
    PassRow r;
    r.Add(1, 5, 12);
    r.Stand(1, 0, 5);
    // The plans of the fixture start out empty, so the carry mask meets a row whose plan names no
    // carrier, and no pass is inserted before the stop.
    r.s.m_wCarryMask = 1;
    EXPECT_TRUE(r.Run(0).empty());
    EXPECT_EQ(r.s.m_nStopStatus, ZT_ST_GAUZE_POS_ERROR);
    EXPECT_EQ(r.s.m_nStopRow, kRow - 1);
}

}  // namespace part_tflw_pass_test

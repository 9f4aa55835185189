// Back end 2's V-neck rows whose two sides knit in one machine row: the machine row of
// the needle walk, the carriers after it, the turns before it and the control record
// of the control walk; and the plain row's parking across the opening after such a row.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

#include "platform/win/byte_order.h"
#include "tests/ulmo/backend2/vneck_fixture.h"
#include "ulmo/backend2/ccompile2.h"
#include "ulmo/engine/line_data.h"
#include "ulmo/engine/park_carriers.h"
#include "ulmo/model/status_codes.h"
#include "ulmo/model/zt_opt.h"

namespace zt_test {
namespace ztv2_test {

constexpr int kSide = 10;  // the sides: needles 1-10 and 31-40, the opening 11-30

using Codes = std::vector<uint8_t>;
using Message = std::pair<int32_t, int32_t>;

Codes Same(uint8_t code) { return Codes(kSide, code); }

class Backend2ZTV2 : public VNeckRowTest {
protected:
    Backend2ZTV2() {
        Opt(ZT_OPT::kStyle) = 2;
        Opt(ZT_OPT::kGauze1) = kLeft;  // the side's own carrier: no second carrier
        Sides(kSide, 30 - kSide);
        Carriers(0);
    }

    // The machine row expected: the left side's bytes from needle 1, the right side's
    // from needle 31, nothing else unless `extra` says so (0-based needle, byte).
    static Codes Row(const Codes& left, const Codes& right, std::vector<std::pair<int, uint8_t>> extra = {}) {
        Codes row(kBed, 0);
        std::copy(left.begin(), left.end(), row.begin());
        std::copy(right.begin(), right.end(), row.begin() + 30);
        for (const auto& [n, b] : extra) row[static_cast<size_t>(n)] = b;
        return row;
    }
    // Codes of the left side from needle 1 and of the right side from needle 31.
    void Knit(const Codes& left, const Codes& right) { pattern.SetRow(0, kRow, Row(left, right)); }
    // Both walks before the row, the pass on `system`, both carriers at the sides'
    // ends on one side (0: at the left ends, their next move rightwards) and the
    // carriage moving that way.
    void Carriers(uint8_t side, uint8_t system = 1) {
        Restart(system, side);
        Place(kLeft, side == 0 ? 1 : 10, side);
        Place(kRight, side == 0 ? 31 : 40, side);
    }

    int Call2(CCompile2& e, Codes& steps) {
        steps.assign(kBed, 1);
        uint8_t* rows[3] = {pattern.Row(0, kRow), pattern.Row(1, kRow), pattern.Row(2, kRow)};
        const auto wd0 = static_cast<int16_t>(CCompile::GetWidth(rows[0], kBed));
        return &e == &dat ? e.ProcessZTVCllrDat2(pattern.Opt(), ZT_OPT::kSize, kRows, rows, steps.data(), kRow, wd0)
                          : e.ProcessZTVCllrCon2(pattern.Opt(), ZT_OPT::kSize, kRows, rows, steps.data(), kRow, wd0);
    }
    int Dat() { return Call2(dat, datSteps); }
    int Con() { return Call2(con, conSteps); }

    // Besides what ExpectTwinsAgree checks: the same steps and action lists.
    void ExpectWalksAgree() const {
        ExpectTwinsAgree();
        EXPECT_EQ(datSteps, conSteps);
        for (int s = 0; s < 4; ++s) EXPECT_EQ(dat.m_vActInfo[s], con.m_vActInfo[s]) << s;
    }

    Codes datSteps, conSteps;
};

// Carriers at the left: the row knits rightwards on system 1, the left pair first in
// the carrier record; each carrier ends at its side's right end, facing left. At the
// right everything mirrors.
TEST_F(Backend2ZTV2, BothSidesKnitInOneMachineRowOfKindNinetyOne) {
    struct Case {
        uint8_t side;
        std::array<uint8_t, 4> pairs;
        int16_t leftStop, rightStop;
    };
    for (const Case& c : {Case{0, {kLeft, 0, kRight, 0}, 10, 40}, Case{1, {kRight, 0, kLeft, 0}, 1, 31}}) {
        SCOPED_TRACE(int{c.side});
        Carriers(c.side);
        ASSERT_EQ(Dat(), 1);
        ASSERT_EQ(Con(), 1);

        const auto rows = Stored();
        ASSERT_EQ(rows.size(), 1u);
        EXPECT_EQ(rows[0].pRow1, Row(Same(0x11), Same(0x22)));
        EXPECT_EQ(rows[0].bRowKind, ulmo::kRowKindVNeck);
        EXPECT_EQ(rows[0].bGauze, 1);
        EXPECT_EQ(rows[0].bDirection, c.side);
        EXPECT_EQ(dat.m_pLineList.back().bRowKind, 0);  // the open row after it
        for (int n = 0; n < kBed; ++n) {
            const uint16_t mask = n < kSide ? 1u << (kLeft - 1) : n >= 30 && n < 40 ? 1u << (kRight - 1) : 0;
            EXPECT_EQ(rows[0].pGauzeMask[n], mask) << n;
        }
        for (CCompile2* e : {&dat, &con}) {
            EXPECT_EQ((std::array<uint8_t, 4>{e->m_bSysGauze[0][0], e->m_bSysGauze[0][1], e->m_bSysGauze[0][2],
                                              e->m_bSysGauze[0][3]}),
                      c.pairs);
            EXPECT_EQ(e->m_Gauze.GetGauzePos(kLeft), c.leftStop);
            EXPECT_EQ(e->m_Gauze.GetGauzePos(kRight), c.rightStop);
            EXPECT_EQ(e->m_Gauze.GetYarnDrt(kLeft), 1 - c.side);
            EXPECT_EQ(e->m_Gauze.GetYarnDrt(kRight), 1 - c.side);
            EXPECT_EQ(e->m_nDatCount, 1);
            EXPECT_EQ(e->m_nCurSys, 2);  // rule 0 on two systems: the pass goes on
            EXPECT_EQ(e->m_nConCount, 0);
            EXPECT_EQ(e->m_nSysDatLine[0][0], 1);
            EXPECT_EQ(e->m_nSysDatLine[0][1], 1);
            EXPECT_EQ(e->m_nSysOptRow[0], kRow);
            EXPECT_EQ(e->m_vActInfo[0], (std::vector<tagACTINFO>{{1, 1}, {1, 2}}));
        }
        EXPECT_EQ(con.m_bYintaPass, 1);
        Codes stepped(kBed, 1);  // the knitted needles move on to step 2
        std::fill_n(stepped.begin(), kSide, uint8_t{2});
        std::fill_n(stepped.begin() + 30, kSide, uint8_t{2});
        EXPECT_EQ(datSteps, stepped);
        ExpectWalksAgree();
    }
}

// One code per action and carrier, counted from 1 in walk order from the left: the
// same action on the two sides' carriers takes two codes, on one carrier one. Knitting
// without link shares the code of plain knitting; actions 15 and 26 leave a plain 15.
TEST_F(Backend2ZTV2, OneCodePerActionAndCarrier) {
    struct Case {
        const char* name;
        Codes left, right;
        Codes wantLeft, wantRight;
    };
    const Codes alt12 = {1, 2, 1, 2, 1, 2, 1, 2, 1, 2};
    const Codes alt21 = {2, 1, 2, 1, 2, 1, 2, 1, 2, 1};
    const Case cases[] = {
        {"front knit on both", Same(1), Same(1), Same(0x11), Same(0x22)},
        {"front and back on both", alt12, alt21, {0x11, 0x22, 0x11, 0x22, 0x11, 0x22, 0x11, 0x22, 0x11, 0x22},
         {0x33, 0x44, 0x33, 0x44, 0x33, 0x44, 0x33, 0x44, 0x33, 0x44}},
        {"code 8 knits as code 1", {8, 1, 8, 1, 8, 1, 8, 1, 8, 1}, Same(8), Same(0x11), Same(0x22)},
        {"no selection", {16, 1, 1, 1, 1, 1, 1, 1, 1, 186}, Same(1), {0x0F, 0x11, 0x11, 0x11, 0x11, 0x11, 0x11, 0x11, 0x11, 0x0F},
         Same(0x22)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Carriers(0);
        Knit(c.left, c.right);
        ASSERT_EQ(Dat(), 1);
        const auto rows = Stored();
        ASSERT_EQ(rows.size(), 1u);
        EXPECT_EQ(rows[0].pRow1, Row(c.wantLeft, c.wantRight));
    }
}

// Fifteen codes fit into a nibble; a sixteenth pair of action and carrier stops the
// compile with the row instead of writing a code that reads as another one.
TEST_F(Backend2ZTV2, ASixteenthCodeStopsWithTheRow) {
    const Codes left = {1, 2, 3, 4, 5, 6, 7, 11, 12, 13};  // ten actions on carrier 3
    for (const auto& [rightActions, ok] : {std::pair{5, 1}, std::pair{6, 0}}) {
        SCOPED_TRACE(rightActions);
        Carriers(0);
        recorder.sent.clear();
        Codes right = Same(1);
        for (int k = 0; k < rightActions; ++k) right[static_cast<size_t>(k)] = static_cast<uint8_t>(k + 1);
        Knit(left, right);
        EXPECT_EQ(Dat(), ok);
        EXPECT_EQ(Con(), ok);
        if (ok) {
            const auto rows = Stored();
            ASSERT_EQ(rows.size(), 1u);
            EXPECT_EQ(rows[0].pRow1[34], 0xFF);  // the fifteenth code
            EXPECT_TRUE(recorder.sent.empty());
        } else {
            EXPECT_TRUE(Stored().empty());
            EXPECT_EQ(Messages(),
                      (std::vector<Message>{{ZT_ST_TOO_MANY_CODES, kSrcRow}, {ZT_ST_TOO_MANY_CODES, kSrcRow}}));
        }
    }
}

// The needles of a side that do not knit in this pass are not selected, but for the
// side's first needle; the opening stays empty.
TEST_F(Backend2ZTV2, TheGapsOfASideHoldFifteen) {
    Knit({0, 1, 1, 0, 0, 1, 1, 1, 1, 1}, {1, 1, 0, 1, 1, 1, 1, 1, 1, 1});
    ASSERT_EQ(Dat(), 1);
    const auto rows = Stored();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].pRow1, Row({0, 0x11, 0x11, 0x0F, 0x0F, 0x11, 0x11, 0x11, 0x11, 0x11},
                                 {0x22, 0x22, 0x0F, 0x22, 0x22, 0x22, 0x22, 0x22, 0x22, 0x22}));
}

// A pass whose system 1 transferred ends before the V-neck row when the knit-against-
// transfer switch is on; with the switch off, or before any system knitted, the row
// joins the pass. A turn there leaves the carriers on the far side: the carriage comes
// back empty first.
TEST_F(Backend2ZTV2, AConflictWithTheUsedSystemsTurnsOnlyWithTheSwitchOn) {
    struct Case {
        const char* name;
        int32_t knitAgainstTran;
        uint8_t system;
        int turns;  // records closed by the end of the row
    };
    const Case cases[] = {
        {"switch on, system 1 used", 1, 2, 2},
        {"switch off", 0, 2, 1},  // system 2 knits, and the full pass closes
        {"no system used", 1, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Carriers(0, c.system);
        for (CCompile2* e : {&dat, &con}) {
            e->m_nKnitAgainstTran = c.knitAgainstTran;
            if (c.system > 1) e->m_vActInfo[0] = {{16, 1}};  // a transfer on system 1
        }
        ASSERT_EQ(Dat(), 1);
        ASSERT_EQ(Con(), 1);
        EXPECT_EQ(dat.m_nConCount, c.turns);
        ASSERT_EQ(Stored().size(), 1u);
        EXPECT_EQ(Stored()[0].bDirection, 0);
        ExpectWalksAgree();
    }
}

// Rules 21 and 22 tie the knitting to system rule - 20 when the carriage moves left:
// leftwards with system 1 used, rule 21 turns before the row and knits it rightwards
// on system 2; rule 22 knits at once on system 2.
TEST_F(Backend2ZTV2, RulesTwentyOneAndTwentyTwoTurnWhenTheSystemDoesNotFit) {
    struct Case {
        uint8_t rule;
        uint8_t rowDirection;
        int turns;
    };
    for (const Case& c : {Case{21, 0, 2}, Case{22, 1, 1}, Case{0, 1, 1}}) {
        SCOPED_TRACE(int{c.rule});
        pattern.OptRow(kRow)[ZT_OPT::kSystemSelect] = c.rule;
        Carriers(1, 2);
        ASSERT_EQ(Dat(), 1);
        ASSERT_EQ(Con(), 1);
        const auto rows = Stored();
        ASSERT_EQ(rows.size(), 1u);
        EXPECT_EQ(rows[0].bDirection, c.rowDirection);
        EXPECT_EQ(dat.m_nConCount, c.turns);
        ExpectWalksAgree();
    }
}

// Controller type 5: a side's carriers stop beyond the side where the next row needs
// them out of the way, over needles marked 15; the control walk moves them alike.
TEST_F(Backend2ZTV2, TypeFiveParksBeyondTheSideOverFifteens) {
    struct Case {
        uint8_t side;
        int16_t nextFirst, nextLast;  // carrier 4's span in the next row
        int first, last;              // 1-based needles marked 15
        int16_t leftStop, rightStop;
    };
    const Case cases[] = {
        {0, 35, 44, 41, 44, 10, 44},  // rightwards: beyond the right end
        {1, 25, 34, 25, 30, 1, 25},   // leftwards: into the opening
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int{c.side});
        Carriers(c.side);
        for (CCompile2* e : {&dat, &con}) {
            e->m_nMacType = 5;
            tagGAUZEINFO next{};
            next.wGauzeMask = 1u << (kRight - 1);
            next.stSpan[kRight - 1].nStart = next.nLeftStart = c.nextFirst;
            next.stSpan[kRight - 1].nEnd = next.nRghtEnd = c.nextLast;
            e->m_pGauzeInfo[kRow + 1] = next;
        }
        ASSERT_EQ(Dat(), 1);
        ASSERT_EQ(Con(), 1);
        const auto rows = Stored();
        ASSERT_EQ(rows.size(), 1u);
        std::vector<std::pair<int, uint8_t>> parked;
        for (int n = c.first; n <= c.last; ++n) parked.emplace_back(n - 1, 15);
        EXPECT_EQ(rows[0].pRow1, Row(Same(0x11), Same(0x22), parked));
        for (int n = c.first; n <= c.last; ++n) EXPECT_EQ(rows[0].pGauzeMask[n - 1], 0) << n;
        EXPECT_EQ(dat.m_Gauze.GetGauzePos(kRight), c.rightStop);
        EXPECT_EQ(dat.m_Gauze.GetGauzePos(kLeft), c.leftStop);  // nothing ahead of carrier 3
        ExpectWalksAgree();
    }
}

// The control walk's record of the pass: the pairs' carriers in the first carrier byte
// of system 1's front and back blocks, in the order of travel, the carrier-coded flag
// in byte 121 and the machine row in both lines.
TEST_F(Backend2ZTV2, TheControlRecordCarriesThePairsAndTheFlag) {
    struct Case {
        uint8_t type, side;
        uint8_t b5, b15, b121;
    };
    const Case cases[] = {
        {0, 0, 0x80 >> (kLeft - 1), 0x80 >> (kRight - 1), 1},
        {0, 1, 0x80 >> (kRight - 1), 0x80 >> (kLeft - 1), 1},
        {5, 0, kLeft - 1, kRight - 1, 0x80},  // carrier - 1; bit 7 marks the pass
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "type " << int{c.type} << ", side " << int{c.side});
        Carriers(c.side);
        con.m_nMacType = c.type;
        ASSERT_EQ(Con(), 1);
        ASSERT_EQ(con.TurnPass(CCompile2::Side::Con, 0), 1);
        ASSERT_EQ(con.m_nConCount, 1);
        const uint8_t* rec = con.m_pConList.Head()->bRecord;
        EXPECT_EQ(zt::GetU16LE(rec + 0), 1);   // system 1, front
        EXPECT_EQ(zt::GetU16LE(rec + 10), 1);  // system 1, back
        EXPECT_EQ(zt::GetU16LE(rec + 20), 0);  // system 2 not used
        EXPECT_EQ(rec[5], c.b5);
        EXPECT_EQ(rec[15], c.b15);
        EXPECT_EQ(rec[121], c.b121);
        EXPECT_EQ(con.m_bYintaPass, 0);  // the next pass starts without it
    }
}

// A carrier line that does not make two sides of carriers 1-16 stops with the row;
// nothing of it is compiled.
TEST_F(Backend2ZTV2, ACarrierLineOfOtherThanTwoSidesStopsWithTheRow) {
    struct Case {
        const char* name;
        Codes line;  // the carrier line from needle 1
    };
    Codes three = Row(Same(kLeft), Same(kRight));
    std::fill(three.begin() + 5, three.begin() + 10, uint8_t{5});
    Codes one = Row(Same(kLeft), Same(kRight));
    std::fill(one.begin() + 30, one.begin() + 40, uint8_t{0});
    std::fill(one.begin() + 10, one.begin() + 30, uint8_t{kLeft});
    const Case cases[] = {
        {"three sides", three},
        {"one side", one},
        {"carrier 20", Row(Same(kLeft), Same(20))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Carriers(0);
        recorder.sent.clear();
        pattern.SetRow(1, kRow, c.line);
        EXPECT_EQ(Dat(), 0);
        EXPECT_EQ(Con(), 0);
        EXPECT_TRUE(Stored().empty());
        EXPECT_EQ(datSteps, Codes(kBed, 1));
        EXPECT_EQ(Messages(),
                  (std::vector<Message>{{ZT_ST_KNIT_TYPE_ERROR, kSrcRow}, {ZT_ST_KNIT_TYPE_ERROR, kSrcRow}}));
    }
}

// The sides' carriers facing different ways: -143 with the row, nothing compiled.
TEST_F(Backend2ZTV2, CarriersFacingDifferentWaysStopWithTheRow) {
    std::array<uint8_t, 16> sides{};
    dat.m_Gauze.GetGauzeDrt(sides.data());
    sides[kRight - 1] = 1;
    dat.m_Gauze.SetGauzeDrt(sides.data());
    EXPECT_EQ(Dat(), 0);
    EXPECT_TRUE(Stored().empty());
    EXPECT_EQ(dat.m_nConCount, 0);
    EXPECT_EQ(Messages(), (std::vector<Message>{{ZT_ST_VNECK_DRT_DIFFER, kSrcRow}}));
}

// Controller type 5, a plain row on system 2 of the pass that knitted a V-neck row of
// both sides: its carriers park over every free needle between its knitting and the
// parking needle, across the opening. Otherwise only the parking needle is marked.
TEST(Backend2VNeckBridge, ThePlainRowAfterAVNeckRowMarksAcrossTheOpening) {
    constexpr int width = 24;
    struct Case {
        const char* name;
        uint8_t direction, system, previousKind;
        bool bridge;
        std::vector<int> marked;  // 1-based needles that get 15
    };
    const Case cases[] = {
        {"rightwards", 0, 2, 91, true, {9, 10, 11, 12, 13, 14, 17, 18, 19, 20}},
        {"leftwards", 1, 2, 91, true, {3, 4, 9, 10, 11, 12, 13, 14}},
        {"system 1", 0, 1, 91, true, {20}},
        {"after another row", 0, 2, 0, true, {20}},
        {"control walk", 0, 2, 91, false, {20}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CCompile2 e;
        e.m_nWidth = width;
        e.m_nCurSys = c.system;
        e.m_bDirection = c.direction;
        e.m_bSysGauze[c.system - 1][0] = 5;
        e.m_Gauze.ChangeGauzePos(5, c.direction == 0 ? 16 : 5);  // inside the row's knitting
        tagGAUZEINFO plan{};
        plan.nLeftStart = 3;
        plan.nRghtEnd = 20;
        e.m_pGauzeInfo.assign(2, plan);
        e.PushLine();
        e.HeadLine().bRowKind = c.previousKind;
        e.PushLine();
        Codes machine(width, 0);
        for (int n : {5, 6, 7, 8, 15, 16}) machine[static_cast<size_t>(n - 1)] = 0x11;
        const int parked = c.direction == 0 ? 20 : 3;
        ulmo::ParkCarriersAfterPass(e, machine.data(), 0, true, c.bridge);
        Codes want(width, 0);
        for (int n : {5, 6, 7, 8, 15, 16}) want[static_cast<size_t>(n - 1)] = 0x11;
        for (int n : c.marked) want[static_cast<size_t>(n - 1)] = 15;
        EXPECT_EQ(machine, want);
        EXPECT_EQ(e.HeadLine().pGauzeMask[static_cast<size_t>(parked - 1)], 1u << 4);
        EXPECT_EQ(e.m_Gauze.GetGauzePos(5), parked);
    }
}

}  // namespace ztv2_test
}  // namespace zt_test

// Back end 2's V-neck rows of the first mode: each side its own machine row on its own
// cam system, the carriers left at the far end of their side, and on controller type 5
// the long-float warning and the parking beyond the side.

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <vector>

#include "libs/machine_records/control_records.h"
#include "tests/ulmo/backend2/vneck_fixture.h"
#include "ulmo/model/status_codes.h"
#include "ulmo/model/warn_info.h"
#include "ulmo/model/zt_opt.h"

namespace zt_test {
namespace ztv1_test {

using Lines = std::set<int>;

class Backend2VNeck1 : public VNeckRowTest {
protected:
    // The machine row of needles first..last (0-based) knitted, the rest empty.
    static std::vector<uint8_t> Knit(int first, int last) {
        std::vector<uint8_t> row(kBed, 0);
        for (int n = first; n <= last; ++n) row[n] = kKnit;
        return row;
    }
    // Carrier masks: the bits at every non-empty needle of the row.
    static std::vector<uint16_t> Masks(const std::vector<uint8_t>& row, uint16_t bits) {
        std::vector<uint16_t> out(row.size(), 0);
        for (size_t n = 0; n < row.size(); ++n) out[n] = row[n] != 0 ? bits : 0;
        return out;
    }
    static uint16_t Bit(uint8_t c) { return static_cast<uint16_t>(1u << (c - 1)); }

    // Both twins stop the row before any needle, each with the status and the row.
    void ExpectStopped(int32_t status) {
        recorder.sent.clear();
        for (CCompile2* e : {&dat, &con}) {
            EXPECT_EQ(Call(*e), 0);
            EXPECT_EQ(steps, std::vector<uint8_t>(kBed, 1));
        }
        EXPECT_EQ(Messages(), (std::vector<std::pair<int32_t, int32_t>>{{status, kSrcRow}, {status, kSrcRow}}));
        EXPECT_TRUE(Stored().empty());
    }

    void ExpectCarrier(uint8_t c, int needle, uint8_t side) const {
        for (const CCompile2* e : {&dat, &con}) {
            EXPECT_EQ(e->m_Gauze.GetGauzePos(c), needle) << "carrier " << int(c);
            EXPECT_EQ(e->m_Gauze.GetYarnDrt(c), side) << "carrier " << int(c);
        }
    }
};

// The carriers stand at the left, so the walk runs from the right: the right side on
// the first system, the left one with its second carrier on the next, each carrier
// turned at the far end of its side. A pass that already used system 1 of two is
// turned first; with rule 0 the pass is full after the second side.
TEST_F(Backend2VNeck1, SidesTakeTwoSystemsOfOnePassAgainstTheCarriersTravel) {
    Restart(2, 1);
    ASSERT_EQ(Call(dat), 1);
    ASSERT_EQ(Call(con), 1);

    const auto rows = Stored();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].pRow1, Knit(25, 39));
    EXPECT_EQ(rows[0].pGauzeMask, Masks(rows[0].pRow1, Bit(kRight)));
    EXPECT_EQ(rows[1].pRow1, Knit(0, 14));
    EXPECT_EQ(rows[1].pGauzeMask, Masks(rows[1].pRow1, Bit(kLeft) | Bit(kPartner)));
    for (const tagLINEDATA& row : rows) {
        EXPECT_EQ(row.bGauze, 1);
        EXPECT_EQ(row.bDirection, 0);
    }

    const auto records = Records();
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(Named(records[0], 1), Lines{});  // the pass that was open
    EXPECT_EQ(Named(records[1], 1), Lines{1});
    EXPECT_EQ(Named(records[1], 2), Lines{2});
    EXPECT_EQ(records[1].gauze[0].bLow, CCompile::GetCntGauzeCode(kRight));
    EXPECT_EQ(records[1].gauze[1].bLow, CCompile::GetCntGauzeCode(kLeft) | CCompile::GetCntGauzeCode(kPartner));

    EXPECT_EQ(dat.m_nDatCount, 2);
    EXPECT_EQ(dat.m_bDirection, 1);
    EXPECT_EQ(dat.m_nCurSys, 1);
    ExpectCarrier(kRight, 40, 1);
    ExpectCarrier(kLeft, 15, 1);
    ExpectCarrier(kPartner, 15, 1);
    ExpectTwinsAgree();
}

// Which systems and passes the sides take, by the direction rule and the systems
// left in the pass. A turn that leaves the next carrier behind the carriage costs an
// empty pass.
TEST_F(Backend2VNeck1, TheRuleAndTheSystemsLeftDecideThePasses) {
    struct Case {
        const char* name;
        uint8_t rule, systems, system, direction;
        std::vector<std::vector<Lines>> records;  // per record, the lines of systems 1-3
        uint8_t nextSystem;
    };
    const std::vector<Case> cases = {
        {"rule 0, a fresh pass", 0, 2, 1, 0, {{{1}, {2}, {}}}, 1},
        {"rule 11: system 1 only", 11, 2, 1, 0, {{{1}, {}, {}}, {{}, {}, {}}, {{2}, {}, {}}}, 1},
        {"rule 2 rightwards: system 1 only", 2, 2, 1, 0, {{{1}, {}, {}}, {{}, {}, {}}, {{2}, {}, {}}}, 2},
        // The turn for a fresh pass leaves the carriers behind the carriage: one more.
        {"two systems, one left", 0, 2, 2, 0, {{{}, {}, {}}, {{}, {}, {}}, {{1}, {2}, {}}}, 1},
        {"three systems, two left", 0, 3, 2, 0, {{{}, {1}, {2}}}, 1},
        // The open pass is closed and the next one keeps its third system.
        {"three systems, one left", 0, 3, 3, 1, {{{}, {}, {}}}, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Opt(ZT_OPT::kSystemSelect) = c.rule;
        Systems(c.systems);
        Restart(c.system, c.direction);
        ASSERT_EQ(Call(dat), 1);
        ASSERT_EQ(Call(con), 1);
        const auto records = Records();
        ASSERT_EQ(records.size(), c.records.size());
        for (size_t k = 0; k < records.size(); ++k) {
            for (int s = 1; s <= 3; ++s) EXPECT_EQ(Named(records[k], s), c.records[k][s - 1]) << k << " " << s;
        }
        EXPECT_EQ(dat.m_nCurSys, c.nextSystem);
        EXPECT_EQ(Stored().size(), 2u);
        ExpectTwinsAgree();
    }
}

// Option byte 59 naming the left side's own carrier names no second carrier: the
// carrier turns once and no other carrier moves.
TEST_F(Backend2VNeck1, ASecondCarrierEqualToItsSideIsNone) {
    Opt(ZT_OPT::kGauze1) = kLeft;
    ASSERT_EQ(Call(dat), 1);
    ASSERT_EQ(Call(con), 1);
    const auto rows = Stored();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[1].pGauzeMask, Masks(rows[1].pRow1, Bit(kLeft)));
    ASSERT_EQ(Records().size(), 1u);
    EXPECT_EQ(Records()[0].gauze[1].bLow, CCompile::GetCntGauzeCode(kLeft));
    ExpectCarrier(kLeft, 15, 1);
    ExpectCarrier(kPartner, 1, 0);
    ExpectTwinsAgree();
}

// A locked carrier at the right is met from the right end, so the right side comes
// first whatever side the carriers stand on, and each side keeps its own second
// carrier. The control walk gives each system its side, and a two-density value gives
// the left side its first and the right side its second density.
TEST_F(Backend2VNeck1, TheLockWalksFromTheRightAndEachSideTakesItsDensity) {
    struct Case {
        uint8_t lock;
        uint16_t firstRowMask, secondRowMask;
        uint8_t density1, density2;
    };
    const uint16_t left = Bit(kLeft) | Bit(kPartner);
    const uint16_t right = Bit(kRight);
    for (const Case& c : {Case{0, left, right, 3, 5}, Case{1, right, left, 5, 3}}) {
        SCOPED_TRACE(int(c.lock));
        Lock(c.lock);
        Restart(1, 1);
        Place(kLeft, 15, 1);
        Place(kPartner, 15, 1);
        Place(kRight, 40, 1);
        Opt(ZT_OPT::kKnitDumu) = 135;  // densities 3 and 5
        ASSERT_EQ(Call(dat), 1);
        ASSERT_EQ(Call(con), 1);
        const auto rows = Stored();
        ASSERT_EQ(rows.size(), 2u);
        EXPECT_EQ(rows[0].pGauzeMask[c.firstRowMask == right ? 30 : 5], c.firstRowMask);
        EXPECT_EQ(rows[1].pGauzeMask[c.secondRowMask == right ? 30 : 5], c.secondRowMask);
        const auto records = Records();
        ASSERT_EQ(records.size(), 1u);
        EXPECT_EQ(CntParam(records[0], 92), c.density1);
        EXPECT_EQ(CntParam(records[0], 102), c.density2);
        EXPECT_EQ(con.m_bSysVSide[0] | con.m_bSysVSide[1], 0);  // the close cleared them
        ExpectCarrier(kRight, 26, 0);
        ExpectCarrier(kLeft, 1, 0);
        ExpectCarrier(kPartner, 1, 0);
        ExpectTwinsAgree();
    }
}

// Rows that cannot be knitted stop before any needle, each with the row's source row:
// carriers of the sides facing different ways (-143) and a carrier line of other than two
// sides (the knit-type error, so that the stop names the row). A turn made before stays
// made.
TEST_F(Backend2VNeck1, RowsThatCannotBeKnittedStopWithTheirRow) {
    struct Case {
        const char* name;
        std::function<void()> setUp;
        int32_t status;
        int turns;
    };
    const auto line = [this](int from, int to, uint8_t carrier) {
        for (int n = from; n <= to; ++n) pattern.Row(1, kRow)[n] = carrier;
    };
    const std::vector<Case> cases = {
        {"a side's carrier facing the other way", [&] { Restart(2, 1); Place(kRight, 40, 1); },
         ZT_ST_VNECK_DRT_DIFFER, 1},
        {"a second carrier facing the other way", [&] { Restart(2, 1); Place(kPartner, 40, 1); },
         ZT_ST_VNECK_DRT_DIFFER, 1},
        {"three sides", [&] { line(10, 14, 6); }, ZT_ST_KNIT_TYPE_ERROR, 0},
        {"one side", [&] { line(0, 39, kLeft); }, ZT_ST_KNIT_TYPE_ERROR, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Sides(15, 10);
        Restart(1, 0);
        c.setUp();
        ExpectStopped(c.status);
        EXPECT_EQ(dat.m_nConCount, c.turns);
        ExpectTwinsAgree();
    }
}

// Controller type 5: a side whose carrier stands further from the side's entry needle
// (the end nearest to it) than the stitch number and the rail distance allow warns of
// a long float at that needle, on the needle walk only and only with a warning vector.
TEST_F(Backend2VNeck1, AFarCarrierWarnsOfALongFloatOnType5) {
    struct Case {
        const char* name;
        uint8_t macType, lock;
        int16_t rightAt;  // where carrier 4 stands
        std::vector<uint16_t> needles;  // the warnings' needles
    };
    // Stitch number 3 and rail distance 2: five needles from the entry are still near.
    const std::vector<Case> cases = {
        {"entry 26, carrier at 1", 5, 0, 1, {26}},
        {"entry 26, carrier at 21", 5, 0, 21, {26}},
        {"entry 26, carrier at 22", 5, 0, 22, {}},
        {"controller type 0", 0, 0, 1, {}},
        {"locked at the right: entry 40, carrier at 44", 5, 1, 44, {}},
        {"locked at the right: entry 40, carrier at 45", 5, 1, 45, {40}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<tagWarnInfo> warnings;
        for (CCompile2* e : {&dat, &con}) {
            e->m_nMacType = c.macType;
            e->m_nStitchNum = 3;
            e->m_nAutoGauze[3] = 2;
            e->m_pWarnVct = &warnings;
        }
        Lock(c.lock);
        const uint8_t side = c.lock;  // the locked case starts with every carrier at the right
        Restart(1, side);
        for (const uint8_t carrier : {kLeft, kPartner}) Place(carrier, side ? 15 : 1, side);
        Place(kRight, c.rightAt, side);
        ASSERT_EQ(Call(dat), 1);
        ASSERT_EQ(Call(con), 1);
        std::vector<uint16_t> needles;
        for (const tagWarnInfo& w : warnings) {
            needles.push_back(w.nNeedle);
            EXPECT_EQ(w.nLine, kSrcRow);
            EXPECT_EQ(w.nKind, WARN_LONG_FLOAT);
        }
        EXPECT_EQ(needles, c.needles);
    }
    // Without a warning vector the row compiles alike.
    Restart(1, 0);
    dat.m_nMacType = 5;
    dat.m_pWarnVct = nullptr;
    EXPECT_EQ(Call(dat), 1);
}

// Controller type 5: the carriers of a side go on to where the next rows leave them
// room, beyond the side; the needle walk marks that needle with a plain 15 (and the
// carriers' bits) when it is free, and the control walk moves the carriers there too.
TEST_F(Backend2VNeck1, Type5ParksTheCarriersBeyondTheSideAtA15) {
    for (CCompile2* e : {&dat, &con}) {
        e->m_nMacType = 5;
        tagGAUZEINFO& next = e->m_pGauzeInfo[kRow + 1];
        next.wGauzeMask = Bit(kRight);
        next.nLeftStart = 30;
        next.nRghtEnd = 44;
        next.stSpan[kRight - 1] = {30, 44};
    }
    Place(kRight, 26, 0);
    ASSERT_EQ(Call(dat), 1);
    ASSERT_EQ(Call(con), 1);
    const auto rows = Stored();
    ASSERT_EQ(rows.size(), 2u);
    std::vector<uint8_t> right = Knit(25, 39);
    right[43] = 15;
    EXPECT_EQ(rows[0].pRow1, right);
    EXPECT_EQ(rows[0].pGauzeMask, Masks(right, Bit(kRight)));
    EXPECT_EQ(rows[1].pRow1, Knit(0, 14));  // the left side's carriers need not move on
    ExpectCarrier(kRight, 44, 1);
    ExpectCarrier(kLeft, 15, 1);
    ExpectTwinsAgree();
}

}  // namespace ztv1_test
}  // namespace zt_test

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "ulmo/engine/ccompile.h"

namespace ccompile_gauze_pos_test {

// A plan row: carriers with their spans (1-based needles); the row's edges are the
// outermost span ends; drt 1 left to right, 2 right to left.
struct Span {
    uint8_t carrier;
    int16_t first;
    int16_t last;
};

tagGAUZEINFO Plan(std::vector<Span> spans, uint8_t drt = 1) {
    tagGAUZEINFO g{};
    g.bDrt = drt;
    for (const Span& s : spans) {
        g.wGauzeMask |= static_cast<uint16_t>(1u << (s.carrier - 1));
        g.stSpan[s.carrier - 1].nStart = s.first;
        g.stSpan[s.carrier - 1].nEnd = s.last;
        if (g.nLeftStart == 0 || s.first < g.nLeftStart) g.nLeftStart = s.first;
        if (s.last > g.nRghtEnd) g.nRghtEnd = s.last;
    }
    return g;
}

// A row with stitches but no carrier (edges only).
tagGAUZEINFO Bare(int16_t left, int16_t right) {
    tagGAUZEINFO g{};
    g.nLeftStart = left;
    g.nRghtEnd = right;
    return g;
}

class CCompileGauzePos : public ::testing::Test {
protected:
    static constexpr int kWidth = 60;

    CCompileGauzePos() {
        savedSafe_ = CCPL::m_nYintaSafe;
        engine.m_nWidth = kWidth;
        engine.m_nAutoGauze[1] = 4;  // distance 2
        engine.m_nAutoGauze[2] = 2;  // distance 1
        engine.m_nAutoGauze[3] = 5;  // rail distance
    }
    ~CCompileGauzePos() override { CCPL::m_nYintaSafe = savedSafe_; }

    void SetPlan(std::vector<tagGAUZEINFO> rows) {
        engine.m_pGauzeInfo = std::move(rows);
        const int n = static_cast<int>(engine.m_pGauzeInfo.size());
        engine.m_nHeight = static_cast<int16_t>(n);
        engine.m_nRows = n;
        engine.m_nOptLen = 132;
        opt_.assign(static_cast<size_t>(n) * 132, 0);
        plane_.assign(static_cast<size_t>(n) * kWidth, 0);
        engine.m_pOptRows = opt_.data();
        engine.m_pPlane[0] = plane_.data();
    }
    void Place(uint8_t carrier, int16_t pos) { engine.m_Gauze.ChangeGauzePos(carrier, pos); }

    CCompile engine;
    std::vector<uint8_t> opt_;
    std::vector<uint8_t> plane_;

private:
    uint8_t savedSafe_ = 0;
};

TEST_F(CCompileGauzePos, SaveGauzeIOMarksTheSystemsCarriers) {
    const uint8_t pairs[32] = {3, 11, 0, 0, 17, 5, 0, 16};
    std::copy(std::begin(pairs), std::end(pairs), engine.m_bSysGauze[1]);
    engine.m_Gauze.SetGauzeIO(7, 1);
    engine.SaveGauzeIO(2, 2);
    for (int c = 1; c <= 16; ++c) {
        const int expected = c == 3 || c == 11 || c == 5 || c == 16 ? 2 : c == 7 ? 1 : 0;
        EXPECT_EQ(engine.m_Gauze.IsGauzeOut(static_cast<uint8_t>(c)), expected) << c;
    }
    // Systems outside 1-4 name no carriers.
    engine.SaveGauzeIO(1, 0);
    engine.SaveGauzeIO(1, 5);
    EXPECT_EQ(engine.m_Gauze.IsGauzeOut(3), 2);
}

// A carrier of the same rail works in a following row: the carrier waits the rail
// distance beyond it, in either direction.
TEST_F(CCompileGauzePos, ParksTheRailDistanceBeyondThePartner) {
    struct Case {
        const char* what;
        uint8_t carrier;
        int16_t cur;
        uint8_t direction;
        std::vector<tagGAUZEINFO> plan;
        int expected;
    };
    const std::vector<Case> cases = {
        {"right past carrier 9", 1, 10, 0, {Plan({{9, 5, 30}}), Plan({{1, 1, 20}})}, 35},
        {"left past carrier 1", 9, 50, 1, {Plan({{1, 30, 45}}), Plan({{9, 40, 55}})}, 25},
        {"partner far ahead is no obstacle", 1, 10, 0,
         {Plan({{9, 40, 50}}), Plan({{1, 1, 20}})}, 20},
        {"already beyond everything", 1, 50, 0, {Plan({{9, 5, 30}}), Plan({{1, 1, 20}})}, 0},
        {"left, already beyond", 9, 3, 1, {Plan({{1, 30, 45}}), Plan({{9, 10, 20}})}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetPlan(c.plan);
        Place(c.carrier, c.cur);
        EXPECT_EQ(engine.GetGauzeSafePos(c.carrier, 1, c.direction), c.expected);
    }
}

// Carriers the carrier overlaps push it past them; after six rows of them the
// carrier keeps a gap: distance 2, or distance 1 for a tail-yarn carrier.
TEST_F(CCompileGauzePos, CarriersOnTheWayAddAGapAfterSixRows) {
    struct Case {
        const char* what;
        int rowsOfCarrier2;
        uint16_t tail;
        uint16_t reserve;
        int expected;
    };
    const std::vector<Case> cases = {
        {"five rows: its edge", 5, 0, 0, 30},
        {"six rows: distance 2", 6, 0, 0, 34},
        {"tail yarn: distance 1", 6, 0x0001, 0, 32},
        {"second mask: distance 1", 6, 0, 0x0001, 32},
        {"another carrier's tail yarn", 6, 0x0002, 0, 34},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<tagGAUZEINFO> plan(c.rowsOfCarrier2, Plan({{2, 5, 30}}));
        plan.push_back(Plan({{1, 1, 20}}));
        SetPlan(plan);
        engine.m_wTailYarn = c.tail;
        engine.m_wReserveYarn = c.reserve;
        Place(1, 10);
        EXPECT_EQ(engine.GetGauzeSafePos(1, 1, 0), c.expected);
    }
    // Rows reached after wrapping past the last row keep distance 1.
    std::vector<tagGAUZEINFO> plan(7, Plan({{2, 5, 30}}));
    plan[0] = Plan({{1, 1, 20}});
    SetPlan(plan);
    engine.m_wTailYarn = 0;
    engine.m_wReserveYarn = 0;
    EXPECT_EQ(engine.GetGauzeSafePos(1, 2, 0), 32);
}

// A row without carriers: the carrier waits beyond the stitches next to it, up to a
// stretch of the intarsia safety length minus 2 empty needles (no-selection codes
// count as empty).
TEST_F(CCompileGauzePos, RowWithoutCarriersScansForFreeNeedles) {
    CCPL::m_nYintaSafe = 5;
    // Moving right from 10: needles 11, 14 and 18 stitch, 15 and 16 hold no-selection.
    SetPlan({Bare(1, 40), Plan({{1, 1, 5}})});
    for (int n : {11, 14, 18}) plane_[n - 1] = 1;
    plane_[15 - 1] = 186;
    plane_[16 - 1] = 186;
    Place(1, 10);
    EXPECT_EQ(engine.GetGauzeSafePos(1, 1, 0), 14);

    // Moving left from 20: 19, 16 and 10 stitch, 15 and 14 hold 16.
    SetPlan({Bare(1, 40), Plan({{1, 30, 40}})});
    for (int n : {19, 16, 10}) plane_[n - 1] = 2;
    plane_[15 - 1] = 16;
    plane_[14 - 1] = 16;
    Place(1, 20);
    EXPECT_EQ(engine.GetGauzeSafePos(1, 1, 1), 16);

    // A safety length of 2 or less stops the scan at once.
    CCPL::m_nYintaSafe = 2;
    EXPECT_EQ(engine.GetGauzeSafePos(1, 1, 1), 0);
}

TEST_F(CCompileGauzePos, YarnKnotCarrierRowNeedsTheCarrier) {
    // Row 2 holds carrier 2 only but names carrier 1 as its knot carrier: its right
    // edge is the target, and row 3 (carrier 1 far right) is never reached.
    SetPlan({Plan({{3, 50, 55}}), Plan({{2, 10, 25}}), Plan({{1, 50, 58}})});
    opt_[1 * 132 + 62] = 1;
    Place(1, 20);
    EXPECT_EQ(engine.GetGauzeSafePos(1, 1, 0), 25);
}

TEST_F(CCompileGauzePos, StartRowAndWrap) {
    // Visiting starts at the given row; a row outside the plan counts as row 1.
    SetPlan({Plan({{1, 1, 30}}), Plan({{1, 1, 45}})});
    Place(1, 10);
    EXPECT_EQ(engine.GetGauzeSafePos(1, 1, 0), 30);
    EXPECT_EQ(engine.GetGauzeSafePos(1, 2, 0), 45);
    EXPECT_EQ(engine.GetGauzeSafePos(1, 99, 0), 30);
    EXPECT_EQ(engine.GetGauzeSafePos(1, 0, 0), 30);
    // Results stay on the bed.
    SetPlan({Plan({{9, 5, 58}}), Plan({{1, 1, 20}})});
    EXPECT_EQ(engine.GetGauzeSafePos(1, 1, 0), kWidth);
}

TEST_F(CCompileGauzePos, NothingToDoGivesZeroOrThePositionSoFar) {
    SetPlan({Plan({{1, 1, 30}})});
    Place(1, 10);
    EXPECT_EQ(engine.GetGauzeSafePos(0, 1, 0), 0);
    EXPECT_EQ(engine.GetGauzeSafePos(17, 1, 0), 0);
    // No row needs carrier 3: after a full round its position so far.
    Place(3, 12);
    EXPECT_EQ(engine.GetGauzeSafePos(3, 1, 0), 12);
    engine.m_pGauzeInfo.clear();
    EXPECT_EQ(engine.GetGauzeSafePos(1, 1, 0), 0);
}

TEST(CCompileGauzeStopPos, FirstSectionOfTheCarrier) {
    const std::vector<tagSUOGU> sections = {{2, 1, 4, 0}, {5, 6, 9, 0}, {5, 20, 30, 0}};
    EXPECT_EQ(CCompile::GetGauzeStopPos(sections, 5, 1), 6);
    EXPECT_EQ(CCompile::GetGauzeStopPos(sections, 5, 0), 9);
    EXPECT_EQ(CCompile::GetGauzeStopPos(sections, 2, 0), 4);
    EXPECT_EQ(CCompile::GetGauzeStopPos(sections, 7, 1), 0);
    EXPECT_EQ(CCompile::GetGauzeStopPos({}, 5, 1), 0);
}

}  // namespace ccompile_gauze_pos_test

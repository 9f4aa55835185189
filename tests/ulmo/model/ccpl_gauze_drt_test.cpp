// The walk of the carrier-direction planning: plain rows, rows that knit nothing,
// state it restores, the rail-distance check and refused input.

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "tests/ulmo/model/gauze_drt_fixture.h"
#include "ulmo/model/status_codes.h"

namespace ccpl_gauze_drt_test {

using zt_test::GauzeDrtTest;
using zt_test::TestPattern;

// Checks how the planning walks a pattern row by row: which carrier a plain row takes, which way
// it goes from the side it stands on, and what that leaves for the next row. Plan returns the
// direction bytes after the walk (1 right, 2 left, 0 none) and can fill one plan record per row.
// Two pieces of state explain the expected codes: the side of each carrier and the position in the
// rotation. Other tests cover state that must come back unchanged, the error bits and pending
// status for carriers too close on one rail, and input that is refused.
constexpr int kGauze1 = ZT_OPT::kGauze1;
constexpr int kGauze2 = ZT_OPT::kGauze2;
constexpr int kGauze3 = ZT_OPT::kGauze3;
constexpr int kWide1 = ZT_OPT::kWideGauze1;
constexpr int kType = ZT_OPT::kKnitType;
constexpr int kStyle = ZT_OPT::kStyle;
constexpr int kDrt = ZT_OPT::kGauzeDrt;

struct PlainCase {
    const char* name;
    // Decides how many carrier bytes take part in the rotation: three systems use bytes 59-61, two
    // use the first two, and one acts like two.
    uint8_t camSystems;
    std::vector<int> atRight;  // start sides
    uint8_t gauze[3];          // bytes 59-61 of every row
    std::vector<uint8_t> drt;
    // Holds one entry per row. The size of drt sets the number of rows, so this list must be at
    // least as long.
    std::vector<int> carriers;  // the carrier each row's plan names
};

void PrintTo(const PlainCase& c, std::ostream* os) { *os << c.name; }

class PlainGauzeDrt : public GauzeDrtTest, public ::testing::WithParamInterface<PlainCase> {};

// A row takes the next carrier byte in turn and sends that carrier away from its side. With bytes
// 3 4 and both at the left, row 0 takes 3 (1), row 1 takes 4 (1), and row 2 takes 3 again, now
// from the right (2).
TEST_P(PlainGauzeDrt, RotateCarriersAndFollowTheirSides) {
    const PlainCase& c = GetParam();
    Cpl().m_nSysCams = c.camSystems;
    StartAtRight(c.atRight);
    const int rows = static_cast<int>(c.drt.size());
    TestPattern p(6, rows);
    for (int r = 0; r < rows; ++r) {
        p.SetRow(0, r, {0, 1, 1, 1, 0, 0});
        SetOpt(p, r, {{kGauze1, c.gauze[0]}, {kGauze2, c.gauze[1]}, {kGauze3, c.gauze[2]}});
    }
    std::vector<tagGAUZEINFO> plans(rows);
    EXPECT_EQ(Plan(p, plans.data()), c.drt);
    for (int r = 0; r < rows; ++r) {
        SCOPED_TRACE(r);
        ExpectSpans(plans[r], {{c.carriers[r], 2, 4}});
        EXPECT_EQ(plans[r].bDrt, c.drt[r]);
        EXPECT_EQ(plans[r].nLeftStart, 2);
        EXPECT_EQ(plans[r].nRghtEnd, 4);
        // The flag stays 0 because both ends of the row come from stitches; a row of code 16
        // further down sets it.
        EXPECT_EQ(plans[r].bCompleted, 0);
    }
}

// TwoSystemsRotateTwo has the same bytes as ThreeSystemsRotateThree, but its row 2 goes back to
// carrier 3 instead of reaching 5. SixteenIsACarrier pins the highest valid number.
INSTANTIATE_TEST_SUITE_P(
    CarrierPlan, PlainGauzeDrt,
    ::testing::Values(
        PlainCase{"TwoCarriersFromTheLeft", 2, {}, {3, 4, 0}, {1, 1, 2}, {3, 4, 3}},
        PlainCase{"FirstCarrierAtTheRight", 2, {3}, {3, 4, 0}, {2, 1, 1}, {3, 4, 3}},
        PlainCase{"OneCarrierTurnsEveryRow", 2, {}, {5, 0, 0}, {1, 2, 1}, {5, 5, 5}},
        PlainCase{"ThreeSystemsRotateThree", 3, {}, {3, 4, 5}, {1, 1, 1, 2}, {3, 4, 5, 3}},
        PlainCase{"TwoSystemsRotateTwo", 2, {}, {3, 4, 5}, {1, 1, 2, 2}, {3, 4, 3, 4}},
        PlainCase{"OneSystemRotatesLikeTwo", 1, {}, {3, 4, 0}, {1, 1, 2}, {3, 4, 3}},
        PlainCase{"SixteenIsACarrier", 2, {16}, {16, 0, 0}, {2, 1}, {16, 16}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(GauzeDrtTest, RowWithoutAValidCarrierGetsNoDirection) {
    TestPattern p(4, 3);
    // 0 and 17 lie just outside the valid carriers 1 to 16.
    const uint8_t carriers[3] = {0, 17, 3};
    for (int r = 0; r < 3; ++r) {
        p.SetRow(0, r, {1, 1});
        // The 9 shows that the byte is written: a row that knits without a valid carrier gets 0,
        // whereas a row that knits nothing keeps its old byte.
        SetOpt(p, r, {{kGauze1, carriers[r]}, {kDrt, 9}});
    }
    std::vector<tagGAUZEINFO> plans(3);
    EXPECT_EQ(Plan(p, plans.data()), (std::vector<uint8_t>{0, 0, 1}));
    EXPECT_EQ(plans[0].wGauzeMask, 0);
    EXPECT_EQ(plans[1].wGauzeMask, 0);
}

// Row 0 takes 3 and 11 to the right together. Row 1 brings 11 back (2) and leaves 3 alone, so row
// 2 also finds 3 at the right (2).
TEST_F(GauzeDrtTest, WideCarrierMovesWithItsCarrier) {
    TestPattern p(5, 3);
    for (int r = 0; r < 3; ++r) p.SetRow(0, r, {1, 1, 1});
    SetOpt(p, 0, {{kGauze1, 3}, {kWide1, 11}});
    SetOpt(p, 1, {{kGauze1, 11}});  // stands where the wide pass left it
    SetOpt(p, 2, {{kGauze1, 3}});
    std::vector<tagGAUZEINFO> plans(3);
    EXPECT_EQ(Plan(p, plans.data()), (std::vector<uint8_t>{1, 2, 2}));
    ExpectSpans(plans[0], {{3, 1, 3}, {11, 1, 3}});
}

// Moving carrier 3 twice in row 0 would put it back at the left, and row 1 would then get 1.
TEST_F(GauzeDrtTest, WideCarrierEqualToTheCarrierMovesOnce) {
    TestPattern p(4, 2);
    for (int r = 0; r < 2; ++r) {
        p.SetRow(0, r, {1, 1});
        SetOpt(p, r, {{kGauze1, 3}, {kWide1, 3}});
    }
    EXPECT_EQ(Plan(p), (std::vector<uint8_t>{1, 2}));
}

TEST_F(GauzeDrtTest, CamSlotOfARowSetsWhereTheRotationGoesOn) {
    TestPattern p(4, 3);
    for (int r = 0; r < 3; ++r) {
        p.SetRow(0, r, {1, 1});
        SetOpt(p, r, {{kGauze1, 3}, {kGauze2, 4}});
    }
    // After row 0 the rotation resumes as if slot 2 had been taken: carrier 3 again.
    SetOpt(p, 0, {{ZT_OPT::kCamSlot, 2}});
    std::vector<tagGAUZEINFO> plans(3);
    // Without the slot byte the rows would take 3, 4, 3 and get 1 1 2. With it they take 3, 3, 4:
    // carrier 3 comes back in row 1 and carrier 4 makes its first pass in row 2.
    EXPECT_EQ(Plan(p, plans.data()), (std::vector<uint8_t>{1, 2, 1}));
    EXPECT_EQ(plans[1].wGauzeMask, Mask({3}));
    EXPECT_EQ(plans[2].wGauzeMask, Mask({4}));
}

TEST_F(GauzeDrtTest, RowThatKnitsNothingKeepsItsByteAndMovesNoCarrier) {
    TestPattern p(5, 4);
    p.SetRow(0, 0, {1, 1, 1});
    p.SetRow(0, 2, {100, 110, 0, 17});  // transfers and empty codes only
    p.SetRow(0, 3, {1, 1, 1});
    for (int r = 0; r < 4; ++r) SetOpt(p, r, {{kGauze1, 3}, {kDrt, 7}});
    std::vector<tagGAUZEINFO> plans(4);
    // Row 3 gets 2 because carrier 3 has made one pass, in row 0. A single further pass in between
    // would turn this into 1.
    EXPECT_EQ(Plan(p, plans.data()), (std::vector<uint8_t>{1, 7, 7, 2}));
    // The plan of a skipped row is zero although its direction byte keeps the 7, so plan and byte
    // do not agree for such rows.
    EXPECT_EQ(plans[1].wGauzeMask, 0);
    EXPECT_EQ(plans[1].bDrt, 0);
    EXPECT_EQ(plans[1].nLeftStart, 0);
    EXPECT_EQ(plans[1].nRghtEnd, 0);
}

TEST_F(GauzeDrtTest, PlanRecordsAreClearedBeforeEachRow) {
    TestPattern p(4, 2);
    p.SetRow(0, 0, {1, 1});
    SetOpt(p, 0, {{kGauze1, 3}});
    std::vector<tagGAUZEINFO> plans(2);
    // Leftovers that planning has to remove. Row 1 knits nothing, so its mask shows that a record
    // is cleared even when its row is skipped.
    for (tagGAUZEINFO& plan : plans) {
        plan.wGauzeMask = 0xFFFF;
        plan.bCompleted = 1;
        plan.stSpan[15] = {9, 9};
    }
    Plan(p, plans.data());
    ExpectSpans(plans[0], {{3, 1, 2}});
    EXPECT_EQ(plans[0].bCompleted, 0);
    EXPECT_EQ(plans[0].stSpan[15].nStart, 0);
    EXPECT_EQ(plans[1].wGauzeMask, 0);
}

// The pass end is the right end for direction 1 and the left end for direction 2. When no stitch
// supplies it, the outermost knitted code does, bCompleted becomes 1 and the opposite end stays 0.
TEST_F(GauzeDrtTest, RowWithoutStitchesTakesTheOuterCodeForItsPassEnd) {
    // Code 16 is knitted but counts as no stitch for the row's extent.
    TestPattern p(6, 2);
    for (int r = 0; r < 2; ++r) {
        p.SetRow(0, r, {0, 16, 16, 16, 0, 0});
        SetOpt(p, r, {{kGauze1, 3}});
    }
    std::vector<tagGAUZEINFO> plans(2);
    EXPECT_EQ(Plan(p, plans.data()), (std::vector<uint8_t>{1, 2}));
    // To the right: the pass ends at the last code; the start stays unknown.
    EXPECT_EQ(plans[0].nLeftStart, 0);
    EXPECT_EQ(plans[0].nRghtEnd, 4);
    EXPECT_EQ(plans[0].bCompleted, 1);
    // To the left: it ends at the first code.
    EXPECT_EQ(plans[1].nLeftStart, 2);
    EXPECT_EQ(plans[1].nRghtEnd, 0);
    EXPECT_EQ(plans[1].bCompleted, 1);
    // The carrier's span still covers the three codes, although the right end of the row itself is
    // 0.
    ExpectSpans(plans[1], {{3, 2, 4}});
}

TEST_F(GauzeDrtTest, PlanningTwiceGivesTheSamePlanAndRestoresTheState) {
    StartAtRight({4});
    TestPattern p(4, 4);
    for (int r = 0; r < 4; ++r) {
        p.SetRow(0, r, {1, 1, 1});
        SetOpt(p, r, {{kGauze1, 3}, {kGauze2, 4}});
    }
    // State a compile may be in when it plans again.
    uint8_t sides[16];
    // Alternating sides make a reset to one common side show up in the comparison at the end.
    for (int i = 0; i < 16; ++i) sides[i] = static_cast<uint8_t>(i % 2);
    Cpl().m_Gauze.SetGauzeDrt(sides);
    Cpl().m_Cam.SetLastCamGauze(1);
    Cpl().m_nTflwPrev[0] = 1;
    Cpl().m_nTflwPrev[1] = 2;
    Cpl().m_nTflwPrev[2] = 3;
    const std::vector<uint8_t> before = Sides();

    std::vector<tagGAUZEINFO> first(4);
    std::vector<tagGAUZEINFO> second(4);
    // Carrier 3 starts at the left and 4 at the right: row 0 takes 3 (1), row 1 takes 4 (2), row 2
    // brings 3 back (2) and row 3 brings 4 back (1).
    EXPECT_EQ(Plan(p, first.data()), (std::vector<uint8_t>{1, 2, 2, 1}));
    EXPECT_EQ(Plan(p, second.data()), (std::vector<uint8_t>{1, 2, 2, 1}));
    for (int r = 0; r < 4; ++r) {
        // Comparing raw bytes covers the spans of carriers that are not in the row as well.
        EXPECT_EQ(std::memcmp(&first[r], &second[r], sizeof(tagGAUZEINFO)), 0) << r;
    }
    EXPECT_EQ(Sides(), before);
    EXPECT_EQ(Cpl().m_Cam.GetLastCamGauze(), 1);
    EXPECT_EQ(Cpl().m_nTflwPrev[0], 1);
    EXPECT_EQ(Cpl().m_nTflwPrev[1], 2);
    EXPECT_EQ(Cpl().m_nTflwPrev[2], 3);
}

// Two carriers of one rail in one row: either a carrier with its wide carrier (one
// span) or two intarsia runs.
struct RailCase {
    const char* name;
    bool wide;
    // Carrier a knits needles aFrom to aTo, and b likewise on the next line. With wide set, b
    // takes the span of a, and bFrom and bTo are not read.
    int a, aFrom, aTo;
    int b, bFrom, bTo;
    int check;
    // Goes into m_nAutoGauze[3]; 0 turns the check off.
    uint8_t minDistance;
    bool withPlans;
    // Carriers n and n + 8 share a rail and report bit n - 1: 3 with 11 gives 0x4, 8 with 16 gives
    // 0x80.
    int32_t bits;  // expected pair bits; 0: nothing reported
};

void PrintTo(const RailCase& c, std::ostream* os) { *os << c.name; }

class RailDistanceCheck : public GauzeDrtTest, public ::testing::WithParamInterface<RailCase> {};

// A report needs the check argument, a minimum above 0 and plan records at the same time; the
// first cases drop one of these in turn with the same overlap.
TEST_P(RailDistanceCheck, TooClosePairIsReportedOnlyWhenChecked) {
    const RailCase& c = GetParam();
    Cpl().m_nAutoGauze[3] = c.minDistance;
    TestPattern p(12, 1);
    if (c.wide) {
        for (int n = c.aFrom; n <= c.aTo; ++n) p.Row(0, 0)[n - 1] = 1;
        SetOpt(p, 0, {{kGauze1, static_cast<uint8_t>(c.a)}, {kWide1, static_cast<uint8_t>(c.b)}});
    } else {
        for (int n = c.aFrom; n <= c.aTo; ++n) p.Row(1, 0)[n - 1] = static_cast<uint8_t>(c.a);
        for (int n = c.bFrom; n <= c.bTo; ++n) p.Row(1, 0)[n - 1] = static_cast<uint8_t>(c.b);
        // Derived from the finished carrier line, so it has to follow both loops: a needle knits
        // exactly where a carrier is set.
        for (int n = 1; n <= 12; ++n) p.Row(0, 0)[n - 1] = p.Row(1, 0)[n - 1] != 0 ? 1 : 0;
        SetOpt(p, 0, {{kType, ZtKnit::kIntasia}, {kStyle, 2}});
    }
    std::vector<tagGAUZEINFO> plans(1);
    Plan(p, c.withPlans ? plans.data() : nullptr, c.check);
    EXPECT_EQ(CQUOR::m_stError.nCode, c.bits);
    EXPECT_EQ(CQUOR::m_nPendingStatus, c.bits != 0 ? ZT_ST_GAUZE_TOO_CLOSE : 0);
}

// The distance is the difference of the facing needles: one carrier ends at 3 and the other begins
// at 8, which makes 5. A minimum of 5 is met and 6 is not, whichever carrier is on the left. In
// LastRail needles 2 and 3 are 1 apart, below 2. Carrier 12 is no partner of 3, so their overlap
// is not reported.
INSTANTIATE_TEST_SUITE_P(
    CarrierPlan, RailDistanceCheck,
    ::testing::Values(
        RailCase{"OverlapReported", true, 3, 2, 6, 11, 2, 6, 1, 1, true, 0x4},
        RailCase{"OverlapNotCheckedInThePreview", true, 3, 2, 6, 11, 2, 6, 0, 1, true, 0},
        RailCase{"NoMinimumDistance", true, 3, 2, 6, 11, 2, 6, 1, 0, true, 0},
        RailCase{"NoPlanNoCheck", true, 3, 2, 6, 11, 2, 6, 1, 1, false, 0},
        RailCase{"GapAtTheMinimumIsFine", false, 3, 1, 3, 11, 8, 10, 1, 5, true, 0},
        RailCase{"GapBelowTheMinimum", false, 3, 1, 3, 11, 8, 10, 1, 6, true, 0x4},
        RailCase{"HigherCarrierOnTheLeft", false, 11, 1, 3, 3, 8, 10, 1, 6, true, 0x4},
        RailCase{"LastRail", false, 8, 1, 2, 16, 3, 4, 1, 2, true, 0x80},
        RailCase{"OtherRails", true, 3, 2, 6, 12, 2, 6, 1, 1, true, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(GauzeDrtTest, RailBitsAddToTheErrorWord) {
    Cpl().m_nAutoGauze[3] = 1;
    // A bit set beforehand must survive, and row 1 must not wipe out the bit of row 0: 0x1, 0x4
    // for carriers 3 and 11, and 0x10 for 5 and 13 add up to 0x15.
    CQUOR::m_stError.nCode = 0x1;
    TestPattern p(4, 2);
    p.SetRow(0, 0, {1, 1});
    p.SetRow(0, 1, {1, 1});
    SetOpt(p, 0, {{kGauze1, 3}, {kWide1, 11}});
    SetOpt(p, 1, {{kGauze1, 5}, {kWide1, 13}});
    std::vector<tagGAUZEINFO> plans(2);
    Plan(p, plans.data(), 1);
    EXPECT_EQ(CQUOR::m_stError.nCode, 0x1 | 0x4 | 0x10);
}

// Each refused call breaks one argument only: a missing third plane, no option records, a wrong
// record width, a pattern width of 0. The call returns 0, and the 9 in the direction byte shows
// that nothing was written.
TEST_F(GauzeDrtTest, RefusedInputTouchesNothing) {
    TestPattern p(4, 1);
    p.SetRow(0, 0, {1, 1});
    SetOpt(p, 0, {{kGauze1, 3}, {kDrt, 9}});
    const uint8_t* missing[3] = {p.Plane(0), p.Plane(1), nullptr};
    EXPECT_EQ(Cpl().ShowGauzeDrt(missing, p.Opt(), 4, ZT_OPT::kSize, 1, nullptr, 0), 0);
    EXPECT_EQ(Cpl().ShowGauzeDrt(p.Planes(), nullptr, 4, ZT_OPT::kSize, 1, nullptr, 0), 0);
    EXPECT_EQ(Cpl().ShowGauzeDrt(p.Planes(), p.Opt(), 4, 96, 1, nullptr, 0), 0);
    EXPECT_EQ(Cpl().ShowGauzeDrt(p.Planes(), p.Opt(), 0, ZT_OPT::kSize, 1, nullptr, 0), 0);
    EXPECT_EQ(p.OptRow(0)[kDrt], 9);
    // A width that rounds up to the record size is a record.
    EXPECT_EQ(Cpl().ShowGauzeDrt(p.Planes(), p.Opt(), 4, 130, 1, nullptr, 0), 1);
    EXPECT_EQ(p.OptRow(0)[kDrt], 1);
}

}  // namespace ccpl_gauze_drt_test

// The normal-jacquard finders: rows that a neck gap may split into two parts.

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "tests/ulmo/model/gauze_drt_fixture.h"

namespace ccpl_gauze_drt_neck_test {

using zt_test::GauzeDrtTest;
using zt_test::TestPattern;

constexpr int kGauze1 = ZT_OPT::kGauze1;
constexpr int kType = ZT_OPT::kKnitType;

using Codes = std::vector<uint8_t>;
using Spans = std::initializer_list<std::tuple<int, int, int>>;

// ---- Normal jacquard (59): carrier 1 is the block's carrier, 5 its partner.

class TflwAllGauzeDrt : public GauzeDrtTest {
protected:
    // The pair table is indexed by carrier - 1, so entry 0 belongs to carrier 1.
    TflwAllGauzeDrt() { CCPL::m_nGauzePair[0] = 5; }
};

TEST_F(TflwAllGauzeDrt, RowOfBothSetsSplitsAndARowOfOneSetMovesOnlyThatSet) {
    TestPattern p(8, 4);
    // In a row with both carriers each colour closes its own part: 161 at needle 4 gives carrier 1
    // needles 1 to 4, and 165 at needle 8 gives carrier 5 needles 5 to 8.
    const Codes both = {8, 8, 8, 161, 8, 8, 8, 165};
    p.SetRow(0, 0, both);
    p.SetRow(0, 1, {161, 8, 8, 8, 8, 8, 8, 8});
    p.SetRow(0, 2, both);
    for (int r = 0; r < 3; ++r) SetOpt(p, r, {{kType, ZtKnit::kTflwAll}});
    p.SetRow(0, 3, {1, 1});
    // The plain row of carrier 5 makes that carrier's position visible through its direction. Had
    // the middle row moved carrier 5 as well, it would stand at the right here and the last
    // direction would be 2 instead of 1.
    SetOpt(p, 3, {{kGauze1, 5}});
    std::vector<tagGAUZEINFO> plans(4);
    // Row 1 moves carrier 1 only, so carrier 5 is back at the left after row 2.
    EXPECT_EQ(Plan(p, plans.data()), (Codes{1, 2, 1, 1}));
    ExpectSpans(plans[0], {{1, 1, 4}, {5, 5, 8}});
    ExpectSpans(plans[1], {{1, 1, 8}});
}

TEST_F(TflwAllGauzeDrt, NeckRowWithoutColoursOnTheLeftKeepsTheLastLeftCarriers) {
    struct Case {
        const char* name;
        Codes first;
        Spans firstSpans;
        Spans neckSpans;
    };
    const Case cases[] = {
        {"block carrier on the left",
         {8, 8, 8, 161, 8, 8, 8, 165, 0, 0},
         {{1, 1, 4}, {5, 5, 8}},
         {{1, 1, 2}, {5, 7, 10}}},
        {"partner on the left",
         {8, 8, 8, 165, 8, 8, 8, 161, 0, 0},
         {{5, 1, 4}, {1, 5, 8}},
         {{5, 1, 2}, {1, 7, 10}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestPattern p(10, 2);
        p.SetRow(0, 0, c.first);
        // Needles 1 and 2 carry no carrier colour, and the right part shows both 161 and 165. The
        // left part therefore takes the carrier that was on the left in the row before, and the
        // right part gets the other one, needles 7 to 10. Swapping the first row's colours swaps
        // both spans.
        p.SetRow(0, 1, {8, 8, 0, 0, 0, 0, 161, 8, 165, 8});
        for (int r = 0; r < 2; ++r) SetOpt(p, r, {{kType, ZtKnit::kTflwAll}});
        std::vector<tagGAUZEINFO> plans(2);
        EXPECT_EQ(Plan(p, plans.data()), (Codes{1, 2}));
        ExpectSpans(plans[0], c.firstSpans);
        ExpectSpans(plans[1], c.neckSpans);
    }
}

// ---- Automatic jacquard (60). A plain row of carrier 6 follows the jacquard row.

struct AutoTflwCase {
    // Also becomes the suffix of the test's name, so it must be unique and hold just letters,
    // digits and underscores, as GoogleTest requires.
    const char* name;
    // Carriers placed at the right before planning; those not listed start at the left.
    std::vector<int> atRight;
    Codes codes;
    uint8_t drt;
    std::vector<std::tuple<int, int, int>> spans;
    uint8_t nextDrt;  // of the carrier-6 row
};

// GoogleTest finds this by argument lookup and prints the name for a failing case; without it the
// structure would be dumped as bytes.
void PrintTo(const AutoTflwCase& c, std::ostream* os) { *os << c.name; }

class AutoTflwGauzeDrt : public GauzeDrtTest, public ::testing::WithParamInterface<AutoTflwCase> {};

TEST_P(AutoTflwGauzeDrt, CarriersOfEachPartGoToTheFarSide) {
    const AutoTflwCase& c = GetParam();
    // Must come before Plan, which derives each direction from where the carriers stand.
    StartAtRight(c.atRight);
    TestPattern p(10, 2);
    p.SetRow(0, 0, c.codes);
    SetOpt(p, 0, {{kType, ZtKnit::kTflwAuto}});
    p.SetRow(0, 1, {1, 1});
    SetOpt(p, 1, {{kGauze1, 6}});
    std::vector<tagGAUZEINFO> plans(2);
    EXPECT_EQ(Plan(p, plans.data()), (Codes{c.drt, c.nextDrt}));
    // Collects the expected carriers so that the comparison below also fails when the plan holds a
    // carrier no span was listed for.
    uint16_t mask = 0;
    for (const auto& [carrier, start, end] : c.spans) {
        mask = static_cast<uint16_t>(mask | (1u << (carrier - 1)));
        EXPECT_EQ(plans[0].stSpan[carrier - 1].nStart, start) << carrier;
        EXPECT_EQ(plans[0].stSpan[carrier - 1].nEnd, end) << carrier;
    }
    EXPECT_EQ(plans[0].wGauzeMask, mask);
    EXPECT_EQ(p.GetRow(0, 0), c.codes);  // the marker and code 70 stay in the design
}

// The first three cases differ in what separates the parts. Code 159 at needles 4 to 7 opens a
// gap, so carrier 3 gets 1 to 3 and carrier 5 gets 8 to 10. With knitting throughout, or with 163
// found again beyond the gap, both carriers span 1 to 10. In the code 70 cases a carrier waiting
// at the right turns the row's direction to 2. When that is carrier 6, it ends at the left, so its
// own row then runs in direction 1.
INSTANTIATE_TEST_SUITE_P(
    CarrierPlan, AutoTflwGauzeDrt,
    ::testing::Values(AutoTflwCase{"NeckMarkerOpensTheGap",
                                   {},
                                   {163, 1, 1, 159, 159, 159, 159, 1, 165, 1},
                                   1,
                                   {{3, 1, 3}, {5, 8, 10}},
                                   1},
                      AutoTflwCase{"NoGapSpansTheRow",
                                   {},
                                   {163, 1, 1, 1, 1, 1, 1, 1, 165, 1},
                                   1,
                                   {{3, 1, 10}, {5, 1, 10}},
                                   1},
                      AutoTflwCase{"AreaAcrossTheGapSpansTheRow",
                                   {},
                                   {163, 1, 1, 0, 0, 0, 0, 163, 165, 1},
                                   1,
                                   {{3, 1, 10}, {5, 1, 10}},
                                   1},
                      // The right part has no carrier: its code 70 takes carrier 6 of the next row,
                      // which gives the direction and ends at the left.
                      AutoTflwCase{"Code70TakesTheNextRowsCarrier",
                                   {6},
                                   {163, 1, 1, 0, 0, 0, 0, 70, 70, 70},
                                   2,
                                   {{3, 1, 3}, {6, 8, 10}},
                                   1},
                      AutoTflwCase{"Code70TakesItsPartsCarrier",
                                   {5},
                                   {163, 1, 1, 0, 0, 0, 0, 165, 70, 70},
                                   2,
                                   {{3, 1, 3}, {5, 8, 10}},
                                   1}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace ccpl_gauze_drt_neck_test

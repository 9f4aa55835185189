// The row finders of the carrier-direction planning, one knit type at a time.

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "tests/ulmo/model/gauze_drt_fixture.h"

namespace ccpl_gauze_drt_rows_test {

using zt_test::GauzeDrtTest;
using zt_test::TestPattern;

// Runs the direction planning over small hand-made patterns and compares the direction code of
// each row, and often its plan record, with values worked out by hand. Start sides and yarn
// records, where a test needs them, are set before Plan is called. Code 1 is a pass to the right
// and 2 a pass to the left; a carrier stands at the left until StartAtRight or an earlier pass
// puts it at the right. Because sides carry over from row to row, a later plain row often serves
// as a probe for where an earlier row left its carrier.
constexpr int kGauze1 = ZT_OPT::kGauze1;
constexpr int kWide1 = ZT_OPT::kWideGauze1;
constexpr int kType = ZT_OPT::kKnitType;
constexpr int kStyle = ZT_OPT::kStyle;

using Codes = std::vector<uint8_t>;

// ---- Fast intarsia (71)

TEST_F(GauzeDrtTest, FastIntarsiaBlockAlternatesWhateverTheSides) {
    // The result is 1 2 1 2 both with carriers 3 and 5 at the left and with both at the right. A
    // plan that followed the sides would begin with 2 in the second run.
    for (const std::vector<int>& atRight : {std::vector<int>{}, std::vector<int>{3, 5}}) {
        StartAtRight(atRight);
        TestPattern p(5, 4);
        for (int r = 0; r < 4; ++r) {
            p.SetRow(0, r, {1, 1, 0, 1, 1});
            p.SetRow(1, r, {3, 3, 0, 5, 5});
            SetOpt(p, r, {{kType, ZtKnit::kFastIntasia}});
        }
        std::vector<tagGAUZEINFO> plans(4);
        EXPECT_EQ(Plan(p, plans.data()), (Codes{1, 2, 1, 2}));
        // Needles in spans count from 1 and come from the carrier line in plane 1: the gap at
        // needle 3 separates carrier 3 on 1-2 from carrier 5 on 4-5.
        ExpectSpans(plans[1], {{3, 1, 2}, {5, 4, 5}});
        EXPECT_EQ(plans[1].bDrt, 2);
    }
}

TEST_F(GauzeDrtTest, FastIntarsiaSetsSidesAndRestartsWithEachBlock) {
    TestPattern p(5, 4);
    // The 0 in row 2 breaks the block. Row 2 takes carrier 3 from the left to the right, yet row 3
    // gets 1 and not 2, because it opens a new block and a block begins with 1.
    const uint8_t types[4] = {ZtKnit::kFastIntasia, ZtKnit::kFastIntasia, 0, ZtKnit::kFastIntasia};
    for (int r = 0; r < 4; ++r) {
        p.SetRow(0, r, {1, 1, 0, 1, 1});
        p.SetRow(1, r, {3, 3, 0, 5, 5});
        SetOpt(p, r, {{kType, types[r]}, {kGauze1, 3}});
    }
    // Row 1 ran to the left, so carrier 3 stands at the left for the plain row 2.
    EXPECT_EQ(Plan(p), (Codes{1, 2, 1, 1}));
}

// ---- Intarsia (81) and V-neck (91)

TEST_F(GauzeDrtTest, IntarsiaRowsPassOncePerCarrierRun) {
    struct Case {
        const char* name;
        uint8_t style;
        Codes codes;
        Codes line;
    };
    const Case cases[] = {
        {"style 2 reads the carrier line", 2, {1, 1, 1, 1, 1}, {3, 3, 5, 5, 7}},
        {"style 1 takes the carriers from the colours", 1, {163, 1, 165, 1, 167}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StartAtRight({3});
        TestPattern p(5, 2);
        p.SetRow(0, 0, c.codes);
        p.SetRow(1, 0, c.line);
        SetOpt(p, 0, {{kType, ZtKnit::kIntasia}, {kStyle, c.style}});
        // Probe row for carrier 7, which starts at the left. It has to turn from its own side
        // although row 0 as a whole gets 2; if it had stayed at the left, this row would get 1.
        p.SetRow(0, 1, {1, 1});
        SetOpt(p, 1, {{kGauze1, 7}});
        // Style 1 starts with an empty plane 1, so the later comparison would show a carrier line
        // that planning derived from the colours and left behind.
        const Codes plane0 = p.GetRow(0, 0);
        const Codes plane1 = p.GetRow(1, 0);
        std::vector<tagGAUZEINFO> plans(2);
        // Carrier 3 gives the direction; carrier 7 passed too and is at the right.
        EXPECT_EQ(Plan(p, plans.data()), (Codes{2, 2}));
        ExpectSpans(plans[0], {{3, 1, 2}, {5, 3, 4}, {7, 5, 5}});
        EXPECT_EQ(p.GetRow(0, 0), plane0);
        EXPECT_EQ(p.GetRow(1, 0), plane1);
    }
}

TEST_F(GauzeDrtTest, IntarsiaOfAnotherStyleIsAPlainRow) {
    TestPattern p(5, 1);
    p.SetRow(0, 0, {1, 1, 1});
    p.SetRow(1, 0, {3, 3, 5});
    // Style 0 makes the row take its carrier from kGauze1. Plane 1 still names carriers 3 and 5,
    // but the plan must hold carrier 9 over the stitches 1-3.
    SetOpt(p, 0, {{kType, ZtKnit::kIntasia}, {kStyle, 0}, {kGauze1, 9}});
    std::vector<tagGAUZEINFO> plans(1);
    EXPECT_EQ(Plan(p, plans.data()), (Codes{1}));
    ExpectSpans(plans[0], {{9, 1, 3}});
}

TEST_F(GauzeDrtTest, VNeckSidesTakeTheirExtraCarriers) {
    TestPattern p(6, 1);
    // The two 163 codes enclose needles 1-3 as the left side, and 165 alone forms the right side
    // at needle 6. Needles 4 and 5 lie between the sides and get no carrier.
    p.SetRow(0, 0, {163, 1, 163, 1, 1, 165});
    // kGauze1 is the extra carrier of the left side and kWide1 that of the right, so 7 shares the
    // span of 3 and 8 shares the span of 5.
    SetOpt(p, 0, {{kType, ZtKnit::kVNeck}, {kGauze1, 7}, {kWide1, 8}});
    const Codes plane0 = p.GetRow(0, 0);
    std::vector<tagGAUZEINFO> plans(1);
    EXPECT_EQ(Plan(p, plans.data()), (Codes{1}));
    // The rewritten carrier line is 3 3 3 0 0 5: two runs, each with its extra carrier.
    ExpectSpans(plans[0], {{3, 1, 3}, {7, 1, 3}, {5, 6, 6}, {8, 6, 6}});
    EXPECT_EQ(p.GetRow(0, 0), plane0);
    // Plane 1 was empty before the call, so the rewritten carrier line must be gone again
    // afterwards.
    EXPECT_EQ(p.GetRow(1, 0), Codes(6, 0));
}

// ---- Jacquard (21 ... 162)

struct JacquardCase {
    const char* name;
    // Index in the group, colour, carrier and second carrier, in the order SetYarn takes them. A
    // second carrier of 0 means none.
    std::vector<std::tuple<int, uint8_t, uint8_t, uint8_t>> records;  // group 1
    Codes styles;                                                     // per row
    Codes drt;
    // Bit n - 1 stands for carrier n: 0x000C is carriers 3 and 4, 0x0018 is 4 and 5, 0x002C is 3,
    // 4 and 6.
    std::vector<uint16_t> masks;  // plan carriers per row
};

// GoogleTest finds this function by argument-dependent lookup and prints the case name instead of
// raw bytes, so it has to stay in the namespace of the struct.
void PrintTo(const JacquardCase& c, std::ostream* os) { *os << c.name; }

class JacquardGauzeDrt : public GauzeDrtTest, public ::testing::WithParamInterface<JacquardCase> {};

// A row takes one record per pass and the next row goes on from there, wrapping at the end of the
// group; the first carrier taken gives the direction. With the order 4, 3, 5 and two passes, the
// rows take 4 3, then 5 4, then 3 5. Carriers 4 and 5 lead from the left and 3 leads from the
// right, where row 0 put it: 1 1 2.
TEST_P(JacquardGauzeDrt, PassOncePerColourThroughTheYarnGroup) {
    const JacquardCase& c = GetParam();
    for (const auto& [index, color, carrier, carrier2] : c.records) {
        SetYarn(1, index, color, carrier, carrier2);
    }
    const int rows = static_cast<int>(c.styles.size());
    TestPattern p(4, rows);
    for (int r = 0; r < rows; ++r) {
        // Two colours ask for two passes. A record with colour 17 adds a third, so that case
        // expects three carriers in each row.
        p.SetRow(0, r, {1, 2, 1, 2});
        // A change of style restarts the group: with styles 0 5 5, row 1 takes carriers 4 3 again
        // and row 2 goes on with 5 4.
        SetOpt(p, r, {{kType, 21}, {kStyle, c.styles[r]}});
    }
    std::vector<tagGAUZEINFO> plans(rows);
    EXPECT_EQ(Plan(p, plans.data()), c.drt);
    for (int r = 0; r < rows; ++r) {
        EXPECT_EQ(plans[r].wGauzeMask, c.masks[r]) << r;
        for (int n = 1; n <= 16; ++n) {
            // The mask comparison has already ruled out other carriers. Each planned one must span
            // the full width, even though its colour covers only every second needle.
            if ((c.masks[r] >> (n - 1) & 1) == 0) continue;
            EXPECT_EQ(plans[r].stSpan[n - 1].nStart, 1) << r;
            EXPECT_EQ(plans[r].stSpan[n - 1].nEnd, 4) << r;
        }
    }
}

// The group is read with its first pair swapped: record 1 (carrier 4) comes first.
INSTANTIATE_TEST_SUITE_P(CarrierPlan, JacquardGauzeDrt,
                         ::testing::Values(JacquardCase{"TwoColoursTwoCarriers",
                                                        {{0, 1, 3, 0}, {1, 2, 4, 0}},
                                                        {0, 0, 0},
                                                        {1, 2, 1},
                                                        {0x000C, 0x000C, 0x000C}},
                                           JacquardCase{"ThirdRecordWaitsItsTurn",
                                                        {{0, 1, 3, 0}, {1, 2, 4, 0}, {2, 3, 5, 0}},
                                                        {0, 0, 0},
                                                        {1, 1, 2},
                                                        {0x000C, 0x0018, 0x0014}},
                                           JacquardCase{"Colour17AddsAPass",
                                                        {{0, 1, 3, 0}, {1, 2, 4, 0}, {2, 17, 5, 0}},
                                                        {0, 0, 0},
                                                        {1, 2, 1},
                                                        {0x001C, 0x001C, 0x001C}},
                                           JacquardCase{"NewStyleRestartsTheGroup",
                                                        {{0, 1, 3, 0}, {1, 2, 4, 0}, {2, 3, 5, 0}},
                                                        {0, 5, 5},
                                                        {1, 2, 1},
                                                        {0x000C, 0x000C, 0x0018}},
                                           JacquardCase{"SecondCarrierMovesToo",
                                                        {{0, 1, 3, 0}, {1, 2, 4, 6}},
                                                        {0, 0},
                                                        {1, 2},
                                                        {0x002C, 0x002C}},
                                           JacquardCase{"SecondCarrierEqualToTheFirstMovesOnce",
                                                        {{0, 1, 3, 0}, {1, 2, 4, 4}},
                                                        {0, 0, 0},
                                                        {1, 2, 1},
                                                        {0x000C, 0x000C, 0x000C}},
                                           JacquardCase{
                                               "EmptyGroupGivesNoDirection", {}, {0}, {0}, {0}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(GauzeDrtTest, CompositeJacquardReturnsItsCarriersAndFillsNoPlan) {
    // Plane 2: plain ranges (1) around a jacquard range (2); the plain ranges knit
    // with carrier 3 of the carrier line, the jacquard range with the group (4, 5).
    struct Case {
        const char* name;
        // One entry more than there are jacquard rows, because where a row leaves its carriers
        // depends on the style of the row after it.
        Codes styles;
        Codes drt;
    };
    // With styles 0 17 17 0, row 0 leaves carrier 3 at the right, row 1 brings it back (2) and row
    // 2 takes it right again (1). Row 3 has style 0, so row 2 also returns it to the left and the
    // plain row 3 gets 1.
    const Case cases[] = {
        // Each row ends with the block's carriers back at the block's start side.
        {"block returns every row", {0, 0, 0, 0}, {1, 1, 1, 1}},
        // Style 17 in the next row carries the sides on; the last row returns them.
        {"style 17 carries on", {0, 17, 17, 0}, {1, 2, 1, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetYarn(1, 0, 1, 5, 0);
        SetYarn(1, 1, 2, 4, 0);
        TestPattern p(8, 4);
        for (int r = 0; r < 3; ++r) {
            p.SetRow(0, r, Codes(8, 1));
            p.SetRow(1, r, {3, 3, 3, 0, 0, 0, 3, 3});
            p.SetRow(2, r, {1, 1, 1, 2, 2, 2, 1, 1});
            SetOpt(p, r, {{kType, 21}, {kStyle, c.styles[r]}});
        }
        p.SetRow(0, 3, {1, 1});
        SetOpt(p, 3, {{kGauze1, 3}, {kStyle, c.styles[3]}});
        std::vector<tagGAUZEINFO> plans(4);
        EXPECT_EQ(Plan(p, plans.data()), c.drt);
        for (int r = 0; r < 3; ++r) {
            // The direction reaches the row's option byte, while the plan holds no carrier and
            // direction 0; only the extent 1-8 is filled in. A bDrt of 0 therefore does not prove
            // that the row has no direction.
            EXPECT_EQ(plans[r].wGauzeMask, 0) << r;
            EXPECT_EQ(plans[r].bDrt, 0) << r;
            EXPECT_EQ(plans[r].nLeftStart, 1) << r;
            EXPECT_EQ(plans[r].nRghtEnd, 8) << r;
        }
    }
}

// ---- Carrier colours in plane 0: partial jacquard, inlay, air layer, complex rows

struct ColourCase {
    const char* name;
    uint8_t type;
    Codes codes;
    // Carrier, first needle, last needle. An empty list stands for a row that gets a direction but
    // no plan.
    std::vector<std::tuple<int, int, int>> spans;  // plan of the coloured row
};

void PrintTo(const ColourCase& c, std::ostream* os) { *os << c.name; }

class ColourGauzeDrt : public GauzeDrtTest, public ::testing::WithParamInterface<ColourCase> {};

// Carriers 3 and 5 start at the left; carrier 3 gives the direction. A plain row of
// carrier 5 follows: it shows whether the coloured row moved carrier 5 too.
TEST_P(ColourGauzeDrt, FirstCarrierColourGivesTheDirection) {
    const ColourCase& c = GetParam();
    TestPattern p(8, 2);
    p.SetRow(0, 0, c.codes);
    SetOpt(p, 0, {{kType, c.type}});
    p.SetRow(0, 1, {1, 1});
    SetOpt(p, 1, {{kGauze1, 5}});
    std::vector<tagGAUZEINFO> plans(2);
    // Partial jacquard and inlay put every carrier of the row at the far side; air
    // layer and complex rows move the first carrier only.
    const bool allCarriers = c.type == ZtKnit::kTflwSpread || c.type == ZtKnit::kAutoInlay;
    // Carrier 5 starts at the left, so row 1 gets 2 if row 0 moved it and 1 if it did not.
    EXPECT_EQ(Plan(p, plans.data()), (Codes{1, static_cast<uint8_t>(allCarriers ? 2 : 1)}));
    // Building the mask from the expected spans makes a surplus carrier fail too: spans for 3 and
    // 5 allow exactly 0x14.
    uint16_t mask = 0;
    for (const auto& [carrier, start, end] : c.spans) {
        mask = static_cast<uint16_t>(mask | (1u << (carrier - 1)));
        EXPECT_EQ(plans[0].stSpan[carrier - 1].nStart, start) << carrier;
        EXPECT_EQ(plans[0].stSpan[carrier - 1].nEnd, end) << carrier;
    }
    EXPECT_EQ(plans[0].wGauzeMask, mask);
    EXPECT_EQ(plans[0].bDrt, c.spans.empty() ? 0 : 1);
}

// Runs end in different ways. In the inlay row the 0 at needle 4 ends carrier 3 at needle 3; in
// the complex row the colour 165 at needle 4 ends it there and opens the run of carrier 5.
INSTANTIATE_TEST_SUITE_P(
    CarrierPlan, ColourGauzeDrt,
    ::testing::Values(
        ColourCase{"PartialJacquard",
                   ZtKnit::kTflwSpread,
                   {8, 163, 8, 0, 165, 8, 0, 0},
                   {{3, 1, 2}, {5, 5, 6}}},
        ColourCase{
            "Inlay", ZtKnit::kAutoInlay, {163, 1, 1, 0, 165, 1, 0, 0}, {{3, 1, 3}, {5, 5, 6}}},
        ColourCase{"AirLayer", ZtKnit::kAirLayer, {243, 243, 0, 245, 0, 0, 0, 0}, {}},
        ColourCase{
            "Complex", ZtKnit::kComplex, {163, 1, 1, 165, 1, 0, 0, 0}, {{3, 1, 3}, {5, 4, 5}}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace ccpl_gauze_drt_rows_test

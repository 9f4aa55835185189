#include "ulmo/smart/tflw_color_rows.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "tests/ulmo/smart/tflw_color_fixture.h"
#include "ulmo/model/ccpl.h"
#include "ulmo/smart/trocar_recs.h"

namespace tflw_color_rows_test {

using namespace tflw_color_test;

int MakePasses(ColorRow& r, Gauzes& list, int backType, int& first, int& last,
               bool withNext = false) {
    return MakeTflwColorRows(r.s, r.row.data(), kWidth, first, last, kRow, list, backType,
                             withNext ? r.next.data() : nullptr);
}

void ExpectPass(const tagINSROW& pass, int carrier, const Codes& codes) {
    EXPECT_EQ(pass.bGauze, carrier);
    EXPECT_EQ(pass.bKnitType, 0);
    EXPECT_EQ(CodesOf(pass), codes);
}

void ExpectStep(const tagINSROW& step, int carrier, int k, int side) {
    EXPECT_EQ(step.bGauze, carrier);
    EXPECT_EQ(CodesOf(step), Step(k, side));
    EXPECT_EQ(step.bDumu, kTrocar);
    EXPECT_EQ(step.bTranDumu, kTrocarTran);
}

void ExpectParity(const tagINSROW& row, int carrier, int k) {
    EXPECT_EQ(row.bGauze, carrier);
    EXPECT_EQ(CodesOf(row), (Codes{{k, 186}}));
    EXPECT_EQ(row.bDumu, 0);
}

// Backing type 0: each carrier knits its own front stitches, and a front stitch where
// the other carrier knits on the back; its own back stitch goes to the front after
// knitting (40) unless the next row knits back there too.
TEST(TflwColorRows, BackingTypeZeroTurnsBackStitchesTo40UnlessTheNextRowKnitsBack) {
    ColorRow r;
    r.Paint(161, 1, 4);    // carrier 1 front
    r.Paint(142, 5, 8);    // carrier 2 back
    r.Paint(162, 9, 12);   // carrier 2 front
    r.Paint(141, 13, 14);  // carrier 1 back
    r.next[5] = 141;       // the next row knits back at needle 6
    r.next[13] = 161;      // and front at needle 14
    Gauzes list = GauzesOf({1, 2});
    int first = 1;
    int last = 14;
    ASSERT_EQ(MakePasses(r, list, 0, first, last, true), 0);
    ASSERT_EQ(r.List().size(), 2u);
    ExpectPass(r.List()[0], 1, Fill(Fill(Fill({}, 1, 4, 8), 5, 8, 8), 13, 14, 40));
    Codes two = Fill(Fill(Fill({}, 5, 8, 40), 9, 12, 8), 13, 14, 8);
    two[6] = 9;
    ExpectPass(r.List()[1], 2, two);
    EXPECT_EQ(r.s.m_nGauzeDrt[0], 1);
    EXPECT_EQ(r.s.m_nGauzeDrt[1], 1);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(last, 14);
}

// Another backing type keeps the carrier's back stitches on the back and leaves the
// other carrier's needles to it; the mask adds the carrier's backing: a front stitch
// knits both beds, an empty needle or a transfer-to-front knits the back, tucks and
// both-bed stitches stay.
TEST(TflwColorRows, BackingMaskMergesIntoThePass) {
    ColorRow r;
    r.Paint(161, 1, 3);
    r.row[3] = 4;    // front tuck in carrier 1's area
    r.row[4] = 121;  // carrier 1 both beds
    r.Paint(141, 6, 6);
    r.Paint(162, 7, 9);
    r.Backing(1, 2, 2);
    r.Backing(1, 4, 8);
    r.Backing(2, 1, 1);
    Gauzes list = GauzesOf({1, 2});
    int first = 1;
    int last = 9;
    ASSERT_EQ(MakePasses(r, list, 1, first, last), 0);
    ASSERT_EQ(r.List().size(), 2u);
    ExpectPass(r.List()[0], 1,
               Codes{{1, 8}, {2, 10}, {3, 8}, {4, 4}, {5, 10}, {6, 9}, {7, 9}, {8, 9}});
    ExpectPass(r.List()[1], 2, Codes{{1, 9}, {7, 8}, {8, 8}, {9, 8}});
}

// The passes follow the list; each carrier's side flips, one that is at the right
// goes left.
TEST(TflwColorRows, PassesFollowTheListAndFlipTheirCarriersSides) {
    ColorRow r;
    r.Paint(163, 1, 5);
    r.Paint(161, 6, 10);
    r.Stand(3, 1);
    Gauzes list = GauzesOf({3, 1});
    int first = 1;
    int last = 10;
    ASSERT_EQ(MakePasses(r, list, 1, first, last), 0);
    ASSERT_EQ(r.List().size(), 2u);
    ExpectPass(r.List()[0], 3, Fill({}, 1, 5, 8));
    ExpectPass(r.List()[1], 1, Fill({}, 6, 10, 8));
    EXPECT_EQ(r.s.m_nGauzeDrt[2], 0);
    EXPECT_EQ(r.s.m_nGauzeDrt[0], 1);
}

// With shoe knitting the module markers of the row go into every pass.
TEST(TflwColorRows, ShoeModeCopiesModuleCodes) {
    ColorRow r;
    CCPL::m_bShoe = 1;
    r.Paint(161, 1, 10);
    r.row[29] = 205;
    Gauzes list = GauzesOf({1});
    int first = 1;
    int last = 10;
    ASSERT_EQ(MakePasses(r, list, 1, first, last), 0);
    ExpectPass(r.List()[0], 1, Fill({{30, 205}}, 1, 10, 8));
}

// A left bind-off: the carriers standing at the left knit first, the last of them
// pushes the staircase before its pass, and the first needle moves past the run.
TEST(TflwColorRows, LeftBindOffPutsTheLeftCarriersFirst) {
    ColorRow r;
    r.Paint(158, 1, 3);
    r.Paint(161, 4, 10);
    r.Paint(162, 11, 20);
    r.Paint(163, 21, 24);
    SplitTrocarRow(r.s, r.row.data(), kWidth, kRow);
    r.Stand(1, 1);
    Gauzes list = GauzesOf({1, 2, 3});
    int first = 1;
    int last = 24;
    ASSERT_EQ(MakePasses(r, list, 1, first, last), 0);
    EXPECT_EQ(CarriersOf(list), (std::vector<int>{2, 3, 1}));
    EXPECT_EQ(first, 4);
    EXPECT_EQ(last, 24);
    const InsRowList& rows = r.List();
    ASSERT_EQ(rows.size(), 7u);
    ExpectPass(rows[0], 2, Fill({}, 11, 20, 8));
    for (int k = 0; k < 3; ++k) ExpectStep(rows[1 + k], 3, 1 + k, 0);
    ExpectParity(rows[4], 3, 4);
    ExpectPass(rows[5], 3, Fill({}, 21, 24, 8));
    ExpectPass(rows[6], 1, Fill({}, 4, 10, 8));
}

// With every carrier at the right, the list's first carrier binds off after its pass.
TEST(TflwColorRows, LeftBindOffFromTheRightFollowsThePass) {
    ColorRow r;
    r.Paint(158, 1, 2);
    r.Paint(161, 3, 10);
    r.Paint(162, 11, 20);
    SplitTrocarRow(r.s, r.row.data(), kWidth, kRow);
    r.Stand(1, 1);
    r.Stand(2, 1);
    Gauzes list = GauzesOf({1, 2});
    int first = 1;
    int last = 20;
    ASSERT_EQ(MakePasses(r, list, 1, first, last), 0);
    EXPECT_EQ(CarriersOf(list), (std::vector<int>{1, 2}));
    const InsRowList& rows = r.List();
    ASSERT_EQ(rows.size(), 4u);
    ExpectPass(rows[0], 1, Fill({}, 1, 10, 8));
    ExpectStep(rows[1], 1, 1, 0);
    ExpectStep(rows[2], 1, 2, 0);
    ExpectPass(rows[3], 2, Fill({}, 11, 20, 8));
    EXPECT_EQ(first, 3);
}

// A right bind-off alone mirrors the left one: the carriers at the right first.
TEST(TflwColorRows, RightBindOffPutsTheRightCarriersFirst) {
    ColorRow r;
    r.Paint(161, 1, 10);
    r.Paint(162, 11, 19);
    r.Paint(158, 20, 22);
    SplitTrocarRow(r.s, r.row.data(), kWidth, kRow);
    r.Stand(2, 1);
    Gauzes list = GauzesOf({1, 2});
    int first = 1;
    int last = 22;
    ASSERT_EQ(MakePasses(r, list, 1, first, last), 0);
    EXPECT_EQ(CarriersOf(list), (std::vector<int>{2, 1}));
    EXPECT_EQ(last, 19);
    const InsRowList& rows = r.List();
    ASSERT_EQ(rows.size(), 6u);
    for (int k = 0; k < 3; ++k) ExpectStep(rows[k], 2, 22 - k, 1);
    ExpectParity(rows[3], 2, 19);
    ExpectPass(rows[4], 2, Fill({}, 11, 19, 8));
    ExpectPass(rows[5], 1, Fill({}, 1, 10, 8));
}

// Both edges bound off, every carrier at the left: the list's first carrier takes the
// right run after its pass, the last left carrier the left run before its own.
TEST(TflwColorRows, BindOffOnBothSides) {
    ColorRow r;
    r.Paint(158, 1, 2);
    r.Paint(161, 3, 10);
    r.Paint(162, 11, 22);
    r.Paint(158, 23, 24);
    SplitTrocarRow(r.s, r.row.data(), kWidth, kRow);
    Gauzes list = GauzesOf({1, 2});
    int first = 1;
    int last = 24;
    ASSERT_EQ(MakePasses(r, list, 1, first, last), 0);
    EXPECT_EQ(first, 3);
    EXPECT_EQ(last, 22);
    const InsRowList& rows = r.List();
    ASSERT_EQ(rows.size(), 6u);
    ExpectPass(rows[0], 1, Fill({}, 1, 10, 8));
    ExpectStep(rows[1], 1, 24, 1);
    ExpectStep(rows[2], 1, 23, 1);
    ExpectStep(rows[3], 2, 1, 0);
    ExpectStep(rows[4], 2, 2, 0);
    ExpectPass(rows[5], 2, Fill({}, 11, 22, 8));
}

// Neck mode 3: after the last pass the span goes to the front, is knitted twelve
// times (the twelfth also knitting the pass's part beyond the span, away from the
// carrier) and dropped in eight rows; the span is used up.
TEST(TflwColorRows, NeckModeThreeKnitsAndDropsTheSpan) {
    for (const int side : {0, 1}) {
        SCOPED_TRACE(side);
        ColorRow r;
        r.Paint(161, 1, 20);
        r.Neck(8, 10);
        r.Stand(1, side);
        Gauzes list = GauzesOf({1});
        int first = 1;
        int last = 20;
        ASSERT_EQ(MakePasses(r, list, 1, first, last), 0);
        const InsRowList& rows = r.List();
        ASSERT_EQ(rows.size(), 22u);
        ExpectPass(rows[0], 1, side == 0 ? Fill({}, 1, 10, 8) : Fill({}, 8, 20, 8));
        ExpectPass(rows[1], 0, Fill({}, 8, 10, 110));
        for (int i = 0; i < 12; ++i) {
            const tagINSROW& knit = rows[2 + i];
            const Codes far = i < 11      ? Codes{}
                              : side == 0 ? Fill({}, 11, 20, 8)
                                          : Fill({}, 1, 7, 8);
            ExpectPass(knit, 1, Fill(far, 8, 10, 8));
            EXPECT_EQ(knit.bDumu, i < 11 ? kNeck : 0);
        }
        for (int i = 0; i < 8; ++i) ExpectPass(rows[14 + i], 0, Fill({}, 8, 10, 15));
        EXPECT_EQ(r.s.m_nNeckStart, -1);
        EXPECT_EQ(r.s.m_nNeckEnd, -1);
    }
}

// Other neck modes: the span goes to the front before the last pass, which stops at
// the span; a staircase narrows the span from the carrier's side (one more row of 186
// for an even span), and a last row knits the part beyond it.
TEST(TflwColorRows, OtherNeckModesNarrowTheSpanAfterThePass) {
    struct Case {
        int from, to, side;
    } const cases[] = {{8, 10, 0}, {8, 11, 1}, {8, 11, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.from * 100 + c.to * 10 + c.side);
        ColorRow r;
        CCPL::m_nNeckMode = 1;
        r.Paint(161, 1, 20);
        r.Neck(c.from, c.to);
        r.Stand(1, c.side);
        Gauzes list = GauzesOf({1});
        int first = 1;
        int last = 20;
        ASSERT_EQ(MakePasses(r, list, 1, first, last), 0);
        const int n = c.to - c.from + 1;
        const bool even = n % 2 == 0;
        const InsRowList& rows = r.List();
        ASSERT_EQ(rows.size(), static_cast<size_t>(n + (even ? 4 : 3)));
        ExpectPass(rows[0], 0, Fill({}, c.from, c.to, 110));
        ExpectPass(rows[1], 1,
                   c.side == 0 ? Fill({}, 1, c.from - 1, 8) : Fill({}, c.to + 1, 20, 8));
        for (int k = 0; k < n; ++k) {
            const tagINSROW& step = rows[2 + static_cast<size_t>(k)];
            ExpectPass(step, 1, c.side == 0 ? Step(c.from + k, 0) : Step(c.to - k, 1));
            EXPECT_EQ(step.bDumu, kNeck);
        }
        if (even)
            ExpectPass(rows[2 + static_cast<size_t>(n)], 1,
                       Codes{{c.side == 0 ? c.from + n : c.to - n, 186}});
        ExpectPass(rows.back(), 1,
                   c.side == 0 ? Fill({}, c.to + 1, 20, 8) : Fill({}, 1, c.from - 1, 8));
        EXPECT_EQ(r.s.m_nNeckStart, -1);
    }
}

// A neck at the range's edge: a carrier coming from the other side stops short of it
// and the neck-opening block follows its pass.
TEST(TflwColorRows, NeckAtTheEdgeStopsThePassShort) {
    ColorRow r;
    r.Paint(161, 1, 20);
    r.Neck(1, 4);
    r.Stand(1, 1);
    Gauzes list = GauzesOf({1});
    int first = 1;
    int last = 20;
    ASSERT_EQ(MakePasses(r, list, 1, first, last), 0);
    const InsRowList& rows = r.List();
    ASSERT_GT(rows.size(), 1u);
    ExpectPass(rows[0], 1, Fill({}, 5, 20, 8));
    // The block opens the neck from the right with the pass's carrier.
    EXPECT_EQ(rows[1].bGauze, 1);
    EXPECT_EQ(rows[1].bDumu, kNeck);
    EXPECT_EQ(r.s.m_nNeckStart, -1);
    EXPECT_EQ(first, 1);
}

TEST(TflwColorRows, BadCallsGiveAStatus) {
    ColorRow r;
    Gauzes list = GauzesOf({1});
    int first = 1;
    int last = 10;
    EXPECT_LT(MakeTflwColorRows(r.s, r.row.data(), kWidth, first, last, 9, list, 1, nullptr), 0);
    EXPECT_LT(MakeTflwColorRows(r.s, nullptr, kWidth, first, last, kRow, list, 1, nullptr), 0);
    EXPECT_TRUE(r.List().empty());
}

// Tuck points in floats longer than the interval; the float covers the 20 needles
// from index 10.
TEST(TflwTuckSafe, FloatsGetTuckPointsOnTheBackingRepeat) {
    struct Case {
        int interval, type, count;
        std::vector<int> points;  // 0-based needle indexes
        int code;
    } const cases[] = {
        {6, 1, 2, {16, 22, 26}, 9},  // b stays 6
        {6, 1, 5, {16, 22}, 9},      // 2n - 3 = 7 raises b
        {6, 2, 2, {15, 18, 24}, 9},  // multiples of 3
        {6, 0, 3, {16, 23}, 4},      // front tucks where they fall
        {0, 1, 2, {}, 0},            // interval 0: none
        {6, 6, 2, {}, 0},            // no tuck points for other types
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.interval * 100 + c.type * 10 + c.count);
        ColorRow r;
        CCPL::m_nTflwTuckSafe = static_cast<uint8_t>(c.interval);
        std::vector<uint8_t> pass(kWidth);
        ColorRow::Paint(pass, 8, 1, 10);
        ColorRow::Paint(pass, 8, 31, 36);
        AddTflwTuckSafe(pass.data(), 1, 36, c.count, c.type);
        Codes want = Fill(Fill({}, 1, 10, 8), 31, 36, 8);
        for (const int i : c.points) want[i + 1] = c.code;
        tagINSROW got;
        got.row = pass;
        EXPECT_EQ(CodesOf(got), want);
    }
}

// A float reaching the range's end is tacked too; 16 and 186 are no stitches.
TEST(TflwTuckSafe, FloatToTheRangeEnd) {
    ColorRow r;
    CCPL::m_nTflwTuckSafe = 6;
    std::vector<uint8_t> pass(kWidth);
    ColorRow::Paint(pass, 8, 1, 10);
    pass[12] = 16;
    pass[13] = 186;
    AddTflwTuckSafe(pass.data(), 1, 30, 2, 1);
    EXPECT_EQ(pass[16], 9);
    EXPECT_EQ(pass[22], 9);
    EXPECT_EQ(pass[26], 9);
    EXPECT_EQ(pass[30], 0);
}

TEST(TflwLaikaLine, TucksAlternateByPhaseOnTheRowsStitches) {
    ColorRow r;
    const uint8_t codes[] = {8, 9, 0, 186, 16, 10};
    std::copy(std::begin(codes), std::end(codes), r.row.begin());
    struct Case {
        int mode, phase;
        Codes want;
    } const cases[] = {
        {0, 1, {{1, 5}, {2, 4}, {6, 4}}},
        {0, 0, {{1, 4}, {2, 5}, {6, 5}}},
        {1, 0, {{1, 14}, {2, 14}, {6, 14}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode * 10 + c.phase);
        CCPL::m_nLaikaTuckMode = static_cast<uint8_t>(c.mode);
        tagINSROW line = NewInsRow(kWidth);
        MakeTflwLaikaLine(line.row.data(), r.row.data(), 1, 6, c.phase);
        EXPECT_EQ(CodesOf(line), c.want);
    }
}

TEST(TflwOrder, RowListKeepsThePreviousOrderAndSortsWhenCarriersJoin) {
    struct Case {
        Gauzes prev, list, next;
        int backType;
        std::vector<int> want;
    } const cases[] = {
        {GauzesOf({2, 1}), GauzesOf({1, 2}), {}, 1, {2, 1}},  // same carriers: previous order
        {GauzesOf({3, 1}),
         GauzesOf({1, 2}),
         GauzesOf({3}),
         1,
         {1, 2, 3}},  // 3 keeps its backing; 2 joins: sorted
        {GauzesOf({3, 1}), GauzesOf({1, 2}), GauzesOf({3}), 0, {1, 2}},  // no backing to keep
        {GauzesOf({3, 1}), GauzesOf({1}), GauzesOf({3}), 1, {3, 1}},  // nothing joins: no sorting
        {{}, GauzesOf({4, 2}), {}, 0, {2, 4}},
    };
    for (const Case& c : cases) {
        Gauzes list = c.list;
        OrderTflwRowGauze(c.prev, list, c.next, c.backType);
        EXPECT_EQ(CarriersOf(list), c.want);
    }
}

TEST(TflwOrder, PartListTakesPartnersOfTheWholeRowsCarriers) {
    ColorRow r;  // restores the pair table
    CCPL::m_nGauzePair[0] = 5;
    CCPL::m_nGauzePair[4] = 1;
    CCPL::m_nGauzePair[1] = 6;
    struct Case {
        Gauzes whole, part, next;
        int backType;
        std::vector<int> want;
    } const cases[] = {
        {GauzesOf({2, 1, 3}), GauzesOf({5, 2, 4}), {}, 1, {2, 5, 4}},
        {GauzesOf({1}), {}, GauzesOf({5}), 1, {5}},
        {GauzesOf({1}), {}, GauzesOf({5}), 0, {}},
        {GauzesOf({3, 1}), GauzesOf({2}), GauzesOf({3}), 1, {3, 2}},
        {GauzesOf({1, 5}), GauzesOf({5}), {}, 1, {5}},  // a partner is taken once
        {GauzesOf({1}), GauzesOf({9, 7}), {}, 1, {7, 9}},
    };
    for (const Case& c : cases) {
        Gauzes part = c.part;
        OrderTflwPartGauze(c.whole, part, c.next, c.backType);
        EXPECT_EQ(CarriersOf(part), c.want);
    }
}

TEST(TflwOrder, MasksWithoutTheRangesCarriersMoveToThePartner) {
    ColorRow r;
    CCPL::m_nGauzePair[0] = 5;
    CCPL::m_nGauzePair[1] = 6;
    r.Paint(165, 1, 3);
    r.Paint(166, 4, 6);
    const uint16_t m1 = 1, m2 = 2, m3 = 4, m5 = 16, m6 = 32;
    std::vector<uint16_t> masks = {m1, m1 | m2, m5, 0, m3, m2, m1};
    MapTflwMaskToPair(masks.data(), r.row.data(), 1, 6);
    EXPECT_EQ(masks, (std::vector<uint16_t>{m5, m5, m5, 0, m3, m6, m1}));
}

}  // namespace tflw_color_rows_test

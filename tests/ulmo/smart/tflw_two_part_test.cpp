#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "tests/ulmo/smart/tflw_color_fixture.h"
#include "ulmo/model/ccpl.h"
#include "ulmo/smart/tflw_color_rows.h"
#include "ulmo/smart/trocar_recs.h"

namespace tflw_two_part_test {

using namespace tflw_color_test;

// Left part 1..10 with carriers 1 and 2, right part 21..30 with carriers 3 and 4.
struct TwoParts : ColorRow {
    int g = 1;
    int m = 10;
    int o = 21;
    int h = 30;

    TwoParts() {
        Paint(161, 1, 5);
        Paint(162, 6, 10);
        Paint(163, 21, 25);
        Paint(164, 26, 30);
    }
    int Run(Gauzes left, Gauzes right, uint8_t dumu = 0, int backType = 1) {
        return MakeTflwTwoPartRows(s, row.data(), kWidth, g, m, o, h, kRow, left, right, dumu,
                                   backType);
    }
};

// Plane-1 codes of a row: needle -> carrier.
Codes SecondOf(const tagINSROW& r) {
    tagINSROW copy;
    copy.row = r.second;
    return CodesOf(copy);
}

void ExpectTwoCarrierRow(const tagINSROW& r) {
    EXPECT_EQ(r.bKnitType, 91);
    EXPECT_EQ(r.bGauze, 2);
    EXPECT_EQ(r.bDumu, 0);
}

void ExpectOneCarrierRow(const tagINSROW& r, int carrier, int dumu) {
    EXPECT_EQ(r.bKnitType, 0);
    EXPECT_EQ(r.bGauze, carrier);
    EXPECT_EQ(r.bDumu, dumu);
}

// Density byte 135: rows of the left part alone get 3, of the right part alone 5,
// two-carrier rows none.
TEST(TflwTwoPart, DensityByteSplitsIntoTheParts) {
    {
        TwoParts t;
        ASSERT_EQ(t.Run(GauzesOf({1, 2}), GauzesOf({3}), 135), 0);
        const InsRowList& rows = t.List();
        ASSERT_EQ(rows.size(), 2u);
        ExpectTwoCarrierRow(rows[0]);
        EXPECT_EQ(CodesOf(rows[0]), Fill(Fill({}, 1, 5, 8), 21, 25, 8));
        EXPECT_EQ(SecondOf(rows[0]), Fill(Fill({}, 1, 5, 1), 21, 25, 3));
        ExpectOneCarrierRow(rows[1], 2, 3);
        EXPECT_EQ(CodesOf(rows[1]), Fill({}, 6, 10, 8));
        EXPECT_EQ(SecondOf(rows[1]), Fill({}, 6, 10, 2));
    }
    {
        TwoParts t;
        ASSERT_EQ(t.Run(GauzesOf({1}), GauzesOf({3, 4}), 135), 0);
        ASSERT_EQ(t.List().size(), 2u);
        ExpectTwoCarrierRow(t.List()[0]);
        ExpectOneCarrierRow(t.List()[1], 4, 5);
    }
    {
        TwoParts t;
        ASSERT_EQ(t.Run(GauzesOf({1, 2}), GauzesOf({3}), 130), 0);
        ExpectOneCarrierRow(t.List()[1], 2, 0);
    }
}

// Each part's pass knits its carrier's stitches and backing; the second row names the
// carrier from the first to the last needle it knits; every carrier's side flips.
TEST(TflwTwoPart, PassesKnitEachPartsCarrierWithItsBacking) {
    TwoParts t;
    t.Backing(1, 8, 9);
    t.Backing(4, 22, 22);
    t.row[2] = 141;  // carrier 1 back
    t.row[3] = 121;  // carrier 1 both beds
    t.Backing(1, 4, 4);
    ASSERT_EQ(t.Run(GauzesOf({1, 2}), GauzesOf({4, 3})), 0);
    const InsRowList& rows = t.List();
    ASSERT_EQ(rows.size(), 2u);
    ExpectTwoCarrierRow(rows[0]);
    EXPECT_EQ(CodesOf(rows[0]), (Codes{{1, 8},
                                       {2, 8},
                                       {3, 9},
                                       {4, 10},
                                       {5, 8},
                                       {8, 9},
                                       {9, 9},
                                       {22, 9},
                                       {26, 8},
                                       {27, 8},
                                       {28, 8},
                                       {29, 8},
                                       {30, 8}}));
    EXPECT_EQ(SecondOf(rows[0]), Fill(Fill({}, 1, 9, 1), 22, 30, 4));
    ExpectTwoCarrierRow(rows[1]);
    EXPECT_EQ(CodesOf(rows[1]), Fill(Fill({}, 6, 10, 8), 21, 25, 8));
    for (const int c : {1, 2, 3, 4}) EXPECT_EQ(t.s.m_nGauzeDrt[c - 1], 1) << c;
}

// No passes at all: one two-carrier row knits both parts plainly.
TEST(TflwTwoPart, WithoutPassesOneRowKnitsBothPartsPlainly) {
    TwoParts t;
    t.Paint(161, 1, 10);
    t.Paint(163, 21, 30);
    t.row[4] = 141;
    t.Neck(14, 17);
    ASSERT_EQ(t.Run({}, {}), 0);
    const InsRowList& rows = t.List();
    ASSERT_EQ(rows.size(), 1u);
    ExpectTwoCarrierRow(rows[0]);
    Codes want = Fill(Fill(Fill({}, 1, 10, 8), 21, 30, 8), 14, 17, 159);
    want[5] = 9;
    EXPECT_EQ(CodesOf(rows[0]), want);
    EXPECT_EQ(SecondOf(rows[0]), Fill(Fill({}, 1, 10, 1), 21, 30, 3));
    EXPECT_EQ(t.s.m_nGauzeDrt[0], 1);
    EXPECT_EQ(t.s.m_nGauzeDrt[2], 1);
    EXPECT_EQ(t.s.m_nNeckStart, -1);
}

// A part without passes is knitted alone by its first carrier, before the passes when
// that carrier stands on the far side, after them otherwise.
TEST(TflwTwoPart, PartWithoutPassesKnitsAloneByItsCarriersSide) {
    struct Case {
        bool leftAlone;
        int side;
        size_t at;  // index of the single row
    } const cases[] = {{true, 1, 0}, {true, 0, 2}, {false, 0, 0}, {false, 1, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.leftAlone * 10 + c.side);
        TwoParts t;
        const int alone = c.leftAlone ? 1 : 3;
        t.Stand(alone, c.side);
        ASSERT_EQ(c.leftAlone ? t.Run({}, GauzesOf({3, 4}), 135) : t.Run(GauzesOf({1, 2}), {}, 135),
                  0);
        const InsRowList& rows = t.List();
        ASSERT_EQ(rows.size(), 3u);
        const tagINSROW& single = rows[c.at];
        ExpectOneCarrierRow(single, alone, c.leftAlone ? 3 : 5);
        EXPECT_EQ(CodesOf(single), c.leftAlone ? Fill({}, 1, 10, 8) : Fill({}, 21, 30, 8));
        EXPECT_EQ(t.s.m_nGauzeDrt[alone - 1], 1 - c.side);
        const size_t pass = c.at == 0 ? 1 : 0;
        ExpectOneCarrierRow(rows[pass], c.leftAlone ? 3 : 1, c.leftAlone ? 5 : 3);
    }
}

// A neck between the parts after the first pass row: the lead carrier now stands at
// the left, so the left part's other carriers step aside at its inner edge in pairs,
// the right carrier opens the neck from the right, the carriers come back in carrier
// order, and the first pass row carries the neck marker.
TEST(TflwTwoPart, NeckBetweenThePartsAfterTheFirstPass) {
    TwoParts t;
    t.Neck(14, 17);
    t.Stand(1, 1);
    ASSERT_EQ(t.Run(GauzesOf({1, 6, 5, 2}), GauzesOf({3})), 0);
    const InsRowList& rows = t.List();
    ASSERT_GE(rows.size(), 8u);
    ExpectTwoCarrierRow(rows[0]);
    EXPECT_EQ(CodesOf(rows[0]), Fill(Fill(Fill({}, 1, 5, 8), 21, 25, 8), 14, 17, 159));
    auto expectMove = [](const tagINSROW& r, int carrier, int partner) {
        EXPECT_EQ(r.bGauze, carrier);
        EXPECT_EQ(r.bPartner, partner);
        EXPECT_EQ(r.nMoveRow, 1);
        EXPECT_EQ(CodesOf(r), (Codes{{10, 186}}));
    };
    expectMove(rows[1], 6, 5);
    expectMove(rows[2], 2, 0);
    size_t k = 3;
    EXPECT_EQ(rows[k].bGauze, 3);
    while (k < rows.size() && rows[k].nMoveRow == 0) ++k;
    EXPECT_GT(k, 3u);
    ASSERT_EQ(rows.size(), k + 5);
    expectMove(rows[k], 2, 5);
    expectMove(rows[k + 1], 6, 0);
    // The later passes: carriers 6, 5 and 2 alone.
    ExpectOneCarrierRow(rows[k + 2], 6, 0);
    ExpectOneCarrierRow(rows[k + 4], 2, 0);
    EXPECT_EQ(t.s.m_nNeckStart, -1);
}

// Bind-off at both outer edges: the last pass of each part steps its run off first,
// and the part's outer end moves inwards.
TEST(TflwTwoPart, BindOffOnTheLastPassOfEachPart) {
    TwoParts t;
    t.Paint(158, 1, 2);
    t.Paint(158, 29, 30);
    SplitTrocarRow(t.s, t.row.data(), kWidth, kRow);
    ASSERT_EQ(t.Run(GauzesOf({1, 2}), GauzesOf({3})), 0);
    EXPECT_EQ(t.g, 3);
    EXPECT_EQ(t.h, 28);
    const InsRowList& rows = t.List();
    ASSERT_EQ(rows.size(), 6u);
    EXPECT_EQ(CodesOf(rows[0]), Step(30, 1));
    EXPECT_EQ(CodesOf(rows[1]), Step(29, 1));
    EXPECT_EQ(rows[0].bGauze, 3);
    ExpectTwoCarrierRow(rows[2]);
    EXPECT_EQ(SecondOf(rows[2]), Fill(Fill({}, 1, 5, 1), 21, 25, 3));
    EXPECT_EQ(CodesOf(rows[3]), Step(1, 0));
    EXPECT_EQ(CodesOf(rows[4]), Step(2, 0));
    EXPECT_EQ(rows[3].bGauze, 2);
    ExpectOneCarrierRow(rows[5], 2, 0);
    EXPECT_EQ(CodesOf(rows[5]), Fill({}, 6, 10, 8));
}

}  // namespace tflw_two_part_test

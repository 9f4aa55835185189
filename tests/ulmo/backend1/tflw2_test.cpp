// The second jacquard form: plain areas with their own carriers around a jacquard range.

#include <vector>

#include "tests/ulmo/backend1/tflw_fixture.h"

using ulmo::StatusRowCol;

namespace zt_test {
namespace tflw2_test {

using Bytes = std::vector<uint8_t>;

constexpr uint8_t kKnit = 0x11;  // plain knitting, both nibbles
constexpr uint8_t kLink = 0x44;  // the tuck that ties an area to its neighbour

class SplitJacquardRows : public TflwFixture {
protected:
    SplitJacquardRows() : TflwFixture(40) {}

    // Row 0, knit type 21, backing 2: plane 2 is 1 on 0-9, 2 on 10-29, 1 on 30-39;
    // plane 1 holds carrier 5 on 0-9, colours 1 (10-19) and 2 (20-29), carrier 6 on
    // 30-39. Colour 1 runs on carrier 3, colour 2 on carrier 4; all carriers start at
    // the left with the carriage.
    void Layout() {
        Jacquard(0, 21, 2);
        Fill(0, 0, 0, 39, 1);
        Fill(1, 0, 0, 9, 5);
        Fill(1, 0, 10, 19, 1);
        Fill(1, 0, 20, 29, 2);
        Fill(1, 0, 30, 39, 6);
        Fill(2, 0, 0, 9, 1);
        Fill(2, 0, 10, 29, 2);
        Fill(2, 0, 30, 39, 1);
        Yarn(1, 1, 3);
        Yarn(0, 2, 4);
    }

    static Bytes Row(std::initializer_list<std::array<int, 3>> runs) {
        Bytes row(40, 0);
        for (const auto& [from, to, value] : runs) {
            for (int n = from; n <= to; ++n) row[n] = static_cast<uint8_t>(value);
        }
        return row;
    }
};

TEST_F(SplitJacquardRows, WalkServesTheRightAreaTheJacquardRangeThenTheLeftArea) {
    Layout();
    engine.m_nHeight = 1;  // the last row: no take-out
    const Outcome o = ExpectTwinsAgree(2, {0});

    EXPECT_EQ(o.result, 1);
    EXPECT_EQ(o.dat, 6);
    EXPECT_EQ(o.con, 7);  // four passes and three empty traverses
    EXPECT_EQ(o.direction, 1);
    EXPECT_EQ(o.steps, Bytes(40, 2));
    EXPECT_EQ(o.prev, (std::array<uint8_t, 3>{0, 2, 1}));

    ASSERT_EQ(lines.size(), 4u);
    // Carrier 6's area, entered at needle 30 and tied to the jacquard at 29.
    EXPECT_EQ(lines[0].pRow1, Row({{29, 29, kLink}, {30, 39, kKnit}}));
    EXPECT_TRUE(lines[0].pRow2.empty());
    EXPECT_EQ(lines[0].pGauzeMask[29], 0x0020);
    EXPECT_EQ(lines[0].pGauzeMask[28], 0);
    EXPECT_EQ(lines[0].bDirection, 0);
    // The two colour passes; the last one ties the range to the left area at 9.
    EXPECT_EQ(lines[1].pRow1, Row({{10, 19, 1}}));
    EXPECT_EQ(lines[1].pRow2, Bytes(40, 0x22));
    EXPECT_EQ(lines[1].pGauzeMask[0], 0x0004);
    EXPECT_EQ(lines[2].pRow1, Row({{9, 9, kLink}, {20, 29, 1}}));
    EXPECT_EQ(lines[2].pRow2, Bytes(40, 0x22));
    EXPECT_EQ(lines[2].pGauzeMask[0], 0x0008);
    // Carrier 5's area reaches the far end of the walk: no tie.
    EXPECT_EQ(lines[3].pRow1, Row({{0, 9, kKnit}}));
    EXPECT_EQ(lines[3].pGauzeMask[0], 0x0010);

    // Carriers 3 and 4 end past the range, 5 and 6 past their areas, all turned.
    EXPECT_EQ(o.positions[2], 30);
    EXPECT_EQ(o.positions[3], 30);
    EXPECT_EQ(o.positions[4], 10);
    EXPECT_EQ(o.positions[5], 40);
    for (int c : {3, 4, 5, 6}) EXPECT_EQ(o.sides[c - 1], 1) << c;

    const std::vector<tagCONLINE> recs = Records();
    ASSERT_EQ(recs.size(), 7u);
    const int front[7] = {1, 0, 2, 0, 4, 0, 6};
    const int back[7] = {1, 0, 3, 0, 5, 0, 6};
    const int carrier[7] = {6, 0, 3, 0, 4, 0, 5};
    for (int i = 0; i < 7; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(recs[i].wFrontLine, front[i]);
        EXPECT_EQ(recs[i].wBackLine, back[i]);
        EXPECT_EQ(recs[i].bGauze[0], carrier[i]);
    }
    EXPECT_EQ(Colours(recs[0].bFrontColor0), Bytes{1});  // knit
    EXPECT_EQ(Colours(recs[0].bFrontColor1), Bytes{4});  // the tie
    EXPECT_EQ(Colours(recs[2].bBackColor2), Bytes{2});   // the backing
    EXPECT_EQ(Colours(recs[4].bFrontColor1), Bytes{4});
    EXPECT_EQ(Colours(recs[6].bFrontColor1), Bytes{});
}

TEST_F(SplitJacquardRows, AreaThatKnitsNothingNamesNoMachineRow) {
    Layout();
    Fill(0, 0, 30, 39, 0);  // carrier 6's area has nothing to do
    engine.m_nHeight = 1;
    const Outcome o = ExpectTwinsAgree(2, {0});

    EXPECT_EQ(o.dat, 5);
    EXPECT_EQ(o.con, 7);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].pRow1, Row({{10, 19, 1}}));  // no tie without knitting
    EXPECT_EQ(o.positions[5], 40);                  // the carrier still crossed
    const std::vector<tagCONLINE> recs = Records();
    ASSERT_EQ(recs.size(), 7u);
    EXPECT_EQ(recs[0].wFrontLine, 0);
    EXPECT_EQ(recs[0].wBackLine, 0);
    EXPECT_EQ(recs[2].wFrontLine, 1);
}

TEST_F(SplitJacquardRows, CarrierInTwoSectionsStopsTheRow) {
    Layout();
    Yarn(0, 2, 6);  // carrier 6 also knits the jacquard range from needle 10 on
    for (bool con : {false, true}) {
        SCOPED_TRACE(con);
        recorder.sent.clear();
        const Outcome o = Walk(con, 2, {0});
        EXPECT_EQ(o.result, 0);
        EXPECT_EQ(Statuses(), std::vector<int32_t>{ZT_ST_TFLW_GAUZE_REPEAT});
        EXPECT_EQ(recorder.sent.back().lParam, StatusRowCol(7, 11));
        EXPECT_EQ(o.dat + o.con, 0);
        EXPECT_EQ(o.steps, Bytes(40, 1));
    }
}

TEST_F(SplitJacquardRows, WithoutColouredRunTheWholeRowIsTheJacquardRange) {
    Jacquard(0, 21, 2);
    Fill(0, 0, 0, 39, 1);
    Fill(1, 0, 0, 19, 1);
    Fill(1, 0, 20, 39, 2);
    Fill(2, 0, 0, 39, 1);
    Yarn(1, 1, 3);
    Yarn(0, 2, 4);
    engine.m_nHeight = 1;
    const Outcome o = ExpectTwinsAgree(2, {0});

    EXPECT_EQ(o.dat, 4);
    EXPECT_EQ(o.con, 3);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].pRow1, Row({{0, 19, 1}}));
    EXPECT_EQ(lines[1].pRow1, Row({{20, 39, 1}}));  // no tie: the range is the whole row
}

TEST_F(SplitJacquardRows, ElasticRecordKnitsOncePerRow) {
    Jacquard(0, 21, 2);
    Fill(0, 0, 0, 39, 1);
    Fill(1, 0, 0, 19, 1);
    Fill(1, 0, 20, 39, 2);
    Yarn(1, 1, 3);
    Yarn(0, 2, 4);
    Yarn(2, 17, 7);
    engine.m_nHeight = 1;
    const Outcome o = ExpectTwinsAgree(2, {0});

    EXPECT_EQ(o.dat, 5);
    EXPECT_EQ(o.con, 5);
    ASSERT_EQ(lines.size(), 3u);
    Bytes elastic(40);
    for (int n = 0; n < 40; ++n) elastic[n] = n % 2 == 0 ? 2 : 1;  // phase 0
    EXPECT_EQ(lines[2].pRow1, elastic);
    EXPECT_TRUE(lines[2].pRow2.empty());

    const tagCONLINE rec = Records().back();
    EXPECT_EQ(rec.wFrontLine, 5);
    EXPECT_EQ(rec.wBackLine, 5);
    // As in the plain jacquard form: selection 1 tucks on the front (action 4),
    // selection 2 on the back (5), whatever the phase.
    EXPECT_EQ(Colours(rec.bFrontColor1), Bytes{1});
    EXPECT_EQ(Colours(rec.bBackColor3), Bytes{2});
}

// Rows 0 and 1: colour 1 on needles 0-19, colour 2 on 20-39 and the elastic line,
// backing 3, which leaves its work row in the compile for the rows after it.
class NotedJacquardRows : public SplitJacquardRows {
protected:
    void TwoRows() {
        for (int row : {0, 1}) {
            Jacquard(row, 21, 3);
            Fill(0, row, 0, 39, 1);
            Fill(1, row, 0, 19, 1);
            Fill(1, row, 20, 39, 2);
        }
        Yarn(1, 1, 3);
        Yarn(0, 2, 4);
        Yarn(2, 17, 7);
        engine.m_nHeight = 2;
    }
};

TEST_F(NotedJacquardRows, ControlWalkFromTheNeedleWalksNotesMatchesOneThatLaysThePassesAnew) {
    TwoRows();
    ExpectNotesMatchLayingAnew(2, {0, 1});
}

TEST_F(NotedJacquardRows, ControlWalkTakesTheNeedlesOfTheNeedleWalk) {
    TwoRows();
    Walk(false, 2, {0, 1});
    const Outcome noted = Walk(true, 2, {0, 1});
    const std::vector<tagCONLINE> fromNotes = Records();

    // Back knitting in place of front knitting after the needle walk: the control
    // walk does not look at the needles again.
    Walk(false, 2, {0, 1});
    for (int row : {0, 1}) Fill(0, row, 0, 39, 2);
    const Outcome again = Walk(true, 2, {0, 1});
    EXPECT_EQ(again.con, noted.con);
    EXPECT_TRUE(SameRecords(fromNotes, Records()));

    // Without the notes it does, and its records change.
    engine.m_TflwPasses.Clear();
    Walk(true, 2, {0, 1});
    EXPECT_FALSE(SameRecords(fromNotes, Records()));
}

TEST_F(SplitJacquardRows, CarriersStayInWorkOnlyBeforeAJacquardRowWithBackingPerNeedle) {
    // The take-out side is that of the first section's carrier after the row; it
    // stays at its side before the row when no take-out follows.
    struct Case {
        uint8_t nextType;
        uint8_t nextBacking;
        int height;
        uint8_t side;
    };
    const Case cases[] = {
        {0, 0, 4, 1},    // a plain row follows
        {21, 2, 4, 1},   // a jacquard row with another backing
        {21, 17, 4, 0},  // a jacquard row with backing per needle
        {0, 0, 1, 0},    // the last row
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nextType * 100 + c.nextBacking);
        Layout();
        Jacquard(1, c.nextType, c.nextBacking);
        engine.m_nHeight = static_cast<int16_t>(c.height);
        const Outcome o = Walk(false, 2, {0});
        EXPECT_EQ(o.result, 1);
        EXPECT_EQ(engine.m_nTflwSide, c.side);
    }
}

}  // namespace tflw2_test
}  // namespace zt_test

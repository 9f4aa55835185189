// Jacquard rows: one pass per yarn record, with backing, elastic line and tuck filling.

#include <vector>

#include "tests/ulmo/backend1/tflw_fixture.h"

namespace zt_test {
namespace tflw_test {

using Bytes = std::vector<uint8_t>;

constexpr uint8_t B = 0x22;  // a back stitch of the backing

class TflwRows : public TflwFixture {
protected:
    TflwRows() : TflwFixture(12) {}

    // Knit type 21 on rows 0 and 1: code 1 everywhere, colours 1 1 1 2 2 2 1 1 1 2 2 2,
    // colour 1 on carrier 3 and colour 2 on carrier 4 (group order: record 1, then 0).
    void TwoColours(uint8_t backing, uint8_t face = 0) {
        for (int r = 0; r < 2; ++r) {
            Jacquard(r, 21, backing, face);
            Fill(0, r, 0, 11, 1);
            pattern.SetRow(1, r, {1, 1, 1, 2, 2, 2, 1, 1, 1, 2, 2, 2});
        }
        Yarn(1, 1, 3);
        Yarn(0, 2, 4);
    }
};

const Bytes kColour1 = {1, 1, 1, 0, 0, 0, 1, 1, 1, 0, 0, 0};
const Bytes kColour2 = {0, 0, 0, 1, 1, 1, 0, 0, 0, 1, 1, 1};
const Bytes kAllBack(12, B);
const Bytes kElastic0 = {2, 1, 2, 1, 2, 1, 2, 1, 2, 1, 2, 1};
const Bytes kElastic1 = {1, 2, 1, 2, 1, 2, 1, 2, 1, 2, 1, 2};

TEST_F(TflwRows, TwoColoursMakeOnePassEachWithFrontAndBackRows) {
    TwoColours(2);
    StartSide(4, 1);  // where the carriage stands after the first pass
    const Outcome o = ExpectTwinsAgree(1, {0});

    EXPECT_EQ(o.result, 1);
    EXPECT_EQ(o.dat, 4);
    EXPECT_EQ(o.con, 2);
    EXPECT_EQ(o.direction, 0);
    EXPECT_EQ(o.steps, Bytes(12, 2));
    EXPECT_EQ(o.prev, (std::array<uint8_t, 3>{0, 2, 1}));
    EXPECT_EQ(o.mark2, 2);
    // Carrier 3 ends at the right of the colour line, carrier 4 at its left.
    EXPECT_EQ(o.positions[2], 12);
    EXPECT_EQ(o.sides[2], 1);
    EXPECT_EQ(o.positions[3], 1);
    EXPECT_EQ(o.sides[3], 0);

    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].pRow1, kColour1);
    EXPECT_EQ(lines[0].pRow2, kAllBack);
    EXPECT_EQ(lines[0].bGauze, 1);
    EXPECT_EQ(lines[0].bDirection, 0);
    EXPECT_EQ(lines[0].pGauzeMask, std::vector<uint16_t>(12, 0x0004));
    EXPECT_EQ(lines[1].pRow1, kColour2);
    EXPECT_EQ(lines[1].pRow2, kAllBack);
    EXPECT_EQ(lines[1].bDirection, 1);
    EXPECT_EQ(lines[1].pGauzeMask, std::vector<uint16_t>(12, 0x0008));

    const std::vector<tagCONLINE> recs = Records();
    ASSERT_EQ(recs.size(), 2u);
    EXPECT_EQ(recs[0].wFrontLine, 1);
    EXPECT_EQ(recs[0].wBackLine, 2);
    EXPECT_EQ(recs[0].bGauze[0], 3);
    EXPECT_EQ(Colours(recs[0].bFrontColor0), Bytes{1});  // knit, selection 1
    EXPECT_EQ(Colours(recs[0].bBackColor2), Bytes{2});   // the backing marker
    EXPECT_EQ(recs[1].wFrontLine, 3);
    EXPECT_EQ(recs[1].wBackLine, 4);
    EXPECT_EQ(recs[1].bGauze[0], 4);
}

TEST_F(TflwRows, CarrierAtTheOtherSideGetsAnEmptyTraverseFirst) {
    TwoColours(2);  // both carriers at the left
    const Outcome o = ExpectTwinsAgree(1, {0});

    EXPECT_EQ(o.dat, 4);
    EXPECT_EQ(o.con, 3);
    EXPECT_EQ(o.direction, 1);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[1].pRow1, kColour2);
    EXPECT_EQ(lines[1].bDirection, 0);
    EXPECT_EQ(o.positions[3], 12);

    const std::vector<tagCONLINE> recs = Records();
    ASSERT_EQ(recs.size(), 3u);
    EXPECT_EQ(recs[1].wFrontLine, 0);
    EXPECT_EQ(recs[1].wBackLine, 0);
    EXPECT_EQ(recs[1].bGauze[0], 0);
    EXPECT_EQ(recs[2].wFrontLine, 3);
    EXPECT_EQ(recs[2].wBackLine, 4);
}

TEST_F(TflwRows, BackingGoesToTheFrontRowWithFace1) {
    struct Case {
        uint8_t face;
        Bytes front;
        Bytes back;
    };
    const Case cases[] = {
        {0, kColour1, kAllBack},
        {1, {1, 1, 1, 17, 17, 17, 1, 1, 1, 17, 17, 17}, Bytes(12, 0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.face);
        TwoColours(2, c.face);
        StartSide(4, 1);
        ExpectTwinsAgree(1, {0});
        ASSERT_EQ(lines.size(), 2u);
        EXPECT_EQ(lines[0].pRow1, c.front);
        EXPECT_EQ(lines[0].pRow2, c.back);
    }
}

TEST_F(TflwRows, ElasticLineKnitsTwicePerRowOrOnceByRowPhase) {
    struct Case {
        uint8_t laika;
        std::initializer_list<int> rows;
        int dat;
        int con;
        std::vector<Bytes> elastic;  // front rows of the elastic passes, in order
    };
    const Case cases[] = {
        {0, {0}, 6, 4, {kElastic0, kElastic1}},
        {1, {0}, 5, 3, {kElastic0}},
        {1, {0, 1}, 10, 6, {kElastic0, kElastic1}},  // the second row has phase 1
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.laika);
        CCPL::m_nLaikaMode = c.laika;
        TwoColours(2);
        Jacquard(0, 21, 2);
        Yarn(2, 17, 5);
        StartSide(4, 1);
        const Outcome o = ExpectTwinsAgree(1, c.rows);
        EXPECT_EQ(o.dat, c.dat);
        EXPECT_EQ(o.con, c.con);

        std::vector<Bytes> elastic;
        for (const tagLINEDATA& line : lines) {
            if (line.pRow2.empty()) {
                elastic.push_back(line.pRow1);
                EXPECT_EQ(line.pGauzeMask, std::vector<uint16_t>(12, 0x0010));
            }
        }
        EXPECT_EQ(elastic, c.elastic);

        // Both lines of an elastic record name its one row; selection 1 tucks on the
        // front (action 4), selection 2 on the back (action 5).
        int elasticRecords = 0;
        for (const tagCONLINE& rec : Records()) {
            if (rec.wFrontLine == 0 || rec.wFrontLine != rec.wBackLine) continue;
            ++elasticRecords;
            EXPECT_EQ(Colours(rec.bFrontColor1), Bytes{1});
            EXPECT_EQ(Colours(rec.bBackColor3), Bytes{2});
            EXPECT_EQ(rec.bGauze[0], 5);
        }
        EXPECT_EQ(elasticRecords, static_cast<int>(c.elastic.size()));
    }
}

TEST_F(TflwRows, TuckFillingBreaksLongRunsWithoutStitches) {
    struct Case {
        uint8_t tuckMode;
        uint8_t face;
        Bytes front;      // colour 1's pass
        Bytes back;
        Bytes extra;      // the tuck pass, empty when none
        Bytes tuckFront;  // selection values of the front tuck, of the back tuck,
        Bytes tuckBack;   // of the extra pass's drop
        Bytes extraKnit;
    };
    const Bytes tucks = {0, 0, 0, 0, 0, 4, 0, 0, 0, 4, 0, 0};
    const Bytes edges = {1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1};
    const Case cases[] = {
        // Kind 5: tuck on the front.
        {0, 0, {1, 1, 0, 0, 0, 4, 0, 0, 0, 4, 1, 1}, Bytes(12, 0), {}, {4}, {}, {}},
        // Kind 6: tuck on the front and again in a pass of its own (action 11).
        {2, 1, {1, 1, 0, 0, 0, 4, 0, 0, 0, 4, 1, 1}, Bytes(12, 0), tucks, {4}, {}, {4}},
        // Kind 7: tuck on the back.
        {1, 1, edges, tucks, {}, {}, {4}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tuckMode);
        CCPL::m_nTflwTuckSafe = 3;
        engine.m_nTuckMode = c.tuckMode;
        Jacquard(0, 21, 1, c.face);
        Fill(0, 0, 0, 11, 1);
        pattern.SetRow(1, 0, {1, 1, 2, 2, 2, 2, 2, 2, 2, 2, 1, 1});
        Yarn(1, 1, 3);
        Yarn(0, 2, 4);
        // The carriage comes back to the left after the tuck pass.
        StartSide(4, c.extra.empty() ? 1 : 0);
        const Outcome o = ExpectTwinsAgree(1, {0});

        const size_t passes = c.extra.empty() ? 2 : 3;
        ASSERT_EQ(lines.size(), passes);
        EXPECT_EQ(o.dat, c.extra.empty() ? 4 : 5);
        EXPECT_EQ(o.con, static_cast<int>(passes));
        EXPECT_EQ(lines[0].pRow1, c.front);
        EXPECT_EQ(lines[0].pRow2, c.back);
        // Colour 2 fills its own run: no tuck there.
        EXPECT_EQ(lines.back().pRow1, (Bytes{0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0}));

        const std::vector<tagCONLINE> recs = Records();
        ASSERT_EQ(recs.size(), passes);
        EXPECT_EQ(Colours(recs[0].bFrontColor1), c.tuckFront);
        EXPECT_EQ(Colours(recs[0].bBackColor3), c.tuckBack);
        if (!c.extra.empty()) {
            EXPECT_EQ(lines[1].pRow1, c.extra);
            EXPECT_TRUE(lines[1].pRow2.empty());
            EXPECT_EQ(lines[1].bGauze, 0);
            EXPECT_EQ(lines[1].pGauzeMask, std::vector<uint16_t>(12, 0));
            EXPECT_EQ(recs[1].wFrontLine, 3);
            EXPECT_EQ(recs[1].wBackLine, 3);
            EXPECT_EQ(Colours(recs[1].bFrontColor0), c.extraKnit);
            EXPECT_EQ(recs[1].bGauze[0], 0);
        }
    }
}

TEST_F(TflwRows, ControlWalkFromTheNeedleWalksNotesMatchesOneThatLaysThePassesAnew) {
    // Backing on either bed, the elastic line in both phases, and tucks with and
    // without a pass of their own.
    struct Case {
        uint8_t backing;
        uint8_t face;
        uint8_t tuckMode;
        bool elastic;
    };
    for (const Case& c : {Case{2, 0, 0, false}, Case{3, 1, 0, false}, Case{2, 0, 0, true},
                          Case{1, 0, 0, false}, Case{1, 1, 2, false}, Case{1, 1, 1, true}}) {
        SCOPED_TRACE(testing::Message() << int(c.backing) << "/" << int(c.face) << "/"
                                        << int(c.tuckMode) << "/" << c.elastic);
        CCPL::m_nTflwTuckSafe = c.backing == 1 ? 3 : 0;
        engine.m_nTuckMode = c.tuckMode;
        TwoColours(c.backing, c.face);
        if (c.backing == 1) {
            for (int r = 0; r < 2; ++r) pattern.SetRow(1, r, {1, 1, 2, 2, 2, 2, 2, 2, 2, 2, 1, 1});
        }
        Yarn(2, c.elastic ? 17 : 0, c.elastic ? 7 : 0);
        ExpectNotesMatchLayingAnew(1, {0, 1});
    }
}

TEST_F(TflwRows, Backing1SkipsAColourAbsentFromTheRow) {
    Jacquard(0, 31, 1);
    Fill(0, 0, 0, 11, 1);
    pattern.SetRow(1, 0, {1, 1, 1, 1, 1, 1, 3, 3, 3, 3, 3, 3});
    Yarn(1, 1, 3);
    Yarn(0, 2, 4);  // colour 2 does not occur
    Yarn(2, 3, 5);
    StartSide(5, 1);
    const Outcome o = ExpectTwinsAgree(1, {0});

    EXPECT_EQ(o.dat, 4);
    EXPECT_EQ(o.con, 2);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[1].pRow1, (Bytes{0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1}));
    EXPECT_EQ(lines[1].pGauzeMask[6], 0x0010);
    EXPECT_EQ(lines[1].pGauzeMask[0], 0);  // backing type 1 lays no back stitch
    EXPECT_EQ(o.sides[3], 0);  // carrier 4 never ran
}

TEST_F(TflwRows, CarrierPairAtDifferentSidesFailsTheRow) {
    TwoColours(2);
    Yarn(1, 1, 3, 11);
    StartSide(11, 1);
    for (bool con : {false, true}) {
        SCOPED_TRACE(con);
        recorder.sent.clear();
        const Outcome o = Walk(con, 1, {0});
        EXPECT_EQ(o.result, 0);
        EXPECT_EQ(Statuses(), std::vector<int32_t>{ZT_ST_GAUZE_POS_ERROR});
        EXPECT_EQ(recorder.sent.back().lParam, 7);
        EXPECT_EQ(o.dat, 0);
        EXPECT_EQ(o.con, 0);
        EXPECT_EQ(o.steps, Bytes(12, 1));
        EXPECT_EQ(o.prev, (std::array<uint8_t, 3>{0, 0, 0}));
    }
}

TEST_F(TflwRows, EmptyYarnGroupFailsTheRowInBothForms) {
    TwoColours(2);
    Yarn(0, 0, 0);
    Yarn(1, 0, 0);
    pattern.SetRow(2, 0, {1, 1, 1, 2, 2, 2, 2, 2, 2, 1, 1, 1});
    for (int form : {1, 2}) {
        for (bool con : {false, true}) {
            SCOPED_TRACE(form * 10 + con);
            recorder.sent.clear();
            const Outcome o = Walk(con, form, {0});
            EXPECT_EQ(o.result, 0);
            EXPECT_EQ(Statuses(), std::vector<int32_t>{ZT_ST_GAUZE_POS_ERROR});
            EXPECT_EQ(o.dat + o.con, 0);
        }
    }
}

TEST_F(TflwRows, BackingTypeChangeRestartsPhaseTableRowAndWorkRow) {
    struct Case {
        uint8_t second;
        uint8_t tableHeight;
        int mark1;
        int mark2;
        Bytes work;
    };
    const Case cases[] = {
        {2, 16, 1, 4, Bytes(12, 0x80)},  // same backing: the phase and the table row go on
        {2, 3, 1, 1, Bytes(12, 0x80)},   // the table row wraps at the table's height
        {9, 16, 0, 2, Bytes(12, 0)},     // changed: both restart, the work row is emptied
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.second * 100 + c.tableHeight);
        engine.m_nTflwUserH = c.tableHeight;
        TwoColours(2);
        Jacquard(1, 21, c.second);
        StartSide(4, 1);
        const Outcome o = ExpectTwinsAgree(1, {0, 1});
        EXPECT_EQ(o.result, 1);
        EXPECT_EQ(o.mark1, c.mark1);
        EXPECT_EQ(o.mark2, c.mark2);
        EXPECT_EQ(o.backWork, c.work);
        EXPECT_EQ(o.prev[1], c.second);
    }
}

TEST_F(TflwRows, RotationGoesOnAcrossRowsAndRestartsPastTheGroup) {
    struct Case {
        uint8_t carried;  // record index left by the previous row of the group
        Bytes first;      // the first pass's front row
    };
    const Case cases[] = {{1, kColour2}, {5, kColour1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.carried);
        TwoColours(2);
        StartSide(4, 0);
        StartSide(3, 1);
        Restart();
        engine.m_nTflwPrev[0] = c.carried;
        engine.m_nTflwPrev[1] = 2;
        engine.m_nTflwPrev[2] = 1;
        ASSERT_EQ(Call(false, 1, 0), 1);
        ASSERT_GE(Lines().size(), 1u);
        EXPECT_EQ(Lines()[0].pRow1, c.first);
    }
}

}  // namespace tflw_test
}  // namespace zt_test

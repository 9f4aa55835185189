// Intarsia rows: one carriage pass per carrier area, empty traverses between them.
#include <vector>

#include "tests/ulmo/backend1/area_row_fixture.h"
#include "ulmo/model/status_codes.h"

namespace zt_test {
namespace yinta_test {

constexpr uint8_t kIntarsia = 81;

class YintaTest : public AreaRowFixture {
protected:
    YintaTest() : AreaRowFixture(20, kIntarsia, 2) {
        Codes(0, 19, 1);  // knit front at step 1, nothing after
        Carriers(0, 9, 3);
        Carriers(10, 19, 5);
    }

    static constexpr RowKind kDat = &CCompile1::ProcessYintaDat;
    static constexpr RowKind kCon = &CCompile1::ProcessYintaCon;

    static std::vector<uint8_t> Bytes(std::initializer_list<std::pair<int, uint8_t>> runs) {
        std::vector<uint8_t> row;
        for (auto [count, value] : runs) row.insert(row.end(), static_cast<size_t>(count), value);
        return row;
    }
};

TEST_F(YintaTest, CarriersAtLeftKnitRightmostAreaFirstWithLinkMark) {
    ASSERT_EQ(Call(kDat), 1);

    const std::vector<tagLINEDATA> lines = Lines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(engine.m_nDatCount, 2);
    EXPECT_EQ(engine.m_nConCount, 3);  // carrier 5's pass, the traverse, carrier 3's pass
    // Carrier 5's area 10-19 and the link mark (cam 4) at carrier 3's edge needle 9.
    EXPECT_EQ(lines[0].pRow1, Bytes({{9, 0}, {1, 0x44}, {10, 0x11}}));
    EXPECT_EQ(lines[1].pRow1, Bytes({{10, 0x11}, {10, 0}}));
    for (int n = 0; n < 20; ++n) {
        EXPECT_EQ(lines[0].pGauzeMask[n], n >= 9 ? 0x10 : 0) << n;
        EXPECT_EQ(lines[1].pGauzeMask[n], n <= 9 ? 0x04 : 0) << n;
    }
    for (const tagLINEDATA& line : lines) {
        EXPECT_EQ(line.bGauze, 1);
        EXPECT_EQ(line.bDirection, 0);  // both passes run to the right
    }
    EXPECT_EQ(engine.m_Gauze.GetGauzePos(5), 20);
    EXPECT_EQ(engine.m_Gauze.GetGauzePos(3), 10);
    EXPECT_EQ(engine.m_Gauze.GetYarnDrt(5), 1);
    EXPECT_EQ(engine.m_Gauze.GetYarnDrt(3), 1);
    EXPECT_EQ(engine.m_bDirection, 1);
    EXPECT_EQ(steps, std::vector<uint8_t>(20, 2));
    EXPECT_TRUE(Statuses().empty());
}

TEST_F(YintaTest, ControlTwinClosesOneRecordPerPassAndTraverse) {
    ASSERT_EQ(Call(kCon), 1);

    const auto records = Records();
    ASSERT_EQ(records.size(), 3u);
    const tagCONLINE first = ConLine(records[0]);
    const tagCONLINE traverse = ConLine(records[1]);
    const tagCONLINE second = ConLine(records[2]);
    EXPECT_EQ(first.wFrontLine, 1);
    EXPECT_EQ(first.bGauze[0], 5);
    EXPECT_EQ(first.bFrontColor1[0], 4);  // the link mark: a front tuck of cam 4
    EXPECT_EQ(traverse.wFrontLine, 0);
    EXPECT_EQ(traverse.wBackLine, 0);
    EXPECT_EQ(second.wFrontLine, 2);
    EXPECT_EQ(second.bGauze[0], 3);
    EXPECT_EQ(second.bFrontColor1[0], 0);  // the last area has no link mark
    EXPECT_EQ(engine.m_nDatCount, 2);
    EXPECT_EQ(engine.m_Gauze.GetGauzePos(5), 20);
    EXPECT_EQ(engine.m_Gauze.GetGauzePos(3), 10);
}

TEST_F(YintaTest, CarriersAtRightKnitLeftmostAreaFirstToTheLeft) {
    StartSide(3, 1);
    StartSide(5, 1);
    startDirection = 1;
    ASSERT_EQ(Call(kDat), 1);

    const std::vector<tagLINEDATA> lines = Lines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(engine.m_nConCount, 3);
    EXPECT_EQ(lines[0].pRow1, Bytes({{10, 0x11}, {1, 0x44}, {9, 0}}));
    EXPECT_EQ(lines[1].pRow1, Bytes({{10, 0}, {10, 0x11}}));
    EXPECT_EQ(lines[0].bDirection, 1);
    EXPECT_EQ(lines[1].bDirection, 1);
    EXPECT_EQ(engine.m_Gauze.GetGauzePos(3), 1);
    EXPECT_EQ(engine.m_Gauze.GetGauzePos(5), 11);
    EXPECT_EQ(engine.m_Gauze.GetYarnDrt(3), 0);
    EXPECT_EQ(engine.m_Gauze.GetYarnDrt(5), 0);
}

// The link mark moves the edge loop to the bed where the next area's carrier finds it:
// a back tuck (group 3) for a back-bed loop, or for a stitch on both beds while the
// carriage is at the left; a front tuck (group 1) otherwise.
TEST_F(YintaTest, LinkMarkActionFollowsTheEdgeNeedlesBed) {
    struct Case {
        int edge;  // the next area's edge needle
        uint8_t code;
        uint8_t side;  // of the carriers and the carriage
        bool backTuck;
    };
    const Case cases[] = {{9, 1, 0, false}, {9, 2, 0, true}, {9, 3, 0, true},
                          {10, 3, 1, false}, {10, 2, 1, true}, {10, 4, 1, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "code " << int{c.code} << " side " << int{c.side});
        Codes(0, 19, 1);
        Codes(c.edge, c.edge, c.code);
        StartSide(3, c.side);
        StartSide(5, c.side);
        startDirection = c.side;
        ASSERT_EQ(Call(kCon), 1);
        const tagCONLINE first = ConLine(Records().at(0));
        EXPECT_EQ(first.bBackColor3[0], c.backTuck ? 4 : 0);
        EXPECT_EQ(first.bFrontColor1[0], c.backTuck ? 0 : 4);
    }
}

// Each area numbers its cam codes afresh from 4; the link mark takes the next one.
TEST_F(YintaTest, CamCodesRestartForEveryArea) {
    Codes(10, 19, 5);  // carrier 5's area: one back tuck code
    Codes(5, 9, 4);    // carrier 3's area: a front tuck, then the back tuck again
    Codes(0, 4, 5);
    ASSERT_EQ(Call(kDat), 1);
    ASSERT_EQ(Lines().size(), 2u);
    EXPECT_EQ(Lines()[0].pRow1, Bytes({{9, 0}, {1, 0x55}, {10, 0x44}}));
    EXPECT_EQ(Lines()[1].pRow1, Bytes({{5, 0x55}, {5, 0x44}, {10, 0}}));
}

TEST_F(YintaTest, NoLinkMarkAcrossAGapOrAnEmptyEdgeNeedle) {
    Carriers(9, 9, 0);  // a gap between the areas
    ASSERT_EQ(Call(kDat), 1);
    ASSERT_EQ(Lines().size(), 2u);
    EXPECT_EQ(Lines()[0].pRow1, Bytes({{10, 0}, {10, 0x11}}));

    Carriers(9, 9, 3);
    Codes(9, 9, 0);  // no stitch on the edge needle
    ASSERT_EQ(Call(kDat), 1);
    EXPECT_EQ(Lines()[0].pRow1, Bytes({{10, 0}, {10, 0x11}}));
}

TEST_F(YintaTest, CarriersOnDifferentSidesAreRefused) {
    StartSide(3, 0);
    StartSide(5, 1);
    for (RowKind kind : {kDat, kCon}) {
        EXPECT_EQ(Call(kind), 0);
        ASSERT_EQ(Statuses(), std::vector<int32_t>{ZT_ST_YINTA_DRT_DIFFER});
        EXPECT_EQ(recorder.sent.back().lParam, kSrcRow);
        EXPECT_EQ(engine.m_nDatCount, 0);
        EXPECT_EQ(engine.m_nConCount, 0);
        EXPECT_TRUE(Lines().empty());
        EXPECT_TRUE(Records().empty());
        EXPECT_EQ(steps, std::vector<uint8_t>(20, 1));
    }
}

TEST_F(YintaTest, AreaWithoutActionsMakesNoPassAndLeavesItsCarrier) {
    Codes(10, 19, 0);  // carrier 5's area knits nothing
    ASSERT_EQ(Call(kDat), 1);
    ASSERT_EQ(Lines().size(), 1u);
    EXPECT_EQ(Lines()[0].pRow1, Bytes({{10, 0x11}, {10, 0}}));
    EXPECT_EQ(engine.m_nConCount, 1);
    EXPECT_EQ(engine.m_Gauze.GetGauzePos(5), 0);
    EXPECT_EQ(engine.m_Gauze.GetYarnDrt(5), 0);
    EXPECT_EQ(engine.m_Gauze.GetGauzePos(3), 10);
}

TEST_F(YintaTest, SubModeWithoutPassesIsAKnitTypeError) {
    pattern.OptRow(0)[ZT_OPT::kStyle] = 1;
    for (RowKind kind : {kDat, kCon}) {
        EXPECT_EQ(Call(kind), 0);
        ASSERT_EQ(Statuses(), std::vector<int32_t>{ZT_ST_KNIT_TYPE_ERROR});
        EXPECT_EQ(recorder.sent.back().lParam, kSrcRow);
        EXPECT_EQ(steps, std::vector<uint8_t>(20, 1));
        EXPECT_EQ(engine.m_nConCount, 0);
    }
}

// A knitting needle outside every area would never finish; the row is refused instead
// of being handed back unchanged.
TEST_F(YintaTest, KnittingNeedleOutsideTheAreasIsAKnitTypeError) {
    Codes(0, 19, 0);
    Codes(15, 15, 1);
    Carriers(0, 19, 0);
    Carriers(0, 9, 5);  // an area whose needles have nothing to do
    for (RowKind kind : {kDat, kCon}) {
        EXPECT_EQ(Call(kind), 0);
        EXPECT_EQ(Statuses(), std::vector<int32_t>{ZT_ST_KNIT_TYPE_ERROR});
    }
}

TEST_F(YintaTest, StepsMoveOnePerCallUntilTheRowIsDone) {
    Codes(0, 19, 200);  // knits at steps 1, 2 and 3
    Record(200, {1, 1, 1, 2, 0});
    ASSERT_EQ(Call(kDat), 1);
    EXPECT_EQ(steps, std::vector<uint8_t>(20, 2));
    ASSERT_EQ(CallAgain(kDat), 1);
    EXPECT_EQ(steps, std::vector<uint8_t>(20, 3));
    // The carriage and both carriers are at the right now: carrier 3's area first.
    EXPECT_EQ(Lines().at(2).pRow1, Bytes({{10, 0x11}, {1, 0x44}, {9, 0}}));
}

// A one-system pass that ends in a drop takes one control record like any other pass
// (the engine would add a return record that the needle-row twin does not count).
TEST_F(YintaTest, DropPassTakesOneRecord) {
    Codes(0, 9, 15);  // carrier 3's area drops
    for (RowKind kind : {kDat, kCon}) {
        ASSERT_EQ(Call(kind), 1);
        EXPECT_EQ(engine.m_nDatCount, 2);
        EXPECT_EQ(engine.m_nConCount, 3);
        EXPECT_EQ(engine.m_bDirection, 1);
        EXPECT_EQ(engine.m_bNoSecondRec, 0);
    }
}

TEST_F(YintaTest, TwinsAgree) {
    struct Case {
        const char* name;
        uint8_t code3, code5;
        uint8_t side3, side5;
        uint8_t direction;
        uint8_t macType;
    };
    const Case cases[] = {
        {"worked example", 1, 1, 0, 0, 0, 0},
        {"carriers right", 1, 1, 1, 1, 0, 0},
        {"back knit", 2, 2, 0, 0, 1, 0},
        {"drops", 15, 15, 0, 0, 0, 0},
        {"knit then drop", 15, 1, 0, 0, 0, 0},
        {"128-byte records", 1, 2, 0, 0, 0, 5},
        {"tucks", 4, 5, 1, 1, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Codes(0, 9, c.code3);
        Codes(10, 19, c.code5);
        StartSide(3, c.side3);
        StartSide(5, c.side5);
        startDirection = c.direction;
        engine.m_nMacType = c.macType;
        ExpectTwinsAgree(kDat, kCon);
    }
}

}  // namespace yinta_test
}  // namespace zt_test

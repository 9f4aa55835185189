// V-neck rows: each side in a pass of its own, or both sides of a wide opening in one
// pass with the stitches coded per action and carrier.
#include <vector>

#include "tests/ulmo/backend1/area_row_fixture.h"
#include "ulmo/model/status_codes.h"

namespace zt_test {
namespace vcllr_test {

// The knit type goes to the base fixture. The partner numbers differ from carriers 3 and 4, so
// each of the four takes its own bit in the masks.
constexpr uint8_t kVNeck = 91;
constexpr uint8_t kLeftPartner = 6;
constexpr uint8_t kRightPartner = 7;

// Carrier numbers are 1-based, so carrier 3 gives 0x04 and partner 7 gives 0x40. The argument must
// lie in 1 to 16, since 0 would shift by a negative count.
uint16_t Bit(uint8_t carrier) { return static_cast<uint16_t>(1u << (carrier - 1)); }

// Left side: carrier 3 on needles 1-40; the opening 41-60; right side: carrier 4 on
// 61-100 (1-based); every needle knits at step 1 only.
class VCllrTest : public AreaRowFixture {
protected:
    // Style 1 selects a pass per side. The partners are read from the row options, left from
    // kGauze1 and right from kWideGauze1. m_nVLen equals the width of the opening, 0-based needles
    // 40-59, so the wide style just qualifies for its single pass.
    explicit VCllrTest(uint8_t style = 1) : AreaRowFixture(100, kVNeck, style) {
        Codes(0, 39, 1);
        Codes(60, 99, 1);
        Carriers(0, 39, 3);
        Carriers(60, 99, 4);
        pattern.OptRow(0)[ZT_OPT::kGauze1] = kLeftPartner;
        pattern.OptRow(0)[ZT_OPT::kWideGauze1] = kRightPartner;
        engine.m_nVLen = 20;
    }

    // The needle-row and control walks share one signature, so a test can run both through the
    // same Call and expect the same refusals.
    static constexpr RowKind kDat = &CCompile1::ProcessVCllrDat;
    static constexpr RowKind kCon = &CCompile1::ProcessVCllrCon;

    // The machine row: value on the 0-based needles from..to, 0 elsewhere.
    static std::vector<uint8_t> Row(std::initializer_list<std::tuple<int, int, uint8_t>> runs) {
        // Both ends of a run are inclusive and 0-based, and a later run overwrites an earlier one.
        // The bounds are not checked, so runs must stay within 0 to 99.
        std::vector<uint8_t> row(100, 0);
        for (auto [from, to, value] : runs) {
            for (int n = from; n <= to; ++n) row[static_cast<size_t>(n)] = value;
        }
        return row;
    }
    static std::vector<uint16_t> Masks(
        std::initializer_list<std::tuple<int, int, uint16_t>> runs) {
        std::vector<uint16_t> masks(100, 0);
        for (auto [from, to, value] : runs) {
            for (int n = from; n <= to; ++n) masks[static_cast<size_t>(n)] = value;
        }
        return masks;
    }
    // The position is the 1-based needle where the carrier stopped, so 100 means index 99. Side 0
    // is left and 1 is right.
    void ExpectCarrier(uint8_t carrier, int position, int side) {
        EXPECT_EQ(engine.m_Gauze.GetGauzePos(carrier), position) << int{carrier};
        EXPECT_EQ(engine.m_Gauze.GetYarnDrt(carrier), side) << int{carrier};
    }
};

// Style 2 asks for the shared pass, which is granted only while the opening is at least m_nVLen
// needles wide.
class WideVCllrTest : public VCllrTest {
protected:
    WideVCllrTest() : VCllrTest(2) {}
};

// Both passes run to the right, so the carriage has to come back empty between them. That traverse
// adds a control record but no machine row, which gives 2 rows against 3 records. Needles in the
// opening keep step 1 because no pass touches them.
TEST_F(VCllrTest, EachSideInItsOwnPassRightSideFirst) {
    ASSERT_EQ(Call(kDat), 1);

    const std::vector<tagLINEDATA> lines = Lines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(engine.m_nDatCount, 2);
    EXPECT_EQ(engine.m_nConCount, 3);
    EXPECT_EQ(lines[0].pRow1, Row({{60, 99, 0x11}}));
    EXPECT_EQ(lines[1].pRow1, Row({{0, 39, 0x11}}));
    EXPECT_EQ(lines[0].pGauzeMask, Masks({{60, 99, Bit(4) | Bit(kRightPartner)}}));
    EXPECT_EQ(lines[1].pGauzeMask, Masks({{0, 39, Bit(3) | Bit(kLeftPartner)}}));
    EXPECT_EQ(lines[0].bDirection, 0);
    EXPECT_EQ(lines[1].bDirection, 0);
    ExpectCarrier(4, 100, 1);
    ExpectCarrier(kRightPartner, 100, 1);
    ExpectCarrier(3, 40, 1);
    ExpectCarrier(kLeftPartner, 40, 1);
    EXPECT_EQ(engine.m_bDirection, 1);
    EXPECT_EQ(steps, Row({{0, 39, 2}, {40, 59, 1}, {60, 99, 2}}));
}

// The traverse names machine row 0, meaning none, so the left side still gets row 2 and the row
// count ends at 2 as in the needle-row walk.
TEST_F(VCllrTest, ControlTwinNamesEachSidesCarrierAndPartner) {
    ASSERT_EQ(Call(kCon), 1);

    const auto records = Records();
    ASSERT_EQ(records.size(), 3u);
    const tagCONLINE right = ConLine(records[0]);
    const tagCONLINE traverse = ConLine(records[1]);
    const tagCONLINE left = ConLine(records[2]);
    EXPECT_EQ(right.wFrontLine, 1);
    EXPECT_EQ(right.bGauze[0], 4);
    EXPECT_EQ(right.bGauze[1], kRightPartner);
    EXPECT_EQ(traverse.wFrontLine, 0);
    EXPECT_EQ(left.wFrontLine, 2);
    EXPECT_EQ(left.bGauze[0], 3);
    EXPECT_EQ(left.bGauze[1], kLeftPartner);
    EXPECT_EQ(engine.m_nDatCount, 2);
}

// This mirrors the left start: passes run to the left, and each carrier stops at the first needle
// of its own side, 1 for carrier 3 and 61 for carrier 4.
TEST_F(VCllrTest, CarriersAtRightStartWithTheLeftSide) {
    for (uint8_t c : {uint8_t{3}, uint8_t{4}, kLeftPartner, kRightPartner}) StartSide(c, 1);
    startDirection = 1;
    ASSERT_EQ(Call(kDat), 1);

    const std::vector<tagLINEDATA> lines = Lines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(engine.m_nConCount, 3);
    EXPECT_EQ(lines[0].pGauzeMask, Masks({{0, 39, Bit(3) | Bit(kLeftPartner)}}));
    EXPECT_EQ(lines[1].pGauzeMask, Masks({{60, 99, Bit(4) | Bit(kRightPartner)}}));
    ExpectCarrier(3, 1, 0);
    ExpectCarrier(4, 61, 0);
}

// A partner byte that repeats the side's carrier names no second carrier: the carrier
// is turned once, not twice.
TEST_F(VCllrTest, PartnerRepeatingTheCarrierTurnsItOnce) {
    // With 4 in both places a second turn would put carrier 4 back at side 0, so the expected side
    // 1 shows that it turned once.
    pattern.OptRow(0)[ZT_OPT::kWideGauze1] = 4;
    ASSERT_EQ(Call(kDat), 1);
    ExpectCarrier(4, 100, 1);
    EXPECT_EQ(Lines().at(0).pGauzeMask, Masks({{60, 99, Bit(4)}}));
}

TEST_F(VCllrTest, CarriersOrPartnersOnDifferentSidesAreRefused) {
    // Moving carrier 4 sets the two sides against each other, while moving partner 6 splits the
    // left side's own pair. Both are first put back to the left so that the second case does not
    // inherit the first one's move. The refusal has to come before a row, a record or a count is
    // produced.
    for (uint8_t moved : {uint8_t{4}, kLeftPartner}) {
        SCOPED_TRACE(int{moved});
        StartSide(4, 0);
        StartSide(kLeftPartner, 0);
        StartSide(moved, 1);
        for (RowKind kind : {kDat, kCon}) {
            EXPECT_EQ(Call(kind), 0);
            ASSERT_EQ(Statuses(), std::vector<int32_t>{ZT_ST_VNECK_DRT_DIFFER});
            EXPECT_EQ(recorder.sent.back().lParam, kSrcRow);
            EXPECT_EQ(engine.m_nConCount, 0);
            EXPECT_TRUE(Lines().empty());
            EXPECT_TRUE(Records().empty());
        }
    }
}

TEST_F(VCllrTest, KnittingNeedleInTheOpeningIsAKnitTypeError) {
    // The sides are emptied first, so the only stitch left is on index 50, where no carrier area
    // could ever knit it.
    Codes(0, 99, 0);
    Codes(50, 50, 1);
    for (RowKind kind : {kDat, kCon}) {
        EXPECT_EQ(Call(kind), 0);
        EXPECT_EQ(Statuses(), std::vector<int32_t>{ZT_ST_KNIT_TYPE_ERROR});
    }
}

TEST_F(VCllrTest, WidthBeyondTheBedIsCutToTheBed) {
    ASSERT_EQ(Call(kDat), 1);
    const std::vector<tagLINEDATA> expected = Lines();
    // CallAgain carries on from the state the last call left, so the row must be restarted before
    // its result can be compared with the first one.
    Restart();
    ASSERT_EQ(CallAgain(kDat, 400), 1);
    ASSERT_EQ(Lines().size(), expected.size());
    EXPECT_EQ(Lines()[0].pRow1, expected[0].pRow1);
    EXPECT_EQ(Lines()[1].pRow1, expected[1].pRow1);
}

// Codes are numbered from the right side on: carrier 4's knit is code 1 and carrier 3's is code 2,
// each written to both nibbles as 0x11 and 0x22. With no second pass there is no traverse either,
// so rows and records are both 1.
TEST_F(WideVCllrTest, BothSidesShareOnePass) {
    ASSERT_EQ(Call(kDat), 1);

    const std::vector<tagLINEDATA> lines = Lines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(engine.m_nDatCount, 1);
    EXPECT_EQ(engine.m_nConCount, 1);
    // One V-neck code per action and carrier: knit front with 4, then with 3.
    EXPECT_EQ(lines[0].pRow1, Row({{0, 39, 0x22}, {60, 99, 0x11}}));
    EXPECT_EQ(lines[0].pGauzeMask, Masks({{0, 39, Bit(3) | Bit(kLeftPartner)},
                                          {60, 99, Bit(4) | Bit(kRightPartner)}}));
    EXPECT_EQ(lines[0].bGauze, 1);
    EXPECT_EQ(lines[0].bDirection, 0);
    ExpectCarrier(4, 100, 1);
    ExpectCarrier(kRightPartner, 100, 1);
    ExpectCarrier(3, 40, 1);
    ExpectCarrier(kLeftPartner, 40, 1);
    EXPECT_EQ(engine.m_bDirection, 1);
}

TEST_F(WideVCllrTest, ControlRecordCarriesBothPairsTheirGroupBitsAndTheCarrierWord) {
    pattern.OptRow(0)[ZT_OPT::kGauze1] = 0;  // the left side without a partner
    ASSERT_EQ(Call(kCon), 1);

    const auto records = Records();
    ASSERT_EQ(records.size(), 1u);
    const tagCONLINE con = ConLine(records[0]);
    EXPECT_EQ(con.wFrontLine, 1);
    // The pairs stand in pass order, right side first. A missing partner leaves a 0 in its slot
    // instead of closing the gap, so carrier 3 stays in the third place.
    EXPECT_EQ(std::vector<uint8_t>(con.bGauze, con.bGauze + 4),
              (std::vector<uint8_t>{4, kRightPartner, 3, 0}));
    EXPECT_EQ(con.bGauzeGroup, 0x60);  // (4, 7) takes bit 6, (3, 0) bit 5
    // The next V-neck code at each side end: 2, then 3.
    EXPECT_EQ(records[0]->bRecord[172], 0x60);
    EXPECT_EQ(records[0]->bRecord[173], 0x00);
    // These are the codes the needle row uses for the two sides, 0x11 and 0x22, so record and row
    // must number them alike.
    EXPECT_EQ(con.bFrontColor0[0], 1);
    EXPECT_EQ(con.bFrontColor0[1], 2);
}

TEST_F(WideVCllrTest, OpeningNarrowerThanTheSettingTakesTheOrdinaryForm) {
    // The opening is 20 needles, one short of 21, so style 2 falls back to two passes with a
    // traverse between them.
    engine.m_nVLen = 21;
    ASSERT_EQ(Call(kDat), 1);
    ASSERT_EQ(Lines().size(), 2u);
    EXPECT_EQ(engine.m_nConCount, 3);
    EXPECT_EQ(Lines()[0].pRow1, Row({{60, 99, 0x11}}));
}

// Controller type 5 (or a cam lock) marks the record as an intarsia pass instead of
// building the carrier word, and fills the needles between a side's first and last
// coded needle that select nothing.
TEST_F(WideVCllrTest, ControllerType5FillsUncodedNeedlesAndMarksThePass) {
    // Needles 70-79 lie between coded needles and are filled with 15, whereas 95-99 lie beyond the
    // right side's last coded needle, 94, and stay 0. The opening stays 0 as well, because each
    // side is filled within its own span.
    Codes(70, 79, 0);
    Codes(95, 99, 0);
    engine.m_nMacType = 5;
    ASSERT_EQ(Call(kDat), 1);
    EXPECT_EQ(Lines().at(0).pRow1,
              Row({{0, 39, 0x22}, {60, 69, 0x11}, {70, 79, 15}, {80, 94, 0x11}}));

    ASSERT_EQ(Call(kCon), 1);
    ASSERT_EQ(Records().size(), 1u);
    EXPECT_NE(Records()[0]->bRecord[121] & 0x80, 0);

    // Type 0 is the contrast: the same gap at 70-79 stays 0.
    engine.m_nMacType = 0;
    ASSERT_EQ(Call(kDat), 1);
    EXPECT_EQ(Lines().at(0).pRow1, Row({{0, 39, 0x22}, {60, 69, 0x11}, {80, 94, 0x11}}));
}

// V-neck codes are one nibble: a pass needing a sixteenth (action, carrier) code is
// refused.
TEST_F(WideVCllrTest, SixteenthCodeIsRefused) {
    struct Case {
        int codes;
        int result;
    };
    // Fifteen is the last count that fits, as a nibble holds 1 to 15 beside 0 for no action.
    for (const Case c : {Case{15, 1}, Case{16, 0}}) {
        SCOPED_TRACE(c.codes);
        // Distinct actions 30, 31, ...: the right side's needles from 99 down, then
        // the left side's from 39 down; the other needles knit nothing.
        Codes(0, 99, 0);
        for (int k = 0; k < c.codes; ++k) {
            const auto code = static_cast<uint8_t>(200 + k);
            // Each code gets an action number of its own, so no two needles can share a V-neck
            // code.
            Record(code, {1, static_cast<uint8_t>(30 + k), 0, 0, 1});
            // The first eight codes go to needles 99 to 92 and the rest to 39 downwards, so the
            // limit is reached by both sides together. For k = 14 the needle is 39 - 6 = 33, the
            // one checked for 0xFF below.
            const int needle = k < 8 ? 99 - k : 39 - (k - 8);
            Codes(needle, needle, code);
        }
        EXPECT_EQ(Call(kDat), c.result);
        if (c.result == 0) {
            ASSERT_EQ(Statuses(), std::vector<int32_t>{ZT_ST_TOO_MANY_CODES});
            EXPECT_EQ(recorder.sent.back().lParam, kSrcRow);
            EXPECT_EQ(Call(kCon), 0);
        } else {
            EXPECT_TRUE(Statuses().empty());
            EXPECT_EQ(Lines().at(0).pRow1[39 - 6], 0xFF);  // the fifteenth code
        }
    }
}

// The cases vary style, carrier side, carriage direction, record format and stitch code. Carrier
// side and direction are set separately, so some cases start the carriage away from its carriers.
TEST_F(VCllrTest, TwinsAgree) {
    struct Case {
        const char* name;
        uint8_t style;
        uint8_t side;  // of every carrier
        uint8_t direction;
        uint8_t macType;
        uint8_t camLock;
        uint8_t code;
    };
    const Case cases[] = {
        {"ordinary", 1, 0, 0, 0, 0, 1},
        {"ordinary, carriers right", 1, 1, 0, 0, 0, 2},
        {"ordinary drops", 1, 0, 1, 0, 0, 15},
        {"wide", 2, 0, 0, 0, 0, 1},
        {"wide, carriers right", 2, 1, 1, 0, 0, 3},
        {"wide drops", 2, 0, 0, 0, 0, 15},
        {"wide type 5", 2, 0, 0, 5, 0, 1},
        {"wide cam lock", 2, 1, 0, 0, 1, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        pattern.OptRow(0)[ZT_OPT::kStyle] = c.style;
        // The engine and pattern live through the whole loop, so every case sets all its inputs
        // again. All four carriers move together, since a mixed start would be refused.
        for (uint8_t carrier : {uint8_t{3}, uint8_t{4}, kLeftPartner, kRightPartner}) {
            StartSide(carrier, c.side);
        }
        startDirection = c.direction;
        engine.m_nMacType = c.macType;
        engine.m_nCamLock = c.camLock;
        Codes(0, 39, c.code);
        Codes(60, 99, c.code);
        ExpectTwinsAgree(kDat, kCon);
    }
}

}  // namespace vcllr_test
}  // namespace zt_test

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <map>
#include <vector>

#include "tests/ulmo/backend1/backend1_fixture.h"
#include "tests/ulmo/backend1/pass_twins.h"

namespace backend1_knot_test {

using zt_test::Backend1Fixture;
using zt_test::PlaceCarrier;
using zt_test::Records;
using zt_test::RecordLines;

constexpr int kWidth = 20;
constexpr uint8_t kCarrier = 2;
constexpr int16_t kRow = 1;
constexpr int kCarrierBytes = 70;  // carriers of the 182-byte record

// First byte of each colour group of the 182-byte record: the group a cam value
// lands in tells the knot action (front knit, front tuck, back knit, back tuck).
enum Group { kFrontKnit = 87, kFrontTuck = 118, kBackKnit = 40, kBackTuck = 9 };

class KnotTest : public Backend1Fixture {
protected:
    // Loops of the needles: 1 a front loop, 2 a back loop.
    void Loops(const std::map<int, uint8_t>& beds) {
        for (tagKNITINFO& loop : engine.m_pLoopOrigin) loop = tagKNITINFO{};
        for (const auto& [n, bed] : beds) {
            engine.m_pLoopOrigin[n].bFront = bed == 1;
            engine.m_pLoopOrigin[n].bBack = bed == 2;
        }
    }
    // A knot row from needle 0, padded to the bed.
    static std::vector<uint8_t> Row(std::map<int, uint8_t> codes) {
        std::vector<uint8_t> row(kWidth, 0);
        for (const auto& [n, code] : codes) row[n] = code;
        return row;
    }
    static std::map<int, uint8_t> Span(int first, int last, uint8_t code,
                                       std::map<int, uint8_t> more) {
        for (int n = first; n <= last; ++n) more.emplace(n, code);
        return more;
    }
    // The colour group of the record holding cam value 4; 0 when none does.
    static int GroupOfCam4(const uint8_t* rec) {
        for (int g : {kFrontKnit, kFrontTuck, kBackKnit, kBackTuck}) {
            for (int i = 0; i < 15 && rec[g + i] != 0; ++i) {
                if (rec[g + i] == 4) return g;
            }
        }
        return 0;
    }
    void ExpectCarrierMask(const tagLINEDATA& line) {
        for (int n = 0; n < kWidth; ++n) {
            EXPECT_EQ(line.pGauzeMask[n], line.pRow1[n] ? 1u << (kCarrier - 1) : 0u) << n;
        }
        EXPECT_EQ(line.bGauze, 1);
    }
};

// Mode 2, carriage at the left, loops at needles 5 and 6, carrier at needle 1.
TEST_F(KnotTest, ModeTwoAtTheLeft) {
    engine.m_nYarnKnotMode = 2;
    Loops({{5, 1}, {6, 1}});
    PlaceCarrier(engine, kCarrier, 1, 0);
    engine.YarnKnotDat(kRow, kCarrier);

    ASSERT_EQ(engine.m_pLineList.size(), 3u);
    EXPECT_EQ(engine.m_pLineList[0].pRow1, Row(Span(0, 5, 15, {{6, 4}})));
    EXPECT_EQ(engine.m_pLineList[1].pRow1, Row({{5, 4}, {6, 15}}));
    EXPECT_EQ(engine.m_pLineList[0].bDirection, 0);
    EXPECT_EQ(engine.m_pLineList[1].bDirection, 1);
    ExpectCarrierMask(engine.m_pLineList[0]);
    ExpectCarrierMask(engine.m_pLineList[1]);
    EXPECT_EQ(engine.m_nDatCount, 2);
    EXPECT_EQ(engine.m_nConCount, 2);
    EXPECT_EQ(engine.m_bDirection, 0);
    EXPECT_EQ(engine.m_Gauze.GetGauzePos(kCarrier), 7);
    EXPECT_EQ(engine.m_Gauze.GetYarnDrt(kCarrier), 0);

    zt_test::ResetWalk(engine);
    PlaceCarrier(engine, kCarrier, 1, 0);
    engine.YarnKnotCon(kRow, kCarrier);
    const auto records = Records(engine);
    ASSERT_EQ(records.size(), 2u);
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(RecordLines(engine, records[i]), (std::vector<int>{i + 1, i + 1}));
        EXPECT_EQ(records[i][kCarrierBytes], kCarrier);
    }
    EXPECT_EQ(GroupOfCam4(records[0]), kFrontKnit);  // knits on the second loop's bed
    EXPECT_EQ(GroupOfCam4(records[1]), kFrontTuck);  // tucks on the edge loop
    EXPECT_EQ(engine.m_Gauze.GetGauzePos(kCarrier), 7);
}

// The knot rows and the control twin's first action, by mode and carriage side, with a
// front loop at needle 5 and a back loop at needle 6.
TEST_F(KnotTest, RowsAndActionsByModeAndSide) {
    struct Case {
        uint8_t mode;
        uint8_t side;
        std::map<int, uint8_t> first, second;
        int firstGroup;
        int16_t endPos;
    };
    const std::vector<Case> cases = {
        {0, 0, Span(0, 4, 15, {{5, 4}, {6, 15}}), {{5, 15}, {6, 15}}, kFrontTuck, 7},
        {1, 0, Span(0, 4, 15, {{5, 4}, {6, 15}}), {{5, 15}, {6, 15}}, kFrontKnit, 7},
        {2, 0, Span(0, 5, 15, {{6, 4}}), {{5, 4}, {6, 15}}, kBackKnit, 7},
        {0, 1, Span(7, 11, 15, {{6, 4}, {5, 15}}), {{6, 15}, {5, 15}}, kBackTuck, 6},
        {1, 1, Span(7, 11, 15, {{6, 4}, {5, 15}}), {{6, 15}, {5, 15}}, kBackKnit, 6},
        {2, 1, Span(6, 11, 15, {{5, 4}}), {{6, 4}, {5, 15}}, kFrontKnit, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << int{c.mode} << " side " << int{c.side});
        engine.m_nYarnKnotMode = c.mode;
        const auto setup = [&] {
            Loops({{5, 1}, {6, 2}});
            engine.m_bDirection = c.side;
            PlaceCarrier(engine, kCarrier, c.side ? 12 : 1, c.side);
        };
        zt_test::ResetWalk(engine);
        setup();
        engine.YarnKnotDat(kRow, kCarrier);
        ASSERT_EQ(engine.m_pLineList.size(), 3u);
        EXPECT_EQ(engine.m_pLineList[0].pRow1, Row(c.first));
        EXPECT_EQ(engine.m_pLineList[1].pRow1, Row(c.second));
        EXPECT_EQ(engine.m_Gauze.GetGauzePos(kCarrier), c.endPos);

        zt_test::ExpectTwinsAgree(
            engine, setup, [&] { engine.YarnKnotDat(kRow, kCarrier); },
            [&] { engine.YarnKnotCon(kRow, kCarrier); });
        const auto records = Records(engine);
        ASSERT_EQ(records.size(), 2u);
        EXPECT_EQ(GroupOfCam4(records[0]), c.firstGroup);
    }
}

// A carrier on the other side makes one empty pass first; without loops no knot pass
// is made by either twin.
TEST_F(KnotTest, WrongSideAndNoLoops) {
    struct Case {
        const char* name;
        bool loops;
        uint8_t carrierSide;
        int dat, con;
    };
    for (const Case& c : {Case{"wrong side", true, 1, 2, 3}, Case{"no loops", false, 0, 0, 0},
                          Case{"no loops, wrong side", false, 1, 0, 1}}) {
        SCOPED_TRACE(c.name);
        const auto setup = [&] {
            Loops(c.loops ? std::map<int, uint8_t>{{5, 1}, {6, 1}} : std::map<int, uint8_t>{});
            PlaceCarrier(engine, kCarrier, 12, c.carrierSide);
        };
        zt_test::ExpectTwinsAgree(
            engine, setup, [&] { engine.YarnKnotDat(kRow, kCarrier); },
            [&] { engine.YarnKnotCon(kRow, kCarrier); });
        EXPECT_EQ(engine.m_nDatCount, c.dat);
        EXPECT_EQ(engine.m_nConCount, c.con);
        const auto records = Records(engine);
        if (c.carrierSide == 1) {
            ASSERT_FALSE(records.empty());
            EXPECT_EQ(RecordLines(engine, records[0]), (std::vector<int>{0, 0}));
        }
        if (!c.loops) {
            EXPECT_EQ(engine.m_Gauze.GetGauzePos(kCarrier), 12);
            EXPECT_EQ(engine.m_Gauze.GetYarnDrt(kCarrier), c.carrierSide);
        }
    }
}

// On two cam systems the row's direction rule (option byte 73) picks the system after
// each knot pass; both passes leave the carriage at the left.
TEST_F(KnotTest, DirectionRuleChoosesTheNextSystem) {
    engine.m_nMacType = 5;
    engine.m_nSysCams = 2;
    for (const auto& [rule, system] : {std::pair{11, 1}, {12, 2}, {1, 2}, {2, 1}, {0, 1}}) {
        SCOPED_TRACE(rule);
        const auto setup = [&, r = rule] {
            pattern.OptRow(kRow)[ZT_OPT::kSystemSelect] = static_cast<uint8_t>(r);
            Loops({{5, 1}, {6, 1}});
            PlaceCarrier(engine, kCarrier, 1, 0);
        };
        zt_test::ExpectTwinsAgree(
            engine, setup, [&] { engine.YarnKnotDat(kRow, kCarrier); },
            [&] { engine.YarnKnotCon(kRow, kCarrier); });
        EXPECT_EQ(engine.m_nCurSys, system);
        EXPECT_EQ(engine.m_bDirection, 0);
    }
}

TEST_F(KnotTest, NeedleRowPassClearsTheDropAndMultiLoopBits) {
    engine.m_nSysCams = 1;
    pattern.OptRow(kRow)[ZT_OPT::kSystemSelect] = 12;
    Loops({{5, 1}});
    PlaceCarrier(engine, kCarrier, 1, 0);
    engine.m_nAutoMacDrop = 3;
    engine.m_nCompileFlags = CCompile::kMultiLoopFlag | (1u << 5);
    engine.YarnKnotDat(kRow, kCarrier);
    EXPECT_EQ(engine.m_nAutoMacDrop, 1u);
    EXPECT_EQ(engine.m_nCompileFlags, 1u << 5);
    EXPECT_EQ(engine.m_nCurSys, 1);  // one system: the rule does not apply
    // A single edge loop: the second pass runs back over it alone.
    EXPECT_EQ(engine.m_pLineList[1].pRow1, Row({{5, 15}}));
    EXPECT_EQ(engine.m_Gauze.GetGauzePos(kCarrier), 6);
}

}  // namespace backend1_knot_test

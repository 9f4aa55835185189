/*
 * Checks how the engine brings carriers in to their sections and takes them out again. Both
 * operations come as twins: the Dat one builds machine rows in m_pLineList, the Con one builds
 * control records that name those rows by line number. A run moves the carriers and the carriage,
 * so the walk is reset and the carriers are placed again before the other twin works on the same
 * sections. Section needles are 0-based, while carrier positions are 1-based.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <vector>

#include "tests/ulmo/backend1/backend1_fixture.h"
#include "tests/ulmo/backend1/pass_twins.h"
#include "tests/ulmo/carrier_move_rows.h"

namespace backend1_gauze_io_test {

using zt_test::Backend1Fixture;
using zt_test::CarrierTurnRow;
using zt_test::CarrierWalkRow;
using zt_test::PlaceCarrier;
using zt_test::Records;
using zt_test::RecordLines;

constexpr int kWidth = 48;
constexpr int kCarrierBytes = 70;  // carriers of the 182-byte record

// Runs the four twins over one machine row that starts empty, with a carrier length of 3, on which
// the expected tuck spacing and the passes left out depend.
class GauzeIoTest : public Backend1Fixture {
protected:
    GauzeIoTest() : Backend1Fixture(kWidth, 4), machine(kWidth, 0) {
        engine.m_nGauzeLength = 3;
    }

    int InDat(const std::vector<tagSUOGU>& s) { return engine.TakeGauzeInDat(machine.data(), s); }
    int OutDat(const std::vector<tagSUOGU>& s) {
        return engine.TakeGauzeOutDat(machine.data(), s);
    }
    int InCon(const std::vector<tagSUOGU>& s) {
        return engine.TakeGauzeInCon(pattern.Opt(), ZT_OPT::kSize, pattern.Rows(), 1,
                                     machine.data(), s);
    }
    int OutCon(const std::vector<tagSUOGU>& s) {
        return engine.TakeGauzeOutCon(pattern.Opt(), ZT_OPT::kSize, pattern.Rows(), 1,
                                      machine.data(), s);
    }

    // Both needles are 0-based, so a carrier placed at position 10 starts its row at needle 9.
    static std::vector<uint8_t> Fill(int first, int last, int offset) {
        return CarrierWalkRow(kWidth, first, last, offset);
    }
    static std::vector<uint8_t> Turn(int needle) { return CarrierTurnRow(kWidth, needle); }

    // The carrier's bit at every needle that the stored row selects.
    void ExpectCarrierMask(const tagLINEDATA& line, uint8_t carrier) {
        // Carrier numbers start at 1, so carrier 3 owns bit 2 and shows as 4; needles without a
        // tuck must hold 0.
        for (int n = 0; n < kWidth; ++n) {
            EXPECT_EQ(line.pGauzeMask[n], line.pRow1[n] ? 1u << (carrier - 1) : 0u) << n;
        }
        EXPECT_EQ(line.bGauze, 1);
    }

    std::vector<uint8_t> machine;
};

// The result 0 tells an empty list from a run over sections, which gives 1. The direction is
// checked as well, since a pass would have turned the carriage.
TEST_F(GauzeIoTest, EmptySectionListDoesNothing) {
    EXPECT_EQ(InDat({}), 0);
    EXPECT_EQ(OutDat({}), 0);
    EXPECT_EQ(InCon({}), 0);
    EXPECT_EQ(OutCon({}), 0);
    EXPECT_EQ(engine.m_nDatCount, 0);
    EXPECT_EQ(engine.m_nConCount, 0);
    EXPECT_EQ(engine.m_bDirection, 0);
}

// Carrier 3 at needle 10 (1-based) brought to needle 40 (0-based 39), carrier length
// 3: tucks at every multiple of 4 from 9 to 39. It arrives reversed at needle 40; a
// turning pass follows when that side is not the side byte's.
TEST_F(GauzeIoTest, BringInTucksEveryCarrierLengthPlusOne) {
    struct Case {
        uint8_t side;
        tagSUOGU section;
        int rows;
    };
    // Side byte 0 aims at the section's start and 1 at its end, so 39 to 45 and 30 to 39 both give
    // needle 39. The carrier leaves from side 0 and arrives at side 1: side byte 0 needs a second
    // row to turn it back, while side byte 1 is already met after one.
    for (const Case& c : {Case{0, {3, 39, 45, 0}, 2}, Case{1, {3, 30, 39, 0}, 1}}) {
        SCOPED_TRACE(c.side);
        zt_test::ResetWalk(engine);
        engine.m_nTflwSide = c.side;
        PlaceCarrier(engine, 3, 10, 0);
        ASSERT_EQ(InDat({c.section}), 1);

        // The list ends in a head that is not filled yet, hence one entry more than the rows made.
        ASSERT_EQ(static_cast<int>(engine.m_pLineList.size()), c.rows + 1);
        EXPECT_EQ(engine.m_pLineList[0].pRow1, Fill(9, 39, 0));
        EXPECT_EQ(engine.m_pLineList[0].bDirection, 0);
        ExpectCarrierMask(engine.m_pLineList[0], 3);
        if (c.rows == 2) {
            EXPECT_EQ(engine.m_pLineList[1].pRow1, Turn(39));
            EXPECT_EQ(engine.m_pLineList[1].bDirection, 1);
            ExpectCarrierMask(engine.m_pLineList[1], 3);
        }
        // No pass runs empty here, so machine rows and control records are equal in number.
        EXPECT_EQ(engine.m_nDatCount, c.rows);
        EXPECT_EQ(engine.m_nConCount, c.rows);
        EXPECT_EQ(engine.m_Gauze.GetGauzePos(3), 40);
        EXPECT_EQ(engine.m_Gauze.GetYarnDrt(3), c.side);

        // The side byte is not set again, so the second twin relies on ResetWalk leaving it as it
        // is.
        zt_test::ResetWalk(engine);
        PlaceCarrier(engine, 3, 10, 0);
        engine.m_bSysGauze[0][1] = 7;  // left over: the records name carrier 3 alone
        ASSERT_EQ(InCon({c.section}), 1);
        const auto records = Records(engine);
        ASSERT_EQ(static_cast<int>(records.size()), c.rows);
        for (int i = 0; i < c.rows; ++i) {
            // Line numbers start at 1, and both entries of a record name the same machine row.
            EXPECT_EQ(RecordLines(engine, records[i]), (std::vector<int>{i + 1, i + 1}));
            EXPECT_EQ(records[i][kCarrierBytes], 3);
            EXPECT_EQ(records[i][kCarrierBytes + 1], 0);
        }
    }
}

// A carrier on the other side of the carriage waits for one empty pass, which names
// no machine row.
TEST_F(GauzeIoTest, FarSideCarrierWaitsForOneEmptyPass) {
    // The carriage starts in direction 0 but the carrier stands at side 1, so the first pass goes
    // by without it. The fill then runs in direction 1 and leaves the carrier at side 0, which the
    // last pass turns to the side byte's 1.
    engine.m_nTflwSide = 1;
    PlaceCarrier(engine, 3, 10, 1);
    ASSERT_EQ(InDat({{3, 30, 39, 0}}), 1);
    EXPECT_EQ(engine.m_nConCount, 3);  // empty pass, fill, turn
    EXPECT_EQ(engine.m_nDatCount, 2);
    EXPECT_EQ(engine.m_pLineList[0].pRow1, Fill(9, 39, 0));
    EXPECT_EQ(engine.m_pLineList[0].bDirection, 1);

    zt_test::ResetWalk(engine);
    PlaceCarrier(engine, 3, 10, 1);
    ASSERT_EQ(InCon({{3, 30, 39, 0}}), 1);
    const auto records = Records(engine);
    ASSERT_EQ(records.size(), 3u);
    EXPECT_EQ(RecordLines(engine, records[0]), (std::vector<int>{0, 0}));
    EXPECT_EQ(records[0][kCarrierBytes], 0);
    EXPECT_EQ(RecordLines(engine, records[1]), (std::vector<int>{1, 1}));
}

// A carrier at most the carrier length from its target makes no pass, in both twins.
TEST_F(GauzeIoTest, CarrierWithinTheLengthStays) {
    engine.m_nTflwSide = 1;
    // The target is position 40. From 38 and 37 nothing runs; from 36 the gap of 4 exceeds the
    // length of 3 and one pass follows. That pass ends at side 1, the side byte's, so no turn is
    // added.
    for (const auto& [distance, passes] : {std::pair{2, 0}, {3, 0}, {4, 1}}) {
        SCOPED_TRACE(distance);
        const auto setup = [&, d = distance] { PlaceCarrier(engine, 5, 40 - d, 0); };
        zt_test::ExpectTwinsAgree(
            engine, setup, [&] { EXPECT_EQ(InDat({{5, 30, 39, 0}}), 1); },
            [&] { EXPECT_EQ(InCon({{5, 30, 39, 0}}), 1); });
        EXPECT_EQ(engine.m_nConCount, passes);
        // Without a pass the recorded position stays where the carrier was placed, 38 for distance
        // 2.
        EXPECT_EQ(engine.m_Gauze.GetGauzePos(5), passes ? 40 : 40 - distance);
    }
}

// Take-out to the first section's start: carrier 2 faces the side byte's side and
// turns where it stands first; carrier 3 stands beyond the carriage and waits one
// empty pass; the tuck offset carries over from the first fill (+1).
TEST_F(GauzeIoTest, TakeOutToTheRowEdge) {
    // Both carriers go to needle 5. The passes alternate in direction: 0 turns carrier 2 at needle
    // 10, 1 takes it to needle 5, 0 runs empty, and 1 takes carrier 3 there from needle 30.
    const std::vector<tagSUOGU> sections{{2, 5, 10, 0}, {3, 20, 30, 0}};
    PlaceCarrier(engine, 2, 11, 0);
    PlaceCarrier(engine, 3, 31, 1);
    ASSERT_EQ(OutDat(sections), 1);

    ASSERT_EQ(engine.m_pLineList.size(), 4u);
    EXPECT_EQ(engine.m_pLineList[0].pRow1, Turn(10));
    EXPECT_EQ(engine.m_pLineList[1].pRow1, Fill(5, 10, 0));
    EXPECT_EQ(engine.m_pLineList[2].pRow1, Fill(5, 30, 1));
    EXPECT_EQ(engine.m_pLineList[2].bDirection, 1);
    ExpectCarrierMask(engine.m_pLineList[1], 2);
    ExpectCarrierMask(engine.m_pLineList[2], 3);
    EXPECT_EQ(engine.m_nDatCount, 3);
    // The empty pass makes a record but no machine row, so the counts are four and three. After an
    // even number of passes the carriage is back in direction 0.
    EXPECT_EQ(engine.m_nConCount, 4);
    EXPECT_EQ(engine.m_bDirection, 0);
    for (uint8_t c : {2, 3}) {
        // Position 6 is needle 5 counted from 1.
        EXPECT_EQ(engine.m_Gauze.GetGauzePos(c), 6) << int{c};
        EXPECT_EQ(engine.m_Gauze.GetYarnDrt(c), 0) << int{c};
    }

    zt_test::ResetWalk(engine);
    PlaceCarrier(engine, 2, 11, 0);
    PlaceCarrier(engine, 3, 31, 1);
    ASSERT_EQ(OutCon(sections), 1);
    const auto records = Records(engine);
    ASSERT_EQ(records.size(), 4u);
    const int lines[4] = {1, 2, 0, 3};
    const uint8_t carriers[4] = {2, 2, 0, 3};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(RecordLines(engine, records[i]), (std::vector<int>{lines[i], lines[i]}));
        EXPECT_EQ(records[i][kCarrierBytes], carriers[i]);
    }
}

// Compares the twins with one another instead of with written-out rows, so a new scenario needs
// just its sections and carrier places.
TEST_F(GauzeIoTest, TwinsAgree) {
    struct Scenario {
        const char* name;
        bool in;
        uint8_t side;
        std::vector<tagSUOGU> sections;
        std::function<void()> place;
        // A scenario that stops after its place function runs on machine type 0 with one system,
        // starting at system 1.
        uint8_t macType = 0, systems = 1, startSystem = 1;
    };
    // Numbers 0 and 20 in the third scenario name no carrier and nothing is placed for them, yet
    // both twins must still return 1 and agree.
    const std::vector<Scenario> scenarios = {
        {"bring-in from the right", true, 0, {{3, 2, 8, 0}, {4, 20, 30, 0}},
         [&] {
             PlaceCarrier(engine, 3, 47, 1);
             PlaceCarrier(engine, 4, 45, 0);
         }},
        {"bring-in to section ends", true, 1, {{3, 2, 8, 0}, {4, 20, 30, 0}},
         [&] {
             PlaceCarrier(engine, 3, 1, 0);
             PlaceCarrier(engine, 4, 2, 1);
         }},
        {"carriers that are no carriers", true, 0, {{0, 2, 8, 0}, {20, 20, 30, 0}},
         [&] {}},
        {"take-out to the row end", false, 1, {{2, 5, 10, 0}, {3, 20, 30, 0}},
         [&] {
             PlaceCarrier(engine, 2, 6, 0);
             PlaceCarrier(engine, 3, 21, 1);
         }},
        {"two systems from system 2", true, 0, {{3, 2, 8, 0}, {4, 20, 30, 0}},
         [&] {
             PlaceCarrier(engine, 3, 47, 0);
             PlaceCarrier(engine, 4, 45, 1);
         },
         5, 2, 2},
    };
    for (const Scenario& s : scenarios) {
        SCOPED_TRACE(s.name);
        engine.m_nMacType = s.macType;
        engine.m_nSysCams = s.systems;
        // Passed as a function so that the helper can restore the start state between the twins,
        // as a run changes the carrier places.
        const auto setup = [&] {
            engine.m_nCurSys = s.startSystem;
            engine.m_nTflwSide = s.side;
            s.place();
        };
        const auto dat = [&] { EXPECT_EQ(s.in ? InDat(s.sections) : OutDat(s.sections), 1); };
        const auto con = [&] { EXPECT_EQ(s.in ? InCon(s.sections) : OutCon(s.sections), 1); };
        zt_test::ExpectTwinsAgree(engine, setup, dat, con);
    }
}

}  // namespace backend1_gauze_io_test

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <vector>

#include "tests/ulmo/backend1/backend1_fixture.h"
#include "tests/ulmo/backend1/pass_twins.h"

namespace backend1_link_test {

using zt_test::Backend1Fixture;
using zt_test::Records;

constexpr int kWidth = 20;
constexpr uint8_t kFrontKnit = 1;  // code knitting on the front bed
constexpr uint8_t kBackKnit = 2;   // code knitting on the back bed

// Bytes of the 182-byte record: colours of the back bed's transfers to the back bed
// (action 16) and to the front bed (action 17).
constexpr int kToBackColours = 9;
constexpr int kToFrontColours = 40;

class LinkTest : public Backend1Fixture {
protected:
    LinkTest() : bed(kWidth, 0), cur(kWidth, 0), next(kWidth, 0), machine(kWidth, 0) {
        rdf_ = CCPL::m_bRDF;
        CCPL::m_bRDF = 0;
    }
    ~LinkTest() override { CCPL::m_bRDF = rdf_; }

    // The loops of the row just compiled from needle 0 (1 front, 2 back, 3 both), with
    // matching loop records, and the codes of the next row.
    void Rows(const std::vector<uint8_t>& beds, const std::vector<uint8_t>& codes) {
        std::fill(bed.begin(), bed.end(), 0);
        std::fill(next.begin(), next.end(), 0);
        std::copy(beds.begin(), beds.end(), bed.begin());
        std::copy(codes.begin(), codes.end(), next.begin());
        for (int n = 0; n < kWidth; ++n) {
            engine.m_pLoopOrigin[n] = tagKNITINFO{};
            engine.m_pLoopOrigin[n].bFront = bed[n] & 1;
            engine.m_pLoopOrigin[n].bBack = (bed[n] & 2) ? 1 : 0;
        }
    }

    int Dat(int row = 1) {
        std::fill(machine.begin(), machine.end(), 0);
        return engine.ProcessLinkWithNxtLineDat(pattern.Opt(), ZT_OPT::kSize, pattern.Rows(),
                                                row, cur.data(), next.data(), bed.data(),
                                                machine.data());
    }
    int Con(int row = 1) {
        std::fill(machine.begin(), machine.end(), 0);
        return engine.ProcessLinkWithNxtLineCon(pattern.Opt(), ZT_OPT::kSize, pattern.Rows(),
                                                row, cur.data(), next.data(), bed.data(),
                                                machine.data());
    }

    // The first stored machine row, padded to the bed.
    static std::vector<uint8_t> Expected(std::vector<uint8_t> head) {
        head.resize(kWidth, 0);
        return head;
    }

    std::vector<uint8_t> bed, cur, next, machine;
    // Five passes' worth of grouped transfers in both directions (groups of one, RDF).
    const std::vector<uint8_t> kGroupedBeds{1, 2, 2, 1, 1, 2, 2};
    const std::vector<uint8_t> kGroupedCodes{2, 1, 1, 2, 2, 1, 1};

private:
    uint8_t rdf_ = 0;
};

TEST_F(LinkTest, NextRowOnTheSameBedsMakesNothing) {
    Rows({1, 2, 0, 1, 2}, {kFrontKnit, kBackKnit, kBackKnit, 0, 0});
    EXPECT_EQ(Dat(), 1);
    EXPECT_EQ(Con(), 1);
    EXPECT_EQ(engine.m_nDatCount, 0);
    EXPECT_EQ(engine.m_nConCount, 0);
    EXPECT_EQ(engine.m_bDirection, 0);
    EXPECT_TRUE(engine.m_pLineList.empty());
    EXPECT_EQ(engine.m_pConList.Head(), nullptr);
    EXPECT_EQ(engine.m_pLoopOrigin[0].bFront, 1);
    EXPECT_EQ(engine.m_pLoopOrigin[1].bBack, 1);
}

// A front loop under a back stitch goes to the back bed in one pass; the back loop's
// origin is the needle and row of the link unless a back loop was already held.
TEST_F(LinkTest, OneNeedleFrontToBack) {
    struct Case {
        uint8_t bed;
        uint16_t heldNeedle, heldRow;
        uint16_t wantNeedle, wantRow;
    };
    for (const Case& c : {Case{1, 0, 0, 4, 3}, Case{3, 9, 7, 9, 7}}) {
        SCOPED_TRACE(c.bed);
        zt_test::ResetWalk(engine);
        Rows({0, 0, 0, c.bed}, {0, 0, 0, kBackKnit});
        engine.m_pLoopOrigin[3].wBackNeedle = c.heldNeedle;
        engine.m_pLoopOrigin[3].wBackRow = c.heldRow;

        ASSERT_EQ(Dat(2), 1);
        ASSERT_EQ(engine.m_pLineList.size(), 2u);
        EXPECT_EQ(engine.m_pLineList[0].pRow1, Expected({0, 0, 0, 4}));
        EXPECT_EQ(engine.m_nDatCount, 1);
        EXPECT_EQ(engine.m_nConCount, 1);
        EXPECT_EQ(engine.m_bDirection, 1);
        const tagKNITINFO& loop = engine.m_pLoopOrigin[3];
        EXPECT_EQ(loop.bFront, 0);
        EXPECT_EQ(loop.bBack, 1);
        EXPECT_EQ(loop.wBackNeedle, c.wantNeedle);
        EXPECT_EQ(loop.wBackRow, c.wantRow);
    }

    zt_test::ResetWalk(engine);
    Rows({0, 0, 0, 1}, {0, 0, 0, kBackKnit});
    ASSERT_EQ(Con(2), 1);
    const auto records = Records(engine);
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(zt::GetU16LE(records[0]), 1);        // back bed: machine row 1
    EXPECT_EQ(zt::GetU16LE(records[0] + 148), 1);  // front bed: machine row 1
    EXPECT_EQ(records[0][kToBackColours], 4);
    EXPECT_EQ(records[0][kToBackColours + 1], 0);
    EXPECT_EQ(engine.m_nDatCount, 1);
    EXPECT_EQ(engine.m_nConCount, 1);
    EXPECT_EQ(engine.m_bDirection, 1);
}

TEST_F(LinkTest, BothDirectionsShareOnePass) {
    Rows({0, 0, 1, 0, 0, 2}, {0, 0, kBackKnit, 0, 0, kFrontKnit});
    ASSERT_EQ(Dat(), 1);
    EXPECT_EQ(engine.m_pLineList[0].pRow1, Expected({0, 0, 4, 0, 0, 5}));
    EXPECT_EQ(engine.m_nConCount, 1);
    EXPECT_EQ(engine.m_pLoopOrigin[2].bBack, 1);
    EXPECT_EQ(engine.m_pLoopOrigin[2].bFront, 0);
    EXPECT_EQ(engine.m_pLoopOrigin[5].bFront, 1);
    EXPECT_EQ(engine.m_pLoopOrigin[5].bBack, 0);
    EXPECT_EQ(engine.m_pLoopOrigin[5].wFrontNeedle, 6);
}

// Groups of one with RDF: each pass takes one direction; the kinds still waiting in
// the direction that moved advance by 2. The fifth pass is never made: needle 5,
// advanced to the fake kind 9, keeps its back loop.
TEST_F(LinkTest, WaitingKindsAdvanceAndFourPassesAtMost) {
    CCPL::m_bRDF = 1;
    engine.m_nTranMode = 1;
    Rows(kGroupedBeds, kGroupedCodes);
    ASSERT_EQ(Dat(), 1);
    EXPECT_EQ(engine.m_pLineList[0].pRow1, Expected({4, 7, 5, 4, 6, 0, 5}));
    EXPECT_EQ(engine.m_nDatCount, 1);
    EXPECT_EQ(engine.m_nConCount, 4);
    EXPECT_EQ(engine.m_bDirection, 0);
    EXPECT_EQ(engine.m_pLoopOrigin[5].bBack, 1);
    EXPECT_EQ(engine.m_pLoopOrigin[5].bFront, 0);
    EXPECT_EQ(engine.m_pLoopOrigin[1].bFront, 1);  // kind 7: a real transfer
    EXPECT_EQ(engine.m_pLoopOrigin[4].bBack, 1);   // kind 6: a real transfer

    zt_test::ResetWalk(engine);
    Rows(kGroupedBeds, kGroupedCodes);
    ASSERT_EQ(Con(), 1);
    const auto records = Records(engine);
    ASSERT_EQ(records.size(), 4u);
    // Each pass selects its own kind from the one machine row.
    const int colourByte[4] = {kToFrontColours, kToBackColours, kToFrontColours,
                               kToBackColours};
    const uint8_t kind[4] = {5, 4, 7, 6};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(zt::GetU16LE(records[i] + 148), 1);
        EXPECT_EQ(records[i][colourByte[i]], kind[i]);
        EXPECT_EQ(records[i][colourByte[i] + 1], 0);
    }
}

// Fake kinds reach the machine row and the cam bookkeeping but move no loop: only the
// loop on the bed they leave is cleared.
TEST_F(LinkTest, FakeKindsClearOnlyTheLoopTheyLeave) {
    std::vector<uint8_t> preset(kWidth, 0);
    preset[2] = 8;
    preset[5] = 9;
    preset[8] = 4;
    engine.m_pLinkTran = preset.data();
    Rows({0, 0, 1, 0, 0, 2, 0, 0, 1}, {});
    ASSERT_EQ(Dat(), 1);
    EXPECT_EQ(engine.m_pLineList[0].pRow1, Expected({0, 0, 8, 0, 0, 9, 0, 0, 4}));
    for (int n : {2, 5}) {
        EXPECT_EQ(engine.m_pLoopOrigin[n].bFront, 0) << n;
        EXPECT_EQ(engine.m_pLoopOrigin[n].bBack, 0) << n;
    }
    EXPECT_EQ(engine.m_pLoopOrigin[8].bBack, 1);

    zt_test::ResetWalk(engine);
    Rows({0, 0, 1, 0, 0, 2, 0, 0, 1}, {});
    ASSERT_EQ(Con(), 1);
    const auto records = Records(engine);
    ASSERT_EQ(records.size(), 1u);
    // The fake 8 is left out of the transfer colours; the real 4 is there.
    EXPECT_EQ(records[0][kToBackColours], 4);
    EXPECT_EQ(records[0][kToBackColours + 1], 0);
    engine.m_pLinkTran = nullptr;
}

TEST_F(LinkTest, TwinsAgree) {
    struct Scenario {
        const char* name;
        uint8_t macType, systems, startSystem;
        std::function<void()> setup;
    };
    const std::vector<Scenario> scenarios = {
        {"one needle", 0, 1, 1, [&] { Rows({0, 1}, {0, kBackKnit}); }},
        {"both directions", 0, 1, 1,
         [&] { Rows({1, 2, 1}, {kBackKnit, kFrontKnit, kBackKnit}); }},
        {"four passes", 0, 1, 1,
         [&] {
             CCPL::m_bRDF = 1;
             engine.m_nTranMode = 1;
             Rows(kGroupedBeds, kGroupedCodes);
         }},
        {"two systems from system 2", 5, 2, 2,
         [&] {
             engine.m_nTranMode = 1;
             Rows({1, 1, 1, 2}, {kBackKnit, kBackKnit, kBackKnit, kFrontKnit});
         }},
    };
    for (const Scenario& s : scenarios) {
        SCOPED_TRACE(s.name);
        engine.m_nMacType = s.macType;
        engine.m_nSysCams = s.systems;
        const auto setup = [&] {
            CCPL::m_bRDF = 0;
            engine.m_nTranMode = 0;
            engine.m_nCurSys = s.startSystem;
            s.setup();
        };
        zt_test::ExpectTwinsAgree(
            engine, setup, [&] { EXPECT_EQ(Dat(), 1); }, [&] { EXPECT_EQ(Con(), 1); });
        EXPECT_GT(engine.m_nConCount, 0);
    }
}

}  // namespace backend1_link_test

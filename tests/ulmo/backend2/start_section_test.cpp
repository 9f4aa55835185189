// Back end 2's run state: the start-section carriers and the walk-state reset.

#include <gtest/gtest.h>

#include "tests/ulmo/model/test_pattern.h"
#include "ulmo/backend2/ccompile2.h"
#include "ulmo/model/zt_opt.h"

namespace zt_test {
namespace {

class Backend2StartSection : public ::testing::Test {
protected:
    Backend2StartSection() : pattern(10, 4) {
        engine.m_nWidth = 10;
        engine.m_nHeight = 3;
        for (int r = 0; r < 4; ++r) {
            pattern.SetRow(0, r, std::vector<uint8_t>(10, 1));
            pattern.OptRow(r)[ZT_OPT::kGauze1] = static_cast<uint8_t>(r + 1);
        }
    }
    int Plan() { return engine.PlanStartSection(pattern.Planes(), pattern.Opt(), 10, ZT_OPT::kSize); }

    TestPattern pattern;
    CCompile2 engine;
};

TEST_F(Backend2StartSection, WithoutAMarkEveryCarrierBelongsToTheStart) {
    EXPECT_EQ(Plan(), 0);
    EXPECT_EQ(engine.m_nStartGauze, 0xFFFF);
}

TEST_F(Backend2StartSection, AMarkLimitsTheStartToTheCarriersOfTheRowsUpToIt) {
    pattern.OptRow(1)[ZT_OPT::kEndMark] = 4;
    EXPECT_EQ(Plan(), 2);
    EXPECT_EQ(engine.m_nStartGauze, 0x0003);  // carriers 1 and 2 of rows 1 and 2
    pattern.OptRow(1)[ZT_OPT::kEndMark] = 0;
    EXPECT_EQ(Plan(), 0);  // a second plan starts again from all sixteen
    EXPECT_EQ(engine.m_nStartGauze, 0xFFFF);
}

TEST_F(Backend2StartSection, AMarkPastTheHeightIsNoMark) {
    pattern.OptRow(3)[ZT_OPT::kEndMark] = 4;
    EXPECT_EQ(Plan(), 0);
}

TEST_F(Backend2StartSection, TheWalkResetClearsBackEnd2sState) {
    engine.m_nRows = 4;
    engine.m_nYinta3Gauze = 5;
    engine.m_nAuxLineCount = 7;
    engine.m_nFirstKnitRow = 2;
    engine.m_bTranAfterRock = 1;
    engine.m_nCurSys = 2;
    engine.ResetWalkState(pattern.Opt(), ZT_OPT::kSize, 4);
    EXPECT_EQ(engine.m_nYinta3Gauze, -1);
    EXPECT_EQ(engine.m_nAuxLineCount, 0);
    EXPECT_EQ(engine.m_nFirstKnitRow, 0);
    EXPECT_EQ(engine.m_bTranAfterRock, 0);
    EXPECT_EQ(engine.m_nCurSys, 1);
}

}  // namespace
}  // namespace zt_test

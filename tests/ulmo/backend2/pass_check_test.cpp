// The pass check of back end 2: which needle steps go into the sweep being built.

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <vector>

#include "platform/win/messages.h"
#include "tests/support/act_step_tables.h"
#include "tests/ulmo/model/test_pattern.h"
#include "ulmo/backend2/ccompile2.h"
#include "ulmo/model/status_codes.h"
#include "ulmo/model/zt_opt.h"
#include "ulmo/quor/compile_session.h"

namespace zt_test {
namespace pass_check_test {

constexpr uint8_t kWidth = 8;
constexpr uint8_t kCode = 60;   // the code under test, its record set by each case
constexpr uint8_t kOther = 61;  // a second code for the cases that need one
constexpr uint8_t kRackA = 'A';

class Backend2PassCheck : public ::testing::Test {
protected:
    Backend2PassCheck() : scope_(StandardActStep()), pattern(kWidth, 2) {
        engine.m_nWidth = kWidth;
        engine.m_nHeight = 2;
        engine.m_nSysCams = 2;
        engine.m_nRows = 2;
        engine.m_pLoopCount.assign(kWidth, tagKNITINFO{});
        ulmo::SetOptSrcLine(pattern.OptRow(0), 7);
        codes.fill(0);
        steps.fill(1);
    }

    static void Record(uint8_t code, std::array<uint8_t, 5> bytes) {
        std::memcpy(CCPL::m_bActStep[code], bytes.data(), 5);
    }

    int Ask(int n, const uint8_t* mask = nullptr) {
        return engine.IsRightAct(codes.data(), steps.data(), n, done, acts, 0, 0, kWidth,
                                 pattern.Opt(), ZT_OPT::kSize, mask);
    }

    ScopedActStep scope_;
    TestPattern pattern;
    CCompile2 engine;
    zt::MessageRecorder recorder;
    CCompileSession session_{&recorder};
    std::array<uint8_t, kWidth> codes{};
    std::array<uint8_t, kWidth> steps{};
    std::vector<tagACT> acts;
    int done = 0;
};

TEST_F(Backend2PassCheck, ANeedleWithoutActionWaitsExceptInShoeMode) {
    Record(kCode, {0, 0, 1, 0, 0});
    codes[0] = kCode;
    EXPECT_EQ(Ask(0), 0);
    EXPECT_EQ(steps[0], 1);
    const uint8_t shoe = CCPL::m_bShoe;
    CCPL::m_bShoe = 1;
    EXPECT_EQ(Ask(0), 0);
    CCPL::m_bShoe = shoe;
    EXPECT_EQ(steps[0], 2);
}

TEST_F(Backend2PassCheck, SweepKindsAdmitTheirActionsOnly) {
    struct Case {
        uint8_t action, tranFirst, knitPass;
        int answer;
    };
    for (const Case& c : std::vector<Case>{{24, 0, 1, 0},  // fake transfers never knit
                                           {33, 0, 1, 0},
                                           {1, 1, 0, 0},   // a transfer-first sweep...
                                           {16, 1, 0, 1},  // ...takes transfers 16 and 17
                                           {1, 0, 1, 1}}) {
        Record(kCode, {0, c.action, 0, 0, 0});
        codes[0] = kCode;
        steps[0] = 1;
        acts.clear();
        engine.m_bTranFirst = c.tranFirst;
        engine.m_bKnitPass = c.knitPass;
        EXPECT_EQ(Ask(0), c.answer) << int(c.action);
    }
}

TEST_F(Backend2PassCheck, AMaskedNeedleWaits) {
    codes[0] = 1;
    const std::array<uint8_t, kWidth> mask{};
    EXPECT_EQ(Ask(0, mask.data()), 0);
    EXPECT_TRUE(acts.empty());
}

TEST_F(Backend2PassCheck, CancelledKnittingLeavesTheLoopAndMovesOn) {
    Record(kCode, {0, 2, 16, 0, 0});
    codes[3] = kCode;
    engine.m_nRowKnitOpt = 1;
    EXPECT_EQ(Ask(3), 0);
    EXPECT_EQ(steps[3], 2);
    EXPECT_EQ(engine.m_pLoopCount[3].bFront, 0);
    EXPECT_EQ(engine.m_pLoopCount[3].bBack, 1);
}

TEST_F(Backend2PassCheck, AnEmptyStepIsConsumedWithoutOutput) {
    Record(kCode, {0, ulmo::ACT_EMPTY, 1, 0, 0});
    codes[0] = kCode;
    EXPECT_EQ(Ask(0), 0);
    EXPECT_EQ(steps[0], 2);
    EXPECT_TRUE(acts.empty());
}

TEST_F(Backend2PassCheck, OnlyTheFirstAcceptedActionIsRecorded) {
    codes[0] = codes[1] = 1;
    EXPECT_EQ(Ask(0), 1);
    EXPECT_EQ(Ask(1), 1);
    ASSERT_EQ(acts.size(), 1u);
    EXPECT_EQ(acts[0].nNeedle, 0);
}

TEST_F(Backend2PassCheck, ATransferAfterARackingClosesTheRowFirst) {
    Record(kCode, {0, kRackA, 16, 0, 0});
    codes[0] = kCode;
    steps[0] = 2;
    engine.m_bTranFirst = 1;
    EXPECT_EQ(Ask(0), 0);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(engine.m_bTranAfterRock, 1);
    done = 0;
    EXPECT_EQ(Ask(0), 1);  // in the new machine row it goes
    EXPECT_EQ(done, 0);
    EXPECT_EQ(engine.m_bTranAfterRock, 1);  // kept until an ordinary action passes
}

TEST_F(Backend2PassCheck, ATransferAtStepThreeWaitsForARackingThere) {
    Record(kCode, {0, 1, 1, 16, 0});
    Record(kOther, {0, 1, 1, kRackA, 0});
    codes[0] = kCode;
    codes[1] = kOther;
    steps[0] = steps[1] = 3;
    EXPECT_EQ(Ask(0), 0);
    EXPECT_EQ(done, 0);
    steps[1] = 4;
    EXPECT_EQ(Ask(0), 1);
}

TEST_F(Backend2PassCheck, AnInvalidCableStopsWithItsRowAndNeedle) {
    codes[5] = 18;  // a cable code without its partner
    EXPECT_EQ(Ask(5), -2);
    ASSERT_EQ(recorder.sent.size(), 1u);
    EXPECT_EQ(static_cast<int32_t>(recorder.sent[0].wParam), ZT_ST_CABLE_ERROR);
    EXPECT_EQ(static_cast<int32_t>(recorder.sent[0].lParam), ulmo::StatusRowCol(7, 6));
}

TEST_F(Backend2PassCheck, TheRowsRackingIsSignedByItsDirection) {
    pattern.OptRow(0)[ZT_OPT::kRockNum] = 3;
    EXPECT_EQ(engine.RowRock(pattern.Opt(), ZT_OPT::kSize, 0), 3);
    pattern.OptRow(0)[ZT_OPT::kRockDrt] = 1;
    EXPECT_EQ(engine.RowRock(pattern.Opt(), ZT_OPT::kSize, 0), -3);
    EXPECT_EQ(engine.RowRock(pattern.Opt(), ZT_OPT::kSize, 5), 0);  // past the rows
}

}  // namespace pass_check_test
}  // namespace zt_test

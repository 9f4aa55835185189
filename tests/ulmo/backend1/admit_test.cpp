// Pass admission of back end 1: may a needle's current action join the pass.

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "tests/ulmo/backend1/backend1_fixture.h"

namespace zt_test {
namespace admit_test {

constexpr int kWidth = 20;
constexpr uint8_t kFrontKnit = 1;      // step 1: knit front
constexpr uint8_t kKnitThenTran = 20;  // step 1: knit front, step 2: transfer to the back
constexpr uint8_t kTranBack = 100;     // step 1: transfer to the back
constexpr uint8_t kCable = 18;         // a cable code

class PassAdmissionTest : public Backend1Fixture {
protected:
    PassAdmissionTest() : Backend1Fixture(kWidth, 4), codes(kWidth, 0), steps(kWidth, 1) {}

    int Admit(int n) {
        return engine.IsRightAct(codes.data(), steps.data(), n, special, acts, 0,
                                 static_cast<int16_t>(CCompile::GetWidth(codes.data(), kWidth)));
    }

    std::vector<uint8_t> codes;
    std::vector<uint8_t> steps;
    std::vector<tagACT> acts;
    int special = 0;
};

TEST_F(PassAdmissionTest, DoneNeedleIsLeftAlone) {
    codes[3] = kFrontKnit;
    steps[3] = 4;
    EXPECT_EQ(Admit(3), 0);
    EXPECT_EQ(steps[3], 4);
    EXPECT_TRUE(acts.empty());
}

TEST_F(PassAdmissionTest, PlainKnitJoinsAndIsTheFirstAcceptedAction) {
    codes[3] = kFrontKnit;
    codes[4] = kFrontKnit;
    engine.m_bKnitPass = 1;
    EXPECT_EQ(Admit(3), 1);
    EXPECT_EQ(Admit(4), 1);
    ASSERT_EQ(acts.size(), 1u);
    EXPECT_EQ(acts[0].nNeedle, 3);
    EXPECT_EQ(acts[0].bAct, kFrontKnit);
    EXPECT_EQ(special, 0);
    EXPECT_EQ(steps[3], 1);  // placing the needle advances it, not the test
}

// A skipped step advances the needle and records the loop it would have left.
struct SkipCase {
    uint8_t step1;   // the skipped action
    uint8_t cancel;  // cancel-knit byte of the row
    uint8_t front;
    uint8_t back;
};

class PassAdmissionSkipTest : public PassAdmissionTest,
                              public ::testing::WithParamInterface<SkipCase> {};

TEST_P(PassAdmissionSkipTest, SkippedStepLeavesItsLoop) {
    const SkipCase c = GetParam();
    Record(201, {0, c.step1, 16, 0, 0});
    codes[5] = 201;
    engine.m_nRowKnitOpt = c.cancel;
    engine.m_pLoopCount[5].bFront = 9;  // untouched unless the action says
    engine.m_pLoopCount[5].bBack = 9;
    EXPECT_EQ(Admit(5), 0);
    EXPECT_EQ(steps[5], 2);
    EXPECT_EQ(engine.m_pLoopCount[5].bFront, c.front);
    EXPECT_EQ(engine.m_pLoopCount[5].bBack, c.back);
    EXPECT_TRUE(acts.empty());
}

INSTANTIATE_TEST_SUITE_P(Loops, PassAdmissionSkipTest,
                         ::testing::Values(SkipCase{255, 0, 9, 9},  // -1: skipped, no loop
                                           SkipCase{1, 1, 1, 0},    // front knit
                                           SkipCase{22, 1, 0, 1},   // back thick knit
                                           SkipCase{44, 1, 1, 1},   // both beds
                                           SkipCase{8, 1, 9, 9}));  // knit without loop record

TEST_F(PassAdmissionTest, KnitStepIsTakenWithoutCancelKnit) {
    codes[5] = kKnitThenTran;
    engine.m_bKnitPass = 1;
    EXPECT_EQ(Admit(5), 1);
    EXPECT_EQ(steps[5], 1);
}

TEST_F(PassAdmissionTest, TransferWaitsForATransferPass) {
    codes[2] = kFrontKnit;
    codes[6] = kTranBack;
    engine.m_bKnitPass = 1;
    EXPECT_EQ(Admit(6), 0);
    EXPECT_TRUE(acts.empty());

    engine.m_bKnitPass = 0;
    engine.m_bTranFirst = 1;
    EXPECT_EQ(Admit(6), 1);
    ASSERT_EQ(acts.size(), 1u);
    EXPECT_EQ(acts[0].bAct, 16);
    // A pass that starts with transfers takes nothing else.
    EXPECT_EQ(Admit(2), 0);
}

TEST_F(PassAdmissionTest, BrokenCableGivesTheNeedleInTheHighHalf) {
    codes[10] = kCable;
    EXPECT_EQ(Admit(10), 11 << 16);
    EXPECT_EQ(steps[10], 1);
}

// The first racking needle: it opens the pass when the pass is empty on cam system
// 1; otherwise the sweep must restart.
struct RockCase {
    bool passHoldsAction;
    uint8_t system;
    int result;
};

class PassAdmissionRockTest : public PassAdmissionTest,
                              public ::testing::WithParamInterface<RockCase> {};

TEST_P(PassAdmissionRockTest, RackingStartsThePass) {
    const RockCase c = GetParam();
    Record(202, {1, 'b', 0, 0, 2});
    codes[4] = 202;
    codes[5] = 202;
    engine.m_nCurSys = c.system;
    if (c.passHoldsAction) acts.push_back(tagACT{4, 'b'});
    EXPECT_EQ(Admit(5), c.result);
    EXPECT_EQ(engine.m_bRockPending, 1);
    // Only a needle that opens the pass becomes its first accepted action.
    EXPECT_EQ(acts.size(), c.passHoldsAction || c.result == 1 ? 1u : 0u);
    EXPECT_EQ(special, 0);
}

INSTANTIATE_TEST_SUITE_P(Starts, PassAdmissionRockTest,
                         ::testing::Values(RockCase{true, 1, -1}, RockCase{false, 2, -1},
                                           RockCase{false, 1, 1}));

TEST_F(PassAdmissionTest, PendingRackingHoldsBackOtherActions) {
    Record(202, {1, 'b', 0, 0, 2});
    codes[3] = kFrontKnit;
    codes[5] = 202;
    engine.m_bRockPending = 1;
    EXPECT_EQ(Admit(3), 0);
    EXPECT_EQ(Admit(5), 1);
    EXPECT_EQ(engine.m_bRockPending, 1);
}

// With every cam code of the row taken, a racking that needs a new one and differs
// from the pass's closes the pass before the needle.
struct FullCase {
    uint8_t lastCam;
    bool codeKnown;
    int special;
};

class PassAdmissionFullTest : public PassAdmissionTest,
                              public ::testing::WithParamInterface<FullCase> {};

TEST_P(PassAdmissionFullTest, PassIsFullWithoutAFreeCamCode) {
    const FullCase c = GetParam();
    Record(202, {1, 'b', 0, 0, 2});
    Record(203, {0, 24, 0, 0, 0});
    codes[2] = 203;
    codes[5] = 202;
    engine.m_bRockPending = 1;
    acts.push_back(tagACT{2, 24});
    engine.m_Cam.AddCodeInfo(
        tagCODEINFO{c.codeKnown ? 4 : 2, c.codeKnown ? uint8_t{202} : uint8_t{203}, c.lastCam});
    EXPECT_EQ(Admit(5), 1);
    EXPECT_EQ(special, c.special);
}

INSTANTIATE_TEST_SUITE_P(Codes, PassAdmissionFullTest,
                         ::testing::Values(FullCase{12, false, 1},   // last code used
                                           FullCase{11, false, 0},   // one code left
                                           FullCase{12, true, 0}));  // shares a code

}  // namespace admit_test
}  // namespace zt_test

// The pass-turn rule and the knitting-system rule of back end 2.

#include <gtest/gtest.h>

#include <vector>

#include "ulmo/backend2/ccompile2.h"

namespace zt_test {
namespace turn_rule_test {

struct TurnCase {
    uint8_t systems, direction, counter, rule;
    int turn;
};

TEST(Backend2TurnRule, IsNeedTurnFollowsTheRuleTable) {
    const std::vector<TurnCase> cases = {
        {1, 0, 2, 0, 1},   // one system: every sweep ends the pass
        {1, 0, 1, 0, 0},
        {2, 0, 2, 0, 0},   // two systems, rule 0: two sweeps in one pass
        {2, 0, 3, 0, 1},   // the third sweep starts a new pass
        {3, 1, 3, 0, 0},
        {3, 1, 4, 0, 1},
        {2, 0, 2, 11, 1},  // rule 11 with the counter at 2
        {2, 1, 1, 11, 0},
        {2, 0, 1, 12, 1},
        {2, 0, 2, 12, 0},
        {2, 0, 2, 1, 0},   // rule 1 moving right: no forced turn
        {2, 1, 2, 1, 1},   // rule 1 moving left: turn unless at system 1
        {2, 1, 1, 1, 0},
        {2, 0, 2, 2, 1},   // rule 2 moving right: turn unless at system 1
        {2, 1, 2, 2, 0},
        {2, 0, 2, 21, 0},  // the knitting-system rules leave the choice to the counter
        {2, 0, 3, 21, 1},
    };
    for (const TurnCase& c : cases) {
        CCompile2 e;
        e.m_nSysCams = c.systems;
        e.m_bDirection = c.direction;
        e.m_nCurSys = c.counter;
        EXPECT_EQ(e.IsNeedTurn(c.rule), c.turn) << int(c.systems) << " systems, d " << int(c.direction)
                                                << ", s " << int(c.counter) << ", rule " << int(c.rule);
    }
}

struct KnitCamCase {
    uint8_t systems, rule, direction, counter;
    int answer;
    uint8_t counterAfter;
    bool carriersMoved;
};

TEST(Backend2TurnRule, IsRightKnitCamTiesTheKnittingToTheRequiredSystem) {
    const std::vector<KnitCamCase> cases = {
        {2, 21, 1, 1, 1, 1, false},  // rule 21 moving left: system 1 knits
        {2, 21, 1, 2, 0, 2, false},  // ... and system 2 is skipped
        {2, 21, 0, 1, 1, 2, true},   // rule 21 moving right: the carriers go to system 2
        {2, 21, 0, 2, 1, 2, false},
        {2, 22, 1, 1, 1, 2, true},   // rule 22 is the mirror image
        {2, 22, 1, 2, 1, 2, false},
        {2, 22, 0, 2, 0, 2, false},
        {2, 22, 0, 1, 1, 1, false},
        {1, 21, 0, 1, 1, 1, false},  // one or three systems: no effect
        {3, 22, 1, 1, 1, 1, false},
        {2, 12, 0, 1, 1, 1, false},  // other rules: no effect
    };
    for (const KnitCamCase& c : cases) {
        CCompile2 e;
        e.m_nSysCams = c.systems;
        e.m_bDirection = c.direction;
        e.m_nCurSys = c.counter;
        const int slot = c.counter - 1;
        e.m_bSysGauze[slot][0] = 3;
        e.m_bSysGauze[slot][1] = 4;
        EXPECT_EQ(e.IsRightKnitCam(c.rule), c.answer) << int(c.rule) << " d " << int(c.direction)
                                                     << " s " << int(c.counter);
        EXPECT_EQ(e.m_nCurSys, c.counterAfter);
        if (c.carriersMoved) {
            EXPECT_EQ(e.m_bSysGauze[0][0], 0);
            EXPECT_EQ(e.m_bSysGauze[0][1], 0);
            EXPECT_EQ(e.m_bSysGauze[1][0], 3);
            EXPECT_EQ(e.m_bSysGauze[1][1], 4);
        } else {
            EXPECT_EQ(e.m_bSysGauze[slot][0], 3);
        }
    }
}

}  // namespace turn_rule_test
}  // namespace zt_test

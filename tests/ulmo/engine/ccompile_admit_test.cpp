/*
 * Exercises the CCompile queries that decide whether a stitch action can join the actions already
 * gathered in a pass or run beside those of another cam system, and that reduce rows and action
 * lists to bed bits. Codes 1 to 60 stand for themselves at step 1, so the literals in a row read
 * directly as actions. The cases of a test share one engine, so each loop sets the members that
 * its query depends on before it calls.
 */
#include "ulmo/engine/ccompile.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/support/act_step_tables.h"
#include "tests/ulmo/engine/ccompile_action_table.h"

namespace ccompile_admit_test {

// Gives the byte that reads as minus the letter when taken as signed: 'B' is 66, so the result is
// 190, which is -66 in eight bits.
constexpr uint8_t Neg(char letter) { return static_cast<uint8_t>(256 - letter); }

// Numbers the actions by their place in the list, so {1, 24, 24} becomes entries at positions 0, 1
// and 2.
std::vector<tagACT> Acts(const std::vector<uint8_t>& actions) {
    std::vector<tagACT> list;
    for (size_t i = 0; i < actions.size(); ++i) {
        list.push_back({static_cast<int16_t>(i), actions[i]});
    }
    return list;
}

// m_bRDF is static and would carry over into other tests, so it is saved, zeroed and put back
// around each one. table_ is declared before engine_, so it is constructed first and destroyed
// last, and the engine never exists without it.
class CCompileAdmit : public ::testing::Test {
protected:
    void SetUp() override { savedRdf_ = CCPL::m_bRDF; CCPL::m_bRDF = 0; }
    void TearDown() override { CCPL::m_bRDF = savedRdf_; }

    zt_test::ScopedActStep table_{zt_test::ActionTable()};
    CCompile engine_;

private:
    uint8_t savedRdf_ = 0;
};

// The answer depends on what the list already holds, not just on its last entry: after {24} a
// transfer 16 is accepted, but a 1 before the fake transfers turns it away. RDF separates 16
// followed by 17, while 16 followed by 18 stays accepted with it.
TEST_F(CCompileAdmit, IsSameActAgainstThePassSoFar) {
    struct Case {
        const char* what;
        std::vector<uint8_t> list;
        uint8_t action;
        uint8_t rdf;
        uint8_t tranMode;
        int tranAllowed;
        int expected;
    };
    const Case cases[] = {
        {"empty pass", {}, 1, 0, 0, 0, 0},
        {"knit after knit and fake transfers", {1, 24, 24}, 2, 0, 0, 0, 1},
        {"transfer after knit and fake transfers", {1, 24, 33}, 16, 0, 0, 0, 0},
        {"knit after fake transfers only", {24, 33}, 1, 0, 0, 0, 0},
        {"transfer after fake transfers only", {24}, 16, 0, 0, 0, 1},
        {"fake transfer after a transfer", {16}, 24, 0, 0, 0, 1},
        {"to front after to back", {16}, 17, 0, 0, 0, 1},
        {"to front after to back, RDF", {16}, 17, 1, 0, 0, 0},
        {"to back twice", {16}, 18, 0, 0, 0, 1},
        {"to back twice, RDF", {16}, 18, 1, 0, 0, 1},
        {"to front twice, RDF", {17}, 19, 1, 0, 0, 1},
        {"knit after a transfer", {16}, 1, 0, 0, 0, 0},
        {"grouped transfer not allowed yet", {16}, 16, 0, 2, 0, 0},
        {"grouped transfer allowed", {16}, 16, 0, 2, 1, 1},
        {"same racking", {'b'}, 'b', 0, 0, 0, 1},
        {"knit after a racking", {'b'}, 1, 0, 0, 0, 0},
        {"anything after a drop", {11}, 1, 0, 0, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CCPL::m_bRDF = c.rdf;
        // Only the two grouped-transfer cases use mode 2; there the same pair 16 and 16 gives 0 or
        // 1 depending on m_bTranAllowed alone.
        engine_.m_nTranMode = c.tranMode;
        engine_.m_bTranAllowed = c.tranAllowed;
        const std::vector<tagACT> list = Acts(c.list);
        EXPECT_EQ(engine_.IsSameAct(5, c.action, list, 0, nullptr, 0), c.expected);
    }
}

// m_nKnitAgainstTran has three settings here. Action 1 beside 16 conflicts only at 1, whereas 4
// beside 16 conflicts at 0 and is let through at 2, at the price of setting a bit in m_nDrop4Tran.
TEST_F(CCompileAdmit, IsConflictBetweenCamSystems) {
    struct Case {
        const char* what;
        uint8_t a;
        int8_t rockA;
        uint8_t b;
        int8_t rockB;
        int knitAgainstTran;
        int expected;
        bool marked;  // racking-conflict bit set
    };
    // Rackings can come from the row value or from the action itself: 'b' and Neg('B') count as
    // equal, and so do two rows both racked by 2.
    const Case cases[] = {
        {"front knit, transfer", 1, 0, 16, 0, 0, 0, false},
        {"front knit, transfer, knit against transfer", 1, 0, 16, 0, 1, 1, false},
        {"transfer, front knit, knit against transfer", 16, 0, 1, 0, 1, 1, false},
        {"front knit, racking, knit against transfer", 1, 0, 'b', 0, 1, 1, false},
        {"both beds, transfer", 4, 0, 16, 0, 0, 1, false},
        {"both beds, transfer, accepted", 4, 0, 16, 0, 2, 0, true},
        {"transfer, both-bed mask 5, accepted", 17, 0, 5, 0, 2, 0, true},
        {"transfers racked 2 and 3", 16, 2, 17, 3, 0, 1, false},
        {"transfers racked 3 and 3", 16, 3, 16, 3, 0, 0, false},
        {"transfer, racking letter", 16, 0, 'b', 0, 0, 1, false},
        {"racked row, fake transfer", 2, 3, 24, 0, 0, 1, false},
        {"same racking letters", 'b', 0, 'b', 0, 0, 0, false},
        {"same racking, both ways of writing it", 'b', 0, Neg('B'), 0, 0, 0, false},
        {"different racking letters", 'b', 0, 'c', 0, 0, 1, false},
        {"equal row rackings", 3, 2, 5, 2, 0, 0, false},
        {"both beds beside a racked row", 3, 0, 1, 2, 0, 1, false},
        {"back knit beside a racked row", 2, 0, 1, 2, 0, 0, false},
        {"racked row, drop", 1, 2, 11, 0, 0, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine_.m_nKnitAgainstTran = c.knitAgainstTran;
        // Set again for each case because an accepted conflict leaves its bit behind. 0x05 with
        // bit 0x08 added is 0x0D, so the exact comparison also shows that the other bits survive.
        engine_.m_nDrop4Tran = 0x05;  // bits of the driver stay
        EXPECT_EQ(engine_.IsConflict(c.a, c.rockA, c.b, c.rockB, 0), c.expected);
        EXPECT_EQ(engine_.m_nDrop4Tran, c.marked ? 0x0Du : 0x05u);
    }
}

// Bed bits are 1 for front, 2 for back and 4 for both. GetSrcAct combines the beds of the row with
// that of the action, and GetDesAct folds the actions recorded for one index.
TEST_F(CCompileAdmit, SourceAndDestinationSummaries) {
    const std::vector<uint8_t> row = {1, 2, 0};
    // The row goes in as a bare pointer, so m_nWidth is what tells the engine how many needles to
    // read; all rows in this test have three.
    engine_.m_nWidth = 3;
    EXPECT_EQ(engine_.GetSrcAct(3, row.data()), 4);
    EXPECT_EQ(engine_.GetSrcAct(14, row.data()), 4);   // drop both is wide
    EXPECT_EQ(engine_.GetSrcAct(16, row.data()), 16);
    EXPECT_EQ(engine_.GetSrcAct(11, row.data()), 11);
    EXPECT_EQ(engine_.GetSrcAct(1, row.data()), 3);    // the row's beds and its own
    const std::vector<uint8_t> front = {1, 4, 0};
    EXPECT_EQ(engine_.GetSrcAct(2, front.data()), 3);
    EXPECT_EQ(engine_.GetSrcAct(27, front.data()), 1);  // knitting without a bed of its own

    // A knit with a transfer is skipped under cancel knitting.
    const std::vector<uint8_t> cancelled = {zt_test::kKnitThenTran, 0, 0};
    EXPECT_EQ(engine_.GetSrcAct(2, cancelled.data()), 3);
    // With the option on, the only stitch in the row no longer counts, and the result drops from 1
    // | 2 = 3 to the action's own 2.
    engine_.m_nRowKnitOpt = 1;
    EXPECT_EQ(engine_.GetSrcAct(2, cancelled.data()), 2);

    struct Case {
        std::vector<uint8_t> acts;
        int expected;
    };
    // Order matters: {1, 16} ends as 16 and {16, 1} as 1, so a change between knit and transfer
    // replaces what came before. Knits add up instead: {1, 2} gives 1 | 2 = 3 and {1, 14} gives 1
    // | 4 = 5.
    const Case cases[] = {
        {{}, 0}, {{16}, 16}, {{1, 16}, 16}, {{1, 2}, 3}, {{16, 1}, 1}, {{1, 14}, 5}, {{28}, 4},
    };
    for (const Case& c : cases) {
        engine_.m_vActInfo[1].clear();
        for (uint8_t a : c.acts) engine_.m_vActInfo[1].push_back({a, 1});
        EXPECT_EQ(engine_.GetDesAct(1), c.expected) << c.acts.size();
    }
    // Slot 1 still holds the last case's action, yet the indexes -1 and 4 give 0.
    EXPECT_EQ(engine_.GetDesAct(-1), 0);
    EXPECT_EQ(engine_.GetDesAct(4), 0);
}

// first and end are needle numbers from 1 with end included, so 2 to 2 reads just row[1]. The mask
// is indexed like the row, and a zero in it hides that needle.
TEST_F(CCompileAdmit, HasKnitBedsOfARange) {
    const auto& table = zt_test::ActionTable();
    struct Case {
        const char* what;
        std::vector<uint8_t> row;
        std::vector<uint8_t> steps;
        int first;
        int end;
        uint8_t cancel;
        std::vector<uint8_t> mask;  // empty: none
        int expected;
    };
    // Each needle is looked up at its own step: code 61 counts as a knit at step 1 but not at step
    // 2, where its action is 16. Steps 0 and 4 add nothing, whatever the code.
    const Case cases[] = {
        {"all transfers", {16, 17, 18}, {1, 1, 1}, 1, 3, 0, {}, 0},
        {"front, back, both", {1, 2, 3}, {1, 1, 1}, 1, 3, 0, {}, 7},
        {"the middle needle", {1, 2, 3}, {1, 1, 1}, 2, 2, 0, {}, 2},
        {"finished and unstarted needles", {1, 2}, {4, 0}, 1, 2, 0, {}, 0},
        {"masked", {1, 2, 44}, {1, 1, 1}, 1, 3, 0, {0, 1, 0}, 2},
        {"knit with transfer", {zt_test::kKnitThenTran}, {1}, 1, 1, 0, {}, 1},
        {"knit with transfer, cancelled", {zt_test::kKnitThenTran}, {1}, 1, 1, 1, {}, 0},
        {"its transfer step", {zt_test::kKnitThenTran}, {2}, 1, 1, 0, {}, 0},
        {"tuck front and density increase back", {4, 44}, {1, 1}, 1, 2, 0, {}, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(CCompile::HasKnit(c.row.data(), c.steps.data(), c.first, c.end, table, c.cancel,
                                    c.mask.empty() ? nullptr : c.mask.data()),
                  c.expected);
    }
}

// A needle matches when the action at its current step is the racking already in the pass, here
// 'b'.
TEST_F(CCompileAdmit, HasSameRockOfTheRow) {
    const std::vector<tagACT> pass = {{0, 'b'}};
    struct Case {
        std::vector<uint8_t> row;
        std::vector<uint8_t> steps;
        int expected;
    };
    const Case cases[] = {
        {{1, zt_test::kRockB}, {1, 1}, 1},
        {{1, zt_test::kRockC}, {1, 1}, 0},   // racks by 3, the pass by 2
        {{1, zt_test::kRockB}, {1, 4}, 0},   // its racking is done
        {{16, 17}, {1, 1}, 0},
    };
    for (const Case& c : cases) {
        // The width follows the row of each case, since the pointers passed below carry no length.
        engine_.m_nWidth = static_cast<int16_t>(c.row.size());
        EXPECT_EQ(engine_.HasSameRock(c.row.data(), c.steps.data(), pass), c.expected)
            << int(c.row[1]);
    }
    const std::vector<uint8_t> row = {zt_test::kRockB};
    const std::vector<uint8_t> steps = {1};
    engine_.m_nWidth = 1;
    EXPECT_EQ(engine_.HasSameRock(row.data(), steps.data(), {}), 0);  // no pass racking yet
}

}  // namespace ccompile_admit_test

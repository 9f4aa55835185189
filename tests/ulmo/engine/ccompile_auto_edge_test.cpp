/*
 * Checks three automatic corrections that change knitting data in place: doubling a transfer onto
 * the idle system of a control record, marking needles where a carrier's edge moves, and copying
 * an edge stitch into an earlier row. The first two keep state in the engine, namely the previous
 * record and the edge adjustments, so a call's result can depend on the calls before it. Expected
 * data is the input overlaid with the listed changes, so a write to any other cell fails the test
 * as well.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <utility>
#include <vector>

#include "ulmo/engine/ccompile.h"

namespace ccompile_auto_edge_test {

using Bytes = std::vector<std::pair<int, uint8_t>>;
using Record = CntLineBytes;

// Builds a record from (offset, value) pairs. Offsets not listed stay zero, which is how a case
// leaves a system empty.
Record Make(const Bytes& bytes) {
    Record r{};
    for (const auto& [at, v] : bytes) r[at] = v;
    return r;
}

// 128-byte records: bed blocks {line lo, line hi, command, mask lo, mask hi, ...} at 0
// and 10 (system 1) and 20 and 30 (system 2); densities at 92 and 102.
TEST(CCompileAutoDrop4Transfer, DoublesATransferOntoTheEmptySystem) {
    struct Case {
        const char* what;
        Bytes rec;
        Bytes prev;
        Bytes changed;
    };
    const Bytes transfer6 = {{0, 5}, {2, 6}, {3, 0x06}, {6, 6}, {92, 33}};
    // Colour masks are merged by OR when the lines agree: 0x06 with the previous 0x10 gives 0x16,
    // and 0x04 with the previous 0x01 gives 0x05. In the cases that fill system 1 from the
    // previous record, byte 32 keeps system 2 occupied.
    const std::vector<Case> cases = {
        {"command 6 on system 1 becomes command 8 on system 2", transfer6, {},
         {{20, 5}, {22, 8}, {23, 0x06}, {102, 33}}},
        {"the previous system-2 transfer of the same line adds its colours", transfer6,
         {{20, 5}, {22, 1}, {23, 0x10}, {24, 0x01}},
         {{20, 5}, {22, 8}, {23, 0x16}, {24, 0x01}, {102, 33}}},
        {"a previous transfer of another line adds nothing", transfer6,
         {{20, 6}, {22, 1}, {23, 0x10}},
         {{20, 5}, {22, 8}, {23, 0x06}, {102, 33}}},
        {"second blocks", {{10, 3}, {12, 1}, {13, 0x08}, {92, 20}}, {},
         {{30, 3}, {32, 8}, {33, 0x08}, {102, 20}}},
        {"system 2 busy: nothing", {{0, 5}, {2, 6}, {3, 0x06}, {36, 7}}, {}, {}},
        {"empty system 1 takes the previous system-2 transfer",
         {{32, 7}}, {{20, 9}, {22, 6}, {23, 0x04}, {102, 40}},
         {{0, 9}, {2, 8}, {3, 0x04}, {92, 40}}},
        {"with the previous system 1 on the same line, both colour sets",
         {{32, 7}},
         {{0, 9}, {2, 1}, {3, 0x01}, {4, 0x02}, {20, 9}, {22, 6}, {23, 0x04}, {102, 40}},
         {{0, 9}, {2, 8}, {3, 0x05}, {4, 0x02}, {92, 40}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh engine per case, because the call overwrites m_bPrevCnt and would feed one
        // case's record into the next.
        CCompile engine;
        const Record prev = Make(c.prev);
        std::copy(prev.begin(), prev.end(), engine.m_bPrevCnt);
        Record rec = Make(c.rec);
        // Copied before the call, since AutoDrop4Transfer rewrites rec itself.
        Record expected = rec;
        for (const auto& [at, v] : c.changed) expected[at] = v;
        engine.AutoDrop4Transfer(rec.data());
        EXPECT_EQ(rec, expected);
        // The record becomes the previous one.
        EXPECT_TRUE(std::equal(rec.begin(), rec.end(), engine.m_bPrevCnt));
    }
}

// The previous record holds a system 2 transfer that could move to the empty system 1, as in the
// table above. A current system 2 command of 1, 4, 6 or 21 must block that and leave the record as
// it was.
TEST(CCompileAutoDrop4Transfer, SystemTwoTransferOrKnitIsNotTakenOver) {
    for (uint8_t cmd : {1, 4, 6, 21}) {
        SCOPED_TRACE(static_cast<int>(cmd));
        CCompile engine;
        engine.m_bPrevCnt[20] = 9;
        engine.m_bPrevCnt[22] = 6;
        Record rec = Make({{22, cmd}});
        const Record before = rec;
        engine.AutoDrop4Transfer(rec.data());
        EXPECT_EQ(rec, before);
    }
}

// Carrier plan rows k - 1, k, k + 1 (k = 1) with their edges and directions.
struct Edge {
    int16_t left;
    int16_t right;
    uint8_t drt;
};

// Every row gets the same carrier mask, so neighbouring plan rows belong to one carrier and their
// edges can be compared.
tagGAUZEINFO PlanRow(Edge e) {
    tagGAUZEINFO g{};
    g.wGauzeMask = 1;
    g.nLeftStart = e.left;
    g.nRghtEnd = e.right;
    g.bDrt = e.drt;
    return g;
}

// Runs AutoAddNeedle on rows of 12 needles. The engine lives for the whole test, so plan rows and
// adjustments carry over from one Run to the next unless a test clears them.
class CCompileAutoAddNeedle : public ::testing::Test {
protected:
    static constexpr int kWidth = 12;
    static constexpr uint8_t kGuard = 0xEE;

    // Runs AutoAddNeedle on a copy of row framed by guard bytes; returns the row.
    std::vector<uint8_t> Run(std::vector<Edge> plan, std::vector<uint8_t> row,
                             const std::vector<uint8_t>& next, int k = 1) {
        // Appends only the plan rows beyond those already stored. An empty plan therefore reuses
        // the earlier one, and a new plan of the same length takes effect only after m_pGauzeInfo
        // is cleared.
        for (size_t i = engine.m_pGauzeInfo.size(); i < plan.size(); ++i) {
            engine.m_pGauzeInfo.push_back(PlanRow(plan[i]));
        }
        row.resize(kWidth, 0);
        // One guard byte on each side: needle index 0 is framed[1], so a write at index -1 or 12
        // hits a guard instead of passing unnoticed.
        std::vector<uint8_t> framed(kWidth + 2, kGuard);
        std::copy(row.begin(), row.end(), framed.begin() + 1);
        std::vector<uint8_t> nextRow(next);
        nextRow.resize(kWidth, 0);
        engine.AutoAddNeedle(framed.data() + 1, nextRow.data(), kWidth, k);
        EXPECT_EQ(framed.front(), kGuard);
        EXPECT_EQ(framed.back(), kGuard);
        return {framed.begin() + 1, framed.end() - 1};
    }
    static std::vector<uint8_t> With(std::vector<std::pair<int, uint8_t>> cells) {
        std::vector<uint8_t> row(kWidth, 0);
        for (const auto& [i, v] : cells) row[i] = v;
        return row;
    }

    CCompile engine;
};

// Edges count needles from 1 and cells from 0. With the left edge at 5 and the next row's at 4,
// the needle gained is cell 3; a 2 there in the next row puts 9 in this row, a 1 puts 8, and the
// left adjustment becomes -1. The same widening with both rows in one direction changes nothing.
TEST_F(CCompileAutoAddNeedle, WidensAndNarrowsTheEdges) {
    struct Case {
        const char* what;
        Edge prev, cur, next;
        std::vector<std::pair<int, uint8_t>> row, nextRow, changed;
        int adjLeft, adjRight;
    };
    // In a widening run the stitch at the new edge decides: with left edges 6, 5, 4, a 10 in cell
    // 4 is replaced by 8, while a 1 stays and 186 goes into cell 5 beside it. The right edge
    // mirrors this, with cells 7 and 6.
    const std::vector<Case> cases = {
        {"left: next row one wider, back loop", {5, 8, 1}, {5, 8, 1}, {4, 8, 2},
         {}, {{3, 2}}, {{3, 9}}, -1, 0},
        {"left: next row one wider, front loop", {5, 8, 1}, {5, 8, 1}, {4, 8, 2},
         {}, {{3, 1}}, {{3, 8}}, -1, 0},
        {"left: next row wider but same direction", {5, 8, 1}, {5, 8, 1}, {4, 8, 1},
         {}, {{3, 2}}, {}, 0, 0},
        {"left: a widening run, both beds", {6, 8, 1}, {5, 8, 1}, {4, 8, 1},
         {{4, 10}}, {}, {{4, 8}}, 0, 0},
        {"left: a widening run, no-selection", {6, 8, 1}, {5, 8, 1}, {4, 8, 1},
         {{4, 1}}, {}, {{5, 186}}, 0, 0},
        {"left: wider than the previous row, t = 0", {6, 8, 1}, {5, 8, 1}, {5, 8, 1},
         {}, {{4, 3}}, {{4, 8}}, 0, 0},
        {"left: wider than the previous row, t != 0", {6, 8, 1}, {5, 8, 2}, {5, 8, 1},
         {{5, 1}}, {}, {{4, 186}}, 1, 0},
        {"left: t != 0 without a loop next to it", {6, 8, 1}, {5, 8, 2}, {5, 8, 1},
         {{5, 16}}, {}, {}, 0, 0},
        {"right: next row one wider", {5, 5, 1}, {5, 8, 2}, {5, 9, 1},
         {}, {{8, 10}}, {{8, 9}}, 0, 1},
        {"right: next row one wider, front", {5, 5, 1}, {5, 8, 2}, {5, 9, 1},
         {}, {{8, 1}}, {{8, 8}}, 0, 1},
        {"right: a widening run, both beds", {5, 7, 1}, {5, 8, 1}, {5, 9, 1},
         {{7, 3}}, {}, {{7, 9}}, 0, 0},
        {"right: a widening run, no-selection", {5, 7, 1}, {5, 8, 1}, {5, 9, 1},
         {{7, 1}}, {}, {{6, 186}}, 0, 0},
        {"right: wider than the previous row, t = 0", {5, 7, 1}, {5, 8, 1}, {5, 8, 1},
         {{6, 2}}, {}, {{7, 186}}, 0, -1},
        {"right: wider than the previous row, t != 0", {5, 7, 1}, {5, 8, 2}, {5, 8, 1},
         {}, {{7, 10}}, {{7, 9}}, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Without this, Run would keep the first case's three plan rows for all later cases.
        engine.m_pGauzeInfo.clear();
        std::vector<uint8_t> expected = With(c.row);
        for (const auto& [i, v] : c.changed) expected[i] = v;
        EXPECT_EQ(Run({c.prev, c.cur, c.next}, With(c.row), With(c.nextRow)), expected);
        EXPECT_EQ(engine.m_nAddNeedleLeft, c.adjLeft);
        EXPECT_EQ(engine.m_nAddNeedleRight, c.adjRight);
        // A leftover adjustment would shift the previous edge seen by the next case.
        engine.m_nAddNeedleLeft = 0;
        engine.m_nAddNeedleRight = 0;
    }
}

TEST_F(CCompileAutoAddNeedle, AdjustmentMovesTheNextCallsPreviousEdge) {
    // Row 1 widens at needle 4 (left adjustment -1). For row 2 (left 5 - 1 = 4,
    // right to left) the previous left edge is then 4, not 5: no narrowing there.
    Run({{5, 8, 1}, {5, 8, 1}, {4, 8, 2}, {4, 8, 1}}, {}, With({{3, 2}}));
    // Asserted rather than expected, because the calls below make sense only with this adjustment
    // pending.
    ASSERT_EQ(engine.m_nAddNeedleLeft, -1);
    const std::vector<uint8_t> row = With({{4, 1}});
    // The empty plan keeps the four rows stored above, and k = 2 compares row 2 with rows 1 and 3.
    EXPECT_EQ(Run({}, row, With({}), 2), row);
    EXPECT_EQ(engine.m_nAddNeedleLeft, 0);
    // Once used, the adjustment is gone: the same call now marks needle 4.
    EXPECT_EQ(Run({}, row, With({}), 2), With({{3, 186}, {4, 1}}));
    EXPECT_EQ(engine.m_nAddNeedleLeft, 1);
}

TEST_F(CCompileAutoAddNeedle, NeverWritesOutsideTheRow) {
    // Widening left of needle 1 and right of the last needle is refused, and no
    // adjustment is left for a needle that was not written.
    EXPECT_EQ(Run({{5, 8, 1}, {1, 8, 1}, {0, 8, 2}}, {}, {}), With({}));
    EXPECT_EQ(engine.m_nAddNeedleLeft, 0);
    // The next plan also has three rows, so without clearing it would be ignored and the left-edge
    // plan used again.
    engine.m_pGauzeInfo.clear();
    // The next row would end at needle 13, which is cell 12, just past the row and on the rear
    // guard.
    EXPECT_EQ(Run({{5, 5, 1}, {5, kWidth, 2}, {5, kWidth + 1, 1}}, {}, {}), With({}));
    EXPECT_EQ(engine.m_nAddNeedleRight, 0);
    // Rows without a plan row before and after do nothing.
    EXPECT_EQ(Run({}, With({{3, 1}}), {}, 0), With({{3, 1}}));
    // Three plan rows are still stored from the call above, so k = 2 is the last one and has no
    // row after it.
    EXPECT_EQ(Run({}, With({{3, 1}}), {}, 2), With({{3, 1}}));
}

// When a later row of the same carrier is one needle wider and the row after it keeps that edge,
// the stitch there is also given to the narrower row. A 10 in row 1 is split, 8 going to row 0 and
// 9 staying in row 1; a single 1 or 2 is left in place, and row 0 gets 8 or 9.
TEST(CCompileAutoModifyEdge, CopiesTheEdgeStitchOfTheRowsAbove) {
    constexpr int kWidth = 8;
    struct Case {
        const char* what;
        std::vector<tagGAUZEINFO> plans;
        int fromRow;
        int needle;
        uint8_t value;
        std::vector<std::pair<int, uint8_t>> row0, row1;  // expected changes
    };
    const auto plan = [](uint16_t mask, int16_t left, int16_t right, uint8_t drt) {
        tagGAUZEINFO g{};
        g.wGauzeMask = mask;
        g.nLeftStart = left;
        g.nRghtEnd = right;
        g.bDrt = drt;
        return g;
    };
    // In the third case row 1 has mask 2 and is passed over, so row 0 takes its stitch from row 2.
    // In the fourth, the left edge goes 4, 3, 4, and nothing is copied.
    const std::vector<Case> cases = {
        {"left, both beds", {plan(1, 4, 6, 1), plan(1, 3, 6, 1), plan(1, 3, 6, 1)}, 1, 2, 10,
         {{2, 8}}, {{2, 9}}},
        {"right, back", {plan(1, 4, 6, 2), plan(1, 4, 7, 2), plan(1, 4, 7, 2)}, 1, 6, 2,
         {{6, 9}}, {}},
        {"row after next", {plan(1, 4, 6, 1), plan(2, 3, 6, 1), plan(1, 3, 6, 1)}, 2, 2, 1,
         {{2, 8}}, {}},
        {"the edge does not go on", {plan(1, 4, 6, 1), plan(1, 3, 6, 1), plan(1, 4, 6, 1)}, 1,
         2, 1, {}, {}},
        {"no carrier in the row", {plan(0, 4, 6, 1), plan(1, 3, 6, 1), plan(1, 3, 6, 1)}, 1,
         2, 1, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<uint8_t> plane(3 * kWidth, 0);
        // The only stitch in the plane, so any other nonzero cell afterwards was written by the
        // call.
        plane[c.fromRow * kWidth + c.needle] = c.value;
        std::vector<uint8_t> expected = plane;
        for (const auto& [i, v] : c.row0) expected[i] = v;
        for (const auto& [i, v] : c.row1) expected[kWidth + i] = v;
        // Only the first plane is supplied; the other two entries are null.
        uint8_t* planes[3] = {plane.data(), nullptr, nullptr};
        CCompile::AutoModifyEdge(planes, kWidth, 3, c.plans.data());
        EXPECT_EQ(plane, expected);
    }
}

}  // namespace ccompile_auto_edge_test

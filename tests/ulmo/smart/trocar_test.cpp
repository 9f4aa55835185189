/*
 * Checks how runs of code 158 at the edges of a row are cast off by inserted step rows, by two
 * routes. ExpandSmartTrocar rewrites a pattern in place, and its tests build the pattern with
 * TrocarDesign, expand one row and read the result at shifted row indices. The other route goes
 * through SmartContext: SplitTrocarRow stores the runs of a row in m_pTrocarRecs, then
 * AddTrocarRecSteps turns that record into rows of m_pInsRows, so both lists are sized first. The
 * last tests cover moving marks between neighbouring rows and two plain queries. Needles count
 * from 1 and rows from 0, hence the n - 1 in the indices.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "tests/ulmo/model/test_pattern.h"
#include "ulmo/model/ccpl.h"
#include "ulmo/model/status_codes.h"
#include "ulmo/model/zt_opt.h"
#include "ulmo/smart/auto_trocar.h"
#include "ulmo/smart/trocar_query.h"
#include "ulmo/smart/trocar_recs.h"

namespace trocar_test {

using zt_test::TestPattern;
using Row = std::vector<uint8_t>;

constexpr int kWidth = 24;
constexpr uint8_t kT = 158;
// A step row carries one shared value in these five bytes, so ExpectStepRecord can check them in a
// loop.
constexpr int kKnitBytes[] = {ZT_OPT::kKnitDumu, ZT_OPT::kKnitSpeed, ZT_OPT::kKnitLabu,
                              ZT_OPT::kKnitHighRoll, ZT_OPT::kKnitKaihe};
constexpr int kTranBytes[] = {ZT_OPT::kTranDumu, ZT_OPT::kTranSpeed, ZT_OPT::kTranLabu,
                              ZT_OPT::kTranHighRoll, ZT_OPT::kTranKaihe};

// Three rows knitted with 8 on needles 3..20, carrier 1; row 1 holds the runs.
struct TrocarDesign {
    // Plane 0 holds the stitch codes and plane 1 the carrier line, which stays empty unless a test
    // fills it.
    TestPattern p;
    int height;
    int row;
    // Indexed by carrier - 1: 0 means the carrier stands on the left, 1 on the right. Carrier 1
    // therefore starts on the left unless a test sets sides[0].
    uint8_t sides[16] = {};

    explicit TrocarDesign(int canvas = 20, int rows = 3, int at = 1) : p(kWidth, canvas), height(rows), row(at) {
        for (int r = 0; r < height; ++r) {
            for (int n = 3; n <= 20; ++n) p.Row(0, r)[n - 1] = 8;
            p.OptRow(r)[ZT_OPT::kGauze1] = 1;
            p.OptRow(r)[ZT_OPT::kKnitDumu] = 4;
            ulmo::SetOptSrcLine(p.OptRow(r), static_cast<uint16_t>(r + 1));
        }
        p.OptRow(height - 1)[ZT_OPT::kEndMark] = 1;
    }
    void Run(int from, int to) {
        for (int n = from; n <= to; ++n) p.Row(0, row)[n - 1] = kT;
    }
    int Expand(SmartContext& s, int slot = 0) {
        // The height passed in is the one before the expansion. Height() reads it afresh from the
        // records afterwards, which is how the tests see the inserted rows.
        return ExpandSmartTrocar(s, p.Planes(), kWidth, p.Rows(), p.Opt(), height, row, sides, nullptr, slot);
    }
    int Height() { return CCPL::GetHeight(p.Opt(), ZT_OPT::kSize, p.Rows()); }
    // Row r as {needle, code} pairs of its non-zero codes other than 8 on 3..20.
    std::vector<std::pair<int, int>> Marks(int r) {
        // Every non-zero code of the row is listed, 8 included, so comparing the whole list also
        // proves that no other needle is set.
        std::vector<std::pair<int, int>> out;
        for (int n = 1; n <= kWidth; ++n) {
            if (const uint8_t c = p.Row(0, r)[n - 1]; c != 0) out.push_back({n, c});
        }
        return out;
    }
};

using Marks = std::vector<std::pair<int, int>>;

void ExpectStepRecord(const uint8_t* rec, bool step) {
    for (const int b : kKnitBytes) EXPECT_EQ(rec[b], step ? CCPL::m_stDumu.bPingShou : (b == ZT_OPT::kKnitDumu ? 4 : 0)) << b;
    for (const int b : kTranBytes) EXPECT_EQ(rec[b], step ? CCPL::m_stDumu.bTrocarTran : 0) << b;
    EXPECT_EQ(rec[ZT_OPT::kGauze1], 1);
    EXPECT_EQ(ulmo::GetOptSrcLine(rec), 2);
    EXPECT_EQ(rec[ZT_OPT::kEndMark], 0);
}

// Gives the full width with zeros outside the range, so a comparison also catches stitches left on
// cast-off needles.
Row Knitted(int from, int to) {
    Row r(kWidth, 0);
    for (int n = from; n <= to; ++n) r[n - 1] = 8;
    return r;
}

// The carrier already stands at the run, so the steps come first and the row itself then knits
// without those needles. Five steps and one parity row push row 1 up to index 7 and the row after
// it to index 8.
TEST(SmartTrocar, LeftRunCarrierOnTheLeftIsCastOffBeforeTheRow) {
    SmartContext s;
    TrocarDesign d;
    d.Run(3, 7);
    const Row below = d.p.GetRow(0, 0);
    ASSERT_EQ(d.Expand(s, 2), 0);
    EXPECT_EQ(d.Height(), 3 + 6);
    EXPECT_EQ(d.p.GetRow(0, 0), below);
    for (int m = 0; m < 5; ++m) {
        // Each step moves one needle inwards: 71 on needle 3 with 8 on needle 5 at first, 71 on
        // needle 7 with 8 on needle 9 at the last.
        EXPECT_EQ(d.Marks(1 + m), (Marks{{3 + m, 71}, {5 + m, 8}})) << m;
        ExpectStepRecord(d.p.OptRow(1 + m), true);
    }
    // Five steps are an odd number, so a sixth row follows with 186 on needle 8, the first needle
    // beside the run. It is no step, hence the unchanged density.
    EXPECT_EQ(d.Marks(6), (Marks{{8, 186}}));
    ExpectStepRecord(d.p.OptRow(6), false);
    EXPECT_EQ(d.p.GetRow(0, 7), Knitted(8, 20));
    // No carrier row follows the row: the kept slot goes into the row itself.
    EXPECT_EQ(d.p.OptRow(7)[ZT_OPT::kCamSlot], 2);
    EXPECT_EQ(d.p.GetRow(0, 8), Knitted(3, 20));
    EXPECT_EQ(d.p.OptRow(8)[ZT_OPT::kEndMark], 1);
}

// With the carrier on the far side the row has to be knitted first, run included, to bring the
// carrier to the run. The row stays at index 1 and the six inserted rows take 2 to 7.
TEST(SmartTrocar, LeftRunCarrierOnTheRightIsKnittedAndCastOffAfter) {
    SmartContext s;
    TrocarDesign d;
    d.Run(3, 7);
    d.sides[0] = 1;
    ASSERT_EQ(d.Expand(s, 2), 0);
    EXPECT_EQ(d.Height(), 3 + 6);
    EXPECT_EQ(d.p.GetRow(0, 1), Knitted(3, 20));
    for (int m = 0; m < 5; ++m) EXPECT_EQ(d.Marks(2 + m), (Marks{{3 + m, 71}, {5 + m, 8}})) << m;
    EXPECT_EQ(d.Marks(7), (Marks{{8, 186}}));
    // The topmost carrier row after the row takes the kept slot.
    EXPECT_EQ(d.p.OptRow(7)[ZT_OPT::kCamSlot], 2);
    EXPECT_EQ(d.p.OptRow(1)[ZT_OPT::kCamSlot], 0);
}

// Mirror image of the left run: code 61 instead of 71, with the 8 two needles to its left, moving
// from needle 20 down to 17. Four steps are already even, so the row follows at index 5 with no
// parity row between.
TEST(SmartTrocar, RightRunCarrierOnTheRightHasNoParityRow) {
    SmartContext s;
    TrocarDesign d;
    d.Run(17, 20);
    d.sides[0] = 1;
    ASSERT_EQ(d.Expand(s), 0);
    EXPECT_EQ(d.Height(), 3 + 4);
    for (int m = 0; m < 4; ++m) {
        EXPECT_EQ(d.Marks(1 + m), (Marks{{18 - m, 8}, {20 - m, 61}})) << m;
        ExpectStepRecord(d.p.OptRow(1 + m), true);
    }
    EXPECT_EQ(d.p.GetRow(0, 5), Knitted(3, 16));
}

// One carrier side decides both runs: the left one is near and goes before the row, the right one
// is far and goes after it. Two steps on either side put the row at index 3.
TEST(SmartTrocar, RunsAtBothEdgesEachByTheCarrierSide) {
    SmartContext s;
    TrocarDesign d;
    d.Run(3, 4);
    d.Run(19, 20);
    ASSERT_EQ(d.Expand(s), 0);
    // Left run before the row, right run (carrier on the left) knitted and after it.
    EXPECT_EQ(d.Marks(1), (Marks{{3, 71}, {5, 8}}));
    EXPECT_EQ(d.Marks(2), (Marks{{4, 71}, {6, 8}}));
    EXPECT_EQ(d.p.GetRow(0, 3), Knitted(5, 20));
    EXPECT_EQ(d.Marks(4), (Marks{{18, 8}, {20, 61}}));
    EXPECT_EQ(d.Marks(5), (Marks{{17, 8}, {19, 61}}));
    EXPECT_EQ(d.Height(), 3 + 4);
}

TEST(SmartTrocar, CarrierSlotUnderTheLock) {
    struct Case {
        uint8_t lock;
        int slotByte;  // record byte naming the carrier
        int written;   // record byte the step rows name it in
    };
    // Without the lock, a carrier named in the second slot moves to the first one in the step
    // rows. With the lock, it stays in the slot where the row named it.
    const Case cases[] = {{0, ZT_OPT::kGauze2, ZT_OPT::kGauze1}, {1, ZT_OPT::kGauze2, ZT_OPT::kGauze2},
                          {1, ZT_OPT::kGauze3, ZT_OPT::kGauze3}, {1, ZT_OPT::kGauze1, ZT_OPT::kGauze1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.slotByte);
        SmartContext s;
        s.m_bYarnLock = c.lock;
        TrocarDesign d;
        d.p.OptRow(1)[ZT_OPT::kGauze1] = 0;
        d.p.OptRow(1)[c.slotByte] = 5;
        d.Run(3, 4);
        ASSERT_EQ(d.Expand(s), 0);
        EXPECT_EQ(d.p.OptRow(1)[c.written], 5);
        EXPECT_EQ(d.p.OptRow(1)[ZT_OPT::kGauze1], c.written == ZT_OPT::kGauze1 ? 5 : 0);
    }
}

// A refusal must leave the pattern as it was. The call returns the particular reason, while the
// context records the general ZT_ST_KNIT_TYPE_ERROR together with the row index.
TEST(SmartTrocar, RunsItCannotCastOffStopTheCompileAtTheRow) {
    struct Case {
        const char* name;
        int from, to;
        bool carrier;
        int status;
        bool lineCarrier = false;  // the carrier line names a carrier beside the run only
    };
    const Case cases[] = {{"middle", 8, 10, true, kTrocarRunMidRow},
                          {"whole row", 3, 20, true, kTrocarRunMidRow},
                          {"no carrier", 3, 5, false, kTrocarNoGauze},
                          {"no carrier on the run's needles", 3, 5, false, kTrocarNoGauze, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SmartContext s;
        TrocarDesign d;
        d.Run(c.from, c.to);
        if (!c.carrier) d.p.OptRow(1)[ZT_OPT::kGauze1] = 0;
        // Needle 6 lies just beside the run on 3 to 5, so a carrier named there must not be taken
        // for the run.
        if (c.lineCarrier) d.p.Row(1, 1)[6 - 1] = 3;
        const Row row = d.p.GetRow(0, 1);
        EXPECT_EQ(d.Expand(s), c.status);
        EXPECT_EQ(d.p.GetRow(0, 1), row);
        EXPECT_EQ(d.Height(), 3);
        EXPECT_EQ(s.m_nStopStatus, ZT_ST_KNIT_TYPE_ERROR);
        EXPECT_EQ(s.m_nStopRow, 1);
        EXPECT_TRUE(s.m_pInsRows.empty());
    }
}

// A row knitted by two carriers (the shoulders beside a neck) names them in its carrier
// line, not in its record: each run is cast off by the carrier of its own needles.
TEST(SmartTrocar, TwoCarrierRowCastsOffEachRunWithTheCarrierOfItsNeedles) {
    SmartContext s;
    TrocarDesign d;
    uint8_t* rec = d.p.OptRow(1);
    // Clearing the record's carrier leaves the carrier line as the sole source, which names
    // carrier 3 up to needle 10 and carrier 4 from needle 11.
    rec[ZT_OPT::kGauze1] = 0;
    rec[ZT_OPT::kKnitType] = ZtKnit::kVNeck;
    rec[ZT_OPT::kStyle] = 2;
    for (int n = 3; n <= 20; ++n) d.p.Row(1, 1)[n - 1] = n <= 10 ? 3 : 4;
    d.Run(3, 5);
    d.Run(19, 20);
    d.sides[3 - 1] = 0;  // on the side of the left run: cast off before the row
    d.sides[4 - 1] = 0;  // away from the right run: knitted, cast off after the row
    ASSERT_EQ(d.Expand(s), 0);
    // Left run: three steps and a parity row, all before the row. Right run: two steps after it.
    // The row therefore lands at index 5.
    EXPECT_EQ(d.Height(), 3 + 4 + 2);
    for (int m = 0; m < 3; ++m) {
        EXPECT_EQ(d.Marks(1 + m), (Marks{{3 + m, 71}, {5 + m, 8}})) << m;
        EXPECT_EQ(d.p.OptRow(1 + m)[ZT_OPT::kGauze1], 3) << m;
        // A step row belongs to one carrier, so it must not inherit the two-carrier knit type of
        // the row it came from.
        EXPECT_EQ(d.p.OptRow(1 + m)[ZT_OPT::kKnitType], 0) << m;
    }
    EXPECT_EQ(d.Marks(4), (Marks{{6, 186}}));
    // The row keeps its two carriers; the needles cast off before it leave its carrier line.
    EXPECT_EQ(d.p.GetRow(0, 5), Knitted(6, 20));
    EXPECT_EQ(d.p.OptRow(5)[ZT_OPT::kKnitType], ZtKnit::kVNeck);
    Row line(kWidth, 0);
    for (int n = 6; n <= 20; ++n) line[n - 1] = n <= 10 ? 3 : 4;
    EXPECT_EQ(d.p.GetRow(1, 5), line);
    for (int m = 0; m < 2; ++m) {
        EXPECT_EQ(d.Marks(6 + m), (Marks{{18 - m, 8}, {20 - m, 61}})) << m;
        EXPECT_EQ(d.p.OptRow(6 + m)[ZT_OPT::kGauze1], 4) << m;
    }
}

// The carrier stands away from the left run, so the steps would follow the row, but the canvas
// ends there. The run is knitted as plain stitches and the call still succeeds.
TEST(SmartTrocar, LastCanvasRowKnitsItsRunWithoutSteps) {
    SmartContext s;
    TrocarDesign d(3, 3, 2);
    d.Run(3, 5);
    d.sides[0] = 1;
    ASSERT_EQ(d.Expand(s), 0);
    EXPECT_EQ(d.p.GetRow(0, 2), Knitted(3, 20));
    EXPECT_EQ(d.Height(), 3);
}

// Three rows plus five steps and a parity row need exactly 9. A canvas of 8 returns -110 and keeps
// the height at 3, yet the run is already gone from row 1, so a caller cannot take the pattern as
// unchanged after this failure.
TEST(SmartTrocar, NoRoomLeavesTheRewrittenRunAndInsertsNothing) {
    for (const int canvas : {9, 8}) {
        SCOPED_TRACE(canvas);
        SmartContext s;
        TrocarDesign d(canvas);
        d.Run(3, 7);
        const int result = d.Expand(s);
        EXPECT_EQ(result, canvas == 9 ? 0 : -110);
        EXPECT_EQ(d.Height(), canvas == 9 ? 9 : 3);
        // The run is cleared all the same.
        EXPECT_EQ(d.p.GetRow(0, canvas == 9 ? 7 : 1), Knitted(8, 20));
    }
}

// Splitting gives the marked needles back to the neighbouring carrier: 2 and 3 become 161, and 9
// and 10 become 162, found past the plain 8 on needle 8. The record keeps the left run as 158 and
// the right one as 159, with their carriers 1 and 2.
TEST(SmartTrocar, RecordOfARowAndItsSteps) {
    SmartContext s;
    s.m_pTrocarRecs.assign(2, {});
    s.m_pInsRows.assign(2, {});
    Row row = {0, kT, kT, 161, 8, 8, 162, 8, kT, kT, 0, 0};
    SplitTrocarRow(s, row.data(), 12, 1);
    EXPECT_EQ(row, (Row{0, 161, 161, 161, 8, 8, 162, 8, 162, 162, 0, 0}));
    ASSERT_EQ(s.m_pTrocarRecs[1].size(), 1u);
    const tagINSROW& rec = s.m_pTrocarRecs[1].back();
    EXPECT_EQ(rec.row, (Row{0, kT, kT, 0, 0, 0, 0, 0, 159, 159, 0, 0}));
    EXPECT_EQ(rec.bGauze, 1);
    EXPECT_EQ(rec.wGauze2, 2);

    // Side 1 picks the right run on needles 9 and 10 and works inwards from 10. The steps name the
    // carrier passed in, 3, rather than the one in the record.
    EXPECT_EQ(AddTrocarRecSteps(s, 12, 1, 1, 3), 2);
    const InsRowList& steps = s.m_pInsRows[1];
    ASSERT_EQ(steps.size(), 2u);
    EXPECT_EQ(steps[0].row, (Row{0, 0, 0, 0, 0, 0, 0, 8, 0, 61, 0, 0}));
    EXPECT_EQ(steps[1].row, (Row{0, 0, 0, 0, 0, 0, 8, 0, 61, 0, 0, 0}));
    EXPECT_EQ(steps[0].bGauze, 3);
    EXPECT_EQ(steps[0].bDumu, CCPL::m_stDumu.bPingShou);
    EXPECT_EQ(steps[0].bTranDumu, CCPL::m_stDumu.bTrocarTran);

    Row untouched = {8, 8, 8};
    SplitTrocarRow(s, untouched.data(), 3, 0);
    EXPECT_TRUE(s.m_pTrocarRecs[0].empty());
}

// An odd count adds a 186 row on the needle next to the run in the working direction: for marks on
// 4 to 6 that is needle 7 from side 0 and needle 3 from side 1. Where that needle would be 9 of 8,
// or 0, the row is left out. The return value counts the steps without it.
TEST(SmartTrocar, RecordStepsEndWithAParityRowInsideTheRow) {
    struct Case {
        Row marks;
        int side;
        int steps;
        int parityNeedle;  // 0: no parity row
    };
    const Case cases[] = {
        {{0, 0, 0, kT, kT, kT, 0, 0}, 0, 3, 7},
        {{0, 0, 0, kT, kT, kT, 0, 0}, 1, 3, 3},
        {{0, 0, 0, 0, 0, 159, 159, 159}, 0, 3, 0},  // reaches the width
        {{kT, kT, kT, 0, 0, 0, 0, 0}, 1, 3, 0},     // reaches needle 1
        {{0, kT, kT, 0, 0, 0, 0, 0}, 0, 2, 0},
        {{0, 0, 0, 0, 0, 0, 0, 0}, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SmartContext s;
        s.m_pTrocarRecs.assign(1, {});
        s.m_pInsRows.assign(1, {});
        s.m_pTrocarRecs[0].push_back(NewInsRow(8));
        s.m_pTrocarRecs[0].back().row = c.marks;
        EXPECT_EQ(AddTrocarRecSteps(s, 8, 0, c.side, 1), c.steps);
        const InsRowList& rows = s.m_pInsRows[0];
        ASSERT_EQ(rows.size(), static_cast<size_t>(c.steps + (c.parityNeedle != 0 ? 1 : 0)));
        if (c.parityNeedle != 0) {
            Row parity(8, 0);
            parity[c.parityNeedle - 1] = 186;
            EXPECT_EQ(rows.back().row, parity);
            EXPECT_EQ(rows.back().bDumu, 0);
        }
    }
}

// A missing record is an error that stops at the row, unlike a record with no marks, which gives 0
// steps.
TEST(SmartTrocar, RecordStepsWithoutARecordStopAtTheRow) {
    SmartContext s;
    s.m_pTrocarRecs.assign(3, {});
    s.m_pInsRows.assign(3, {});
    EXPECT_EQ(AddTrocarRecSteps(s, 8, 2, 0, 1), ZT_ST_KNIT_TYPE_ERROR);
    EXPECT_EQ(s.m_nStopStatus, ZT_ST_KNIT_TYPE_ERROR);
    EXPECT_EQ(s.m_nStopRow, 2);
    EXPECT_TRUE(s.m_pInsRows[2].empty());
}

// Flag 1 moves the left run of the next row into the current one, flag 0 the run after it. The
// moved run is stretched to the edge of the current row's stitches: marks on 3 and 4 become 1 to 4
// when the current row starts at needle 1. The next row loses the marks that moved and keeps a run
// that was not chosen.
TEST(SmartTrocar, MarksMoveDownFromTheNextRow) {
    struct Case {
        const char* name;
        Row cur, next;
        int flag;
        Row curAfter, nextAfter;
    };
    const Case cases[] = {
        {"left run, widened to the first stitch",
         {0, 0, 0, 8, 8, 8, 8, 8}, {0, kT, kT, 8, 8, 8, 0, 0}, 1,
         {0, kT, kT, 8, 8, 8, 8, 8}, {0, 0, 0, 8, 8, 8, 0, 0}},
        {"left run reaching back over the current row",
         {8, 8, 8, 8, 8, 8, 0, 0}, {0, 0, kT, kT, 8, 8, 0, 0}, 1,
         {kT, kT, kT, kT, 8, 8, 0, 0}, {0, 0, 0, 0, 8, 8, 0, 0}},
        {"flag clear: the run after the left run, widened to the last stitch",
         {8, 8, 8, 8, 8, 8, 8, 0}, {kT, kT, 8, 8, 8, kT, 0, 0}, 0,
         {8, 8, 8, 8, 8, kT, kT, 0}, {kT, kT, 8, 8, 8, 0, 0, 0}},
        {"left run to the width", {8, 8, 8, 8, 8, 8, 8, 8}, Row(8, kT), 1, Row(8, kT), Row(8, 0)},
        {"nothing to move", {8, 8, 8, 0, 0, 0, 0, 0}, {8, 8, 0, 0, 0, 0, 0, 0}, 0,
         {8, 8, 8, 0, 0, 0, 0, 0}, {8, 8, 0, 0, 0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SmartContext s;
        Row cur = c.cur, next = c.next;
        SplitTrocarMarks(s, cur.data(), next.data(), 8, c.flag, 0);
        EXPECT_EQ(cur, c.curAfter);
        EXPECT_EQ(next, c.nextAfter);
    }
}

// Needles whose marks move are cleared in the mark row as well. Once its last code is gone the
// entry is reset, so a held mark row is not left empty.
TEST(SmartTrocar, MovedMarksLeaveTheMarkRow) {
    SmartContext s;
    s.m_pMarkRows.resize(2);
    s.m_pMarkRows[1] = NewInsRow(8);
    s.m_pMarkRows[1]->row = {0, 5, 5, 0, 0, 0, 0, 0};
    Row cur = {0, 0, 0, 8, 8, 8, 8, 8}, next = {0, kT, 8, 8, 0, 0, 0, 0};
    SplitTrocarMarks(s, cur.data(), next.data(), 8, 1, 1);
    ASSERT_TRUE(s.m_pMarkRows[1].has_value());
    EXPECT_EQ(s.m_pMarkRows[1]->row, (Row{0, 0, 5, 0, 0, 0, 0, 0}));
    next = {0, 0, kT, 8, 0, 0, 0, 0};
    cur = {0, 0, 0, 8, 8, 8, 8, 8};
    SplitTrocarMarks(s, cur.data(), next.data(), 8, 1, 1);
    EXPECT_FALSE(s.m_pMarkRows[1].has_value());
}

// Here the row b counts from 1, so b = 3 is index 2, and the rows below it have lower indices.
// Near the left end or the first stitch the answer is 1 whatever lies below. Further in, codes
// such as 8 in the rows below refuse the start, while 0, 16 and 186 do not.
TEST(SmartTrocar, CanStartPartTflwRules) {
    constexpr int kRows = 4;
    struct Case {
        const char* name;
        int a, b;
        uint8_t below;  // code on needles 9..11 of the rows below row b
        int expected;
    };
    const Case cases[] = {
        {"no needle", 0, 3, 8, 0},
        {"negative", -2, 3, 8, 0},
        {"near the left end", 3, 3, 8, 1},
        {"near the first stitch", 6, 3, 8, 1},
        {"near the last stitch", 22, 3, 8, 0},
        {"crowded", 12, 3, 8, 0},
        {"only the row's own stitches", 12, 3, 0, 1},
        {"no-selection codes do not count", 12, 3, 186, 1},
        {"16 does not count", 12, 3, 16, 1},
        {"row 1 has no rows below", 12, 1, 8, 1},
        {"row 2 has one", 12, 2, 8, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestPattern p(kWidth, kRows);
        for (int r = 0; r < kRows; ++r) {
            // Row b is painted with 8 and the other rows with the case's code, on needles 2 to 24.
            for (int n = 2; n <= 25 && n <= kWidth; ++n) p.Row(0, r)[n - 1] = r == c.b - 1 ? 8 : c.below;
        }
        EXPECT_EQ(CanStartPartTflw(p.Plane(0), kWidth, kRows, c.a, c.b), c.expected);
    }
}

// Counts marks from the given needle to the right until another code or the width ends them:
// needle 2 gives 2, needle 5 gives 1. Needles 0 and 6 lie outside the five and give 0.
TEST(SmartTrocar, RunNeedleCounter) {
    const Row row = {kT, kT, kT, 8, kT};
    const std::pair<int, int> cases[] = {{1, 3}, {2, 2}, {4, 0}, {5, 1}, {0, 0}, {6, 0}};
    for (const auto& [needle, count] : cases) {
        EXPECT_EQ(GetTrocarRunCount(row.data(), 5, needle), count) << needle;
    }
}

}  // namespace trocar_test

// The inlay expansion: the walk over the area (pass directions, transfer marks, the
// run's end, carried-over rows) and the rebuild that puts the generated rows in place
// of the area's rows.

#include <gtest/gtest.h>

#include <vector>

#include "tests/ulmo/smart/rebuild_fixture.h"
#include "ulmo/model/ccpl.h"
#include "ulmo/model/status_codes.h"
#include "ulmo/model/zt_opt.h"
#include "ulmo/smart/inlay_expand.h"
#include "ulmo/smart/inlay_expand_rebuild.h"
#include "ulmo/smart/inlay_expand_walk.h"

namespace zt_test {
namespace inlay_expand_test {

using Row = std::vector<uint8_t>;

constexpr int kWidth = 12;
constexpr uint8_t kInlay = 40;

TestPattern Design(const std::vector<uint8_t>& types, int canvas) { return RebuildDesign(kWidth, types, canvas); }

tagINSROW Generated(uint8_t code, uint8_t carrier) {
    tagINSROW row = NewInsRow(kWidth);
    row.row[1] = code;
    row.bGauze = carrier;
    return row;
}

// A context with its per-row lists made for the canvas.
SmartContext Started(int canvas) {
    SmartContext s;
    SetUpInlayRun(s, canvas, nullptr);
    return s;
}

TEST(InlayRebuild, GeneratedRowsTakeTheAreaRowsPlaceInKnittingOrder) {
    TestPattern p = Design({0, kInlay, 0, 0}, 12);
    SmartContext s = Started(p.Rows());
    tagINSROW first = Generated(161, 3);
    first.bSide = 2;
    first.wGauze2 = 0x0105;
    first.bTag = 7;
    tagINSROW second = Generated(186, 0);
    second.bDumu = 9;
    second.bKnitType = 3;
    second.bFlag = 1;
    s.m_pInsRows[1] = {first, second};
    s.m_pDropRows[1] = {Generated(17, 0)};
    s.m_pMarkRows[1] = Generated(100, 0);
    TestPattern before = p;

    ASSERT_EQ(RebuildInlay(s, DesignOf(p), 4, 2), 0);
    EXPECT_EQ(Height(p), 8);
    // Row 0 stays, row 1 gives way to its rows, rows 2 and 3 follow them.
    EXPECT_EQ(p.GetRow(0, 0), before.GetRow(0, 0));
    EXPECT_EQ(p.Row(0, 1)[1], 161);
    EXPECT_EQ(p.Row(0, 2)[1], 186);
    EXPECT_EQ(p.Row(0, 3)[1], 17);
    EXPECT_EQ(p.Row(0, 4)[1], 17);
    EXPECT_EQ(p.Row(0, 5)[1], 100);
    for (int plane = 0; plane < 3; ++plane) {
        EXPECT_EQ(p.GetRow(plane, 6), before.GetRow(plane, 2));
        EXPECT_EQ(p.GetRow(plane, 7), before.GetRow(plane, 3));
        for (int r = 1; r <= 5; ++r) EXPECT_EQ(p.Row(plane, r)[0], 0) << plane << " " << r;
    }
    for (int r = 1; r <= 5; ++r) EXPECT_EQ(ulmo::GetOptSrcLine(p.OptRow(r)), 2) << r;

    struct Expect {
        int row, byte;
        uint8_t value;
    };
    const Expect bytes[] = {
        // The carrier row: carrier, second carrier, side, tag, the source's density
        // and, as the area row's last carrier row, its clamp and cutter bytes.
        {1, 59, 3}, {1, 67, 5}, {1, 60, 0}, {1, 68, 0}, {1, 65, 2}, {1, 54, 0}, {1, 13, 7},
        {1, 24, 33}, {1, 35, 0}, {1, 75, 5}, {1, 76, 6}, {1, 77, 7}, {1, 12, 0},
        // The row without a carrier: its density everywhere, its knit type, its flag.
        {2, 59, 0}, {2, 24, 9}, {2, 35, 9}, {2, 39, 9}, {2, 43, 9}, {2, 47, 9}, {2, 54, 3},
        {2, 12, 1}, {2, 75, 0}, {2, 13, 0},
        // Drop rows and the mark row.
        {3, 59, 0}, {3, 54, 0}, {3, 12, 0}, {4, 12, 0}, {5, 12, 1}, {5, 59, 0}, {5, 54, 0},
        // The end mark stays on the last source row.
        {7, 95, 1}, {6, 95, 0}, {5, 95, 0},
    };
    for (const Expect& e : bytes) EXPECT_EQ(Byte(p, e.row, e.byte), e.value) << e.row << "/" << e.byte;
    EXPECT_TRUE(s.m_pInsRows[1].empty());
    EXPECT_FALSE(s.m_pMarkRows[1].has_value());
}

TEST(InlayRebuild, KeptSourceRowKeepsItsClampBytesAndCarrierRowsUseTheYarnDensity) {
    TestPattern p = Design({0, 0, 0}, 8);
    SmartContext s = Started(p.Rows());
    s.m_pInsRows[1] = {Generated(161, 2)};
    const uint8_t savedEnable = CCPL::m_nEnableYarnDumu;
    const uint8_t savedDumu = CCPL::m_nYarnDumu[1];
    CCPL::m_nEnableYarnDumu = 1;
    CCPL::m_nYarnDumu[1] = 44;
    const int result = RebuildInlay(s, DesignOf(p), 3, 3);
    CCPL::m_nEnableYarnDumu = savedEnable;
    CCPL::m_nYarnDumu[1] = savedDumu;
    ASSERT_EQ(result, 0);
    EXPECT_EQ(Height(p), 4);
    EXPECT_EQ(p.Row(0, 1)[1], 161);
    EXPECT_EQ(Byte(p, 1, ZT_OPT::kKnitDumu), 44);
    EXPECT_EQ(Byte(p, 1, ZT_OPT::kClampClose), 0);
    EXPECT_EQ(Byte(p, 2, ZT_OPT::kClampClose), 5);
    EXPECT_EQ(p.Row(0, 2)[0], 11);
}

TEST(InlayRebuild, AnAreaAtTheEndLeavesTheEndMarkOnItsLastGeneratedRow) {
    TestPattern p = Design({0, 0, kInlay}, 8);
    p.OptRow(2)[ZT_OPT::kEndMark] = 12;  // an end with another mark
    SmartContext s = Started(p.Rows());
    s.m_pInsRows[2] = {Generated(161, 1), Generated(162, 2)};
    ASSERT_EQ(RebuildInlay(s, DesignOf(p), 3, 3), 0);
    EXPECT_EQ(Height(p), 4);
    EXPECT_EQ(p.Row(0, 3)[1], 162);
    EXPECT_EQ(Byte(p, 3, ZT_OPT::kEndMark), 12);
}

TEST(InlayRebuild, DropRowsAfterTheEndRowTakeTheEndMark) {
    TestPattern p = Design({kInlay, 0, 0}, 10);
    SmartContext s = Started(p.Rows());
    s.m_pInsRows[0] = {Generated(161, 1)};
    s.m_pDropRows[2] = {Generated(17, 0)};
    ASSERT_EQ(RebuildInlay(s, DesignOf(p), 3, 1), 0);
    EXPECT_EQ(Height(p), 5);
    EXPECT_EQ(Byte(p, 2, ZT_OPT::kEndMark), 0);
    EXPECT_EQ(p.Row(0, 4)[1], 17);
    EXPECT_EQ(Byte(p, 4, ZT_OPT::kEndMark), 1);
}

TEST(InlayRebuild, TheLastCanvasRowStaysFreeAndADropPairNeedsFourRowsBelowIt) {
    struct Case {
        const char* name;
        int canvas;
        bool drop;  // one drop row instead of two carrier rows
        int result;
    };
    // Two source rows, the second an area row: three carrier rows make four rows in
    // all; a drop pair after row 0 of the area makes three, its upper row at index 2.
    const Case cases[] = {
        {"one row free", 5, false, 0},
        {"canvas full", 4, false, -110},
        {"pair with four below", 5, true, 0},
        {"pair with three below", 4, true, -110},
    };
    for (const Case& c : cases) {
        TestPattern p = Design({0, kInlay}, c.canvas);
        SmartContext s = Started(p.Rows());
        if (c.drop) {
            s.m_pInsRows[1] = {Generated(161, 1)};
            s.m_pDropRows[1] = {Generated(17, 0)};
        } else {
            s.m_pInsRows[1] = {Generated(161, 1), Generated(162, 2), Generated(163, 3)};
        }
        TestPattern before = p;
        EXPECT_EQ(RebuildInlay(s, DesignOf(p), 2, 2), c.result) << c.name;
        if (c.result != 0) {
            for (int r = 0; r < p.Rows(); ++r) {
                EXPECT_EQ(p.GetRow(0, r), before.GetRow(0, r)) << c.name;
                EXPECT_EQ(Row(p.OptRow(r), p.OptRow(r) + ZT_OPT::kSize),
                          Row(before.OptRow(r), before.OptRow(r) + ZT_OPT::kSize))
                    << c.name;
            }
        }
    }
}

TEST(InlayRebuild, ProgressRunsUpTo100) {
    TestPattern p = Design({kInlay, 0, 0}, 10);
    SmartContext s = Started(p.Rows());
    s.m_pInsRows[0] = {Generated(161, 1)};
    int result = 0;
    const std::vector<int64_t> progress = ProgressOf([&] { return RebuildInlay(s, DesignOf(p), 3, 1); }, result);
    ASSERT_EQ(result, 0);
    const std::vector<int64_t> expected = {static_cast<int32_t>(0x80000000u + 33),
                                           static_cast<int32_t>(0x80000000u + 66),
                                           static_cast<int32_t>(0x80000000u + 100)};
    EXPECT_EQ(progress, expected);
}

// Rows 1-3 of the area hold carrier 1 over needles 3-8, row 4 follows it.
TestPattern AreaDesign(const std::vector<uint8_t>& types) {
    TestPattern p = Design(types, 40);
    for (size_t r = 0; r < types.size(); ++r) {
        p.Row(0, static_cast<int>(r))[0] = 0;
        for (int n = 3; n <= 8; ++n) p.Row(0, static_cast<int>(r))[n - 1] = types[r] == kInlay ? 161 : 1;
    }
    return p;
}

TEST(InlayWalk, AreaRowsAlternateTheirPassDirectionAndTheRowAfterGetsOne) {
    struct Case {
        const char* name;
        std::vector<uint8_t> types;
        int aEnd;
        std::vector<uint8_t> directions;  // byte 65 of each row after the walk
    };
    const Case cases[] = {
        {"one area", {0, kInlay, kInlay, kInlay, 0, 0}, 4, {0, 1, 2, 1, 2, 0}},
        // A plain row of type 1 does not end the run: the next area row starts anew.
        {"type 1 between", {0, kInlay, kInlay, 1, kInlay, 0, 0}, 5, {0, 1, 2, 0, 1, 2, 0}},
        {"to the end", {0, 0, kInlay, kInlay}, 4, {0, 0, 1, 2}},
    };
    for (const Case& c : cases) {
        TestPattern p = AreaDesign(c.types);
        SmartContext s = Started(p.Rows());
        int aEnd = -1;
        ASSERT_EQ(WalkInlayArea(s, DesignOf(p), static_cast<int>(c.types.size()), aEnd), 0) << c.name;
        EXPECT_EQ(aEnd, c.aEnd) << c.name;
        for (size_t r = 0; r < c.types.size(); ++r) {
            EXPECT_EQ(Byte(p, static_cast<int>(r), ZT_OPT::kGauzeDrt), c.directions[r]) << c.name << " row " << r;
        }
    }
}

// The code at needle n (1-based) of row r's mark row, or, once the row generator has
// taken it into a transfer row of its own, of that row; 0 when none holds one.
uint8_t MarkAt(const SmartContext& s, int r, int n) {
    const auto& mark = s.m_pMarkRows[static_cast<size_t>(r)];
    if (mark && mark->row[static_cast<size_t>(n - 1)] != 0) return mark->row[static_cast<size_t>(n - 1)];
    for (const tagINSROW& row : s.m_pInsRows[static_cast<size_t>(r)]) {
        if (row.bFlag != 0 && row.row[static_cast<size_t>(n - 1)] != 0) return row.row[static_cast<size_t>(n - 1)];
    }
    return 0;
}

TEST(InlayWalk, TransferMarksFollowTheNextRowsBedUnlessTheRowIsNotLinked) {
    struct Case {
        const char* name;
        uint8_t cur, next;  // codes at needles 5-6 of rows 1 and 2
        uint8_t noLink;
        uint8_t mark;  // for needles 5-6 of row 1, 0 none
    };
    const Case cases[] = {
        {"front to back colour", 161, 141, 0, 100},
        {"front to back stitch", 161, 2, 0, 100},
        {"back to front colour", 141, 161, 0, 110},
        {"back to front stitch", 141, 1, 0, 110},
        {"same bed", 161, 162, 0, 0},
        {"not linked", 161, 141, 1, 0},
    };
    for (const Case& c : cases) {
        TestPattern p = AreaDesign({0, kInlay, kInlay, 0});
        p.Row(0, 1)[4] = p.Row(0, 1)[5] = c.cur;
        p.Row(0, 2)[4] = p.Row(0, 2)[5] = c.next;
        p.OptRow(1)[ZT_OPT::kNoLink] = c.noLink;
        SmartContext s = Started(p.Rows());
        int aEnd = 0;
        ASSERT_EQ(WalkInlayArea(s, DesignOf(p), 4, aEnd), 0) << c.name;
        for (int n = 1; n <= kWidth; ++n) {
            EXPECT_EQ(MarkAt(s, 1, n), n == 5 || n == 6 ? c.mark : 0) << c.name << " needle " << n;
        }
    }
}

TEST(InlayWalk, AMarkRowMadeFromTheRowBeforeKeepsItsMarks) {
    TestPattern p = AreaDesign({0, kInlay, 0});
    p.Row(0, 1)[6] = 61;  // a transfer code still in the row
    SmartContext s = Started(p.Rows());
    s.m_pMarkRows[1] = NewInsRow(kWidth);
    s.m_pMarkRows[1]->row[3] = 100;
    int aEnd = 0;
    ASSERT_EQ(WalkInlayArea(s, DesignOf(p), 3, aEnd), 0);
    EXPECT_EQ(MarkAt(s, 1, 4), 100);
    EXPECT_EQ(MarkAt(s, 1, 7), 61);
    EXPECT_EQ(p.Row(0, 1)[6], 161);
}

TEST(InlayWalk, ACarriedOverRowWithoutCarrierPlanStopsAtItsRow) {
    TestPattern p = AreaDesign({0, 0, 0});
    SmartContext s = Started(p.Rows());
    s.m_wCarryMask = 1;
    std::vector<tagGAUZEINFO> plans(static_cast<size_t>(p.Rows()), tagGAUZEINFO{});
    s.m_pGauzeInfo = plans.data();
    int aEnd = 0;
    EXPECT_EQ(WalkInlayArea(s, DesignOf(p), 3, aEnd), ZT_ST_GAUZE_POS_ERROR);
    EXPECT_EQ(s.m_nStopStatus, ZT_ST_GAUZE_POS_ERROR);
    EXPECT_EQ(s.m_nStopRow, 0);
}

TEST(InlayExpand, ACarryOverOfAnEarlierRunDoesNotDrawInTheRowsBeforeTheArea) {
    TestPattern p = AreaDesign({0, kInlay, 0});
    SmartContext s;
    s.m_wCarryMask = 1;
    const uint8_t sides[16] = {};
    ASSERT_EQ(ExpandSmartInlay(s, p.Planes(), kWidth, p.Rows(), p.Opt(), sides), 0);
    EXPECT_EQ(s.m_nStopStatus, 0);
    EXPECT_EQ(Byte(p, 0, ZT_OPT::kKnitType), 0);
    EXPECT_EQ(p.Row(0, 0)[2], 1);
    EXPECT_TRUE(s.m_pInsRows.empty());
    EXPECT_TRUE(s.m_pMarkRows.empty());
}

TEST(InlayWalk, PendingSectionsTakeTheirPlaceAmongTheRowsSections) {
    // Carrier 1 over 1-4, carrier 2 over 5-10, carrier 3 over 11-12; carrier 4 pends.
    const std::vector<tagSUOGU> sects = {{1, 1, 4, 0}, {2, 5, 10, 0}, {3, 11, 12, 0}};
    struct Case {
        const char* name;
        int start;
        bool parked;       // carrier 4 in m_wPassMask
        uint8_t passDrt;   // the row's pass direction
        uint8_t side;      // carrier 4's side
        int16_t pos2;      // carrier 2's position
        size_t place;
    };
    const Case cases[] = {
        {"at a section's last needle, carrier at the right", 4, false, 0, 1, 3, 1},
        {"overlapped, carrier at the left", 7, false, 0, 0, 3, 2},
        {"overlapped, carrier at the right", 7, false, 0, 1, 3, 1},
        {"overlapped, parked, leftward row", 7, true, 1, 0, 3, 1},
        {"overlapped, parked, rightward row", 7, true, 0, 1, 3, 2},
        {"after the last", 13, false, 0, 0, 3, 3},
        {"same start, other carrier placed", 5, false, 0, 0, 3, 1},
        {"same start, other carrier unplaced", 5, false, 0, 0, 0, 2},
        {"same start, unplaced, leftward row", 5, false, 1, 0, 0, 1},
        {"same start, parked, rightward row", 5, true, 0, 0, 3, 2},
        {"same start, parked, leftward row", 5, true, 1, 0, 3, 1},
    };
    for (const Case& c : cases) {
        SmartContext s;
        s.m_wPassMask = c.parked ? CCPL::GetMaskFromGauze(4) : 0;
        s.m_nPassDrt = c.passDrt;
        s.m_nGauzeDrt[3] = c.side;
        s.m_nGauzePos[1] = c.pos2;
        EXPECT_EQ(PendingSectPlace(s, sects, 4, c.start), c.place) << c.name;
    }
}

}  // namespace inlay_expand_test
}  // namespace zt_test

// The smart passes' framework: the splice of generated rows into the design, the
// bind-off steps of knit types 3 and 4, the neck-marker finder and the context.

#include <gtest/gtest.h>

#include <vector>

#include "tests/ulmo/model/test_pattern.h"
#include "tests/ulmo/smart/rebuild_fixture.h"
#include "ulmo/model/ccpl.h"
#include "ulmo/model/zt_opt.h"
#include "ulmo/smart/neck_marker.h"
#include "ulmo/smart/splice_rows.h"
#include "ulmo/smart/trocar_type_rows.h"

namespace zt_test {
namespace framework_test {

using Row = std::vector<uint8_t>;

constexpr int kWidth = 10;

// Every row tells itself apart in all three planes and its record: plane p holds
// 10 * (p + 1) + r at needle 1, the record its source row r + 1, knit type 5 and
// density 77; the last design row carries the end mark.
TestPattern Numbered(int rows, int canvas) {
    TestPattern p(kWidth, canvas);
    for (int r = 0; r < canvas; ++r) {
        for (int plane = 0; plane < 3; ++plane) p.Row(plane, r)[0] = static_cast<uint8_t>(10 * (plane + 1) + r);
        uint8_t* rec = p.OptRow(r);
        ulmo::SetOptSrcLine(rec, static_cast<uint16_t>(r + 1));
        rec[ZT_OPT::kKnitType] = 5;
        rec[ZT_OPT::kKnitDumu] = 77;
    }
    p.OptRow(rows - 1)[ZT_OPT::kEndMark] = 1;
    return p;
}


InsRowList Generated(std::initializer_list<uint8_t> firstCodes) {
    InsRowList list;
    for (uint8_t code : firstCodes) {
        list.push_back(NewInsRow(kWidth));
        list.back().row[1] = code;
        list.back().bGauze = code;
    }
    return list;
}

const InsRecordFill kCarrierTo59 = [](uint8_t* rec, const tagINSROW& row) {
    rec[ZT_OPT::kGauze1] = row.bGauze;
};


TEST(SpliceInsRows, InsertedRowsFollowTheirRowAndMoveTheRestUp) {
    TestPattern p = Numbered(4, 8);
    TestPattern before = Numbered(4, 8);
    InsRowList list = Generated({101, 102});
    list[0].second = Row(kWidth, 55);  // a pass that fills plane 1 too
    std::vector<SpliceBlock> blocks = {{2, 1, &list}};

    ASSERT_EQ(SpliceInsRows(DesignOf(p), 4, blocks, CanvasLimit::ExactFit, kCarrierTo59), 0);

    // Rows 0 and 1 keep every byte.
    for (int r = 0; r < 2; ++r) {
        for (int plane = 0; plane < 3; ++plane) EXPECT_EQ(p.GetRow(plane, r), before.GetRow(plane, r));
        EXPECT_EQ(std::vector<uint8_t>(p.OptRow(r), p.OptRow(r) + ZT_OPT::kSize),
                  std::vector<uint8_t>(before.OptRow(r), before.OptRow(r) + ZT_OPT::kSize));
    }
    // The generated rows, first made lowest, with the anchor's record less its work bytes.
    for (int k = 0; k < 2; ++k) {
        const int r = 2 + k;
        SCOPED_TRACE(r);
        Row plane0(kWidth, 0);
        plane0[1] = static_cast<uint8_t>(101 + k);
        EXPECT_EQ(p.GetRow(0, r), plane0);
        EXPECT_EQ(p.GetRow(1, r), k == 0 ? Row(kWidth, 55) : Row(kWidth, 0));
        EXPECT_EQ(p.GetRow(2, r), Row(kWidth, 0));
        EXPECT_EQ(ulmo::GetOptSrcLine(p.OptRow(r)), 2);
        EXPECT_EQ(p.OptRow(r)[ZT_OPT::kKnitType], 0);
        EXPECT_EQ(p.OptRow(r)[ZT_OPT::kKnitDumu], 77);
        EXPECT_EQ(p.OptRow(r)[ZT_OPT::kEndMark], 0);
        EXPECT_EQ(p.OptRow(r)[ZT_OPT::kGauze1], 101 + k);
    }
    // Former rows 2 and 3 now stand at 4 and 5; the end mark went up with row 3.
    for (int r = 2; r < 4; ++r) {
        for (int plane = 0; plane < 3; ++plane) EXPECT_EQ(p.GetRow(plane, r + 2), before.GetRow(plane, r));
        EXPECT_EQ(ulmo::GetOptSrcLine(p.OptRow(r + 2)), r + 1);
    }
    EXPECT_EQ(Height(p), 6);
    // Rows above the new end keep what they held.
    EXPECT_EQ(p.GetRow(0, 6), before.GetRow(0, 6));
    EXPECT_TRUE(list.empty());
    EXPECT_EQ(blocks[0].placedAt, 2);
}

TEST(SpliceInsRows, ListsOnBothSidesOfOneAnchor) {
    // The bind-off layout: row 2's steps before it, row 3's list right after row 2,
    // both copying row 2's record; blocks given in any order.
    TestPattern p = Numbered(5, 12);
    InsRowList after = Generated({201});
    InsRowList beforeRow = Generated({101, 102, 103});
    std::vector<SpliceBlock> blocks = {{3, 2, &after}, {2, 2, &beforeRow}};

    ASSERT_EQ(SpliceInsRows(DesignOf(p), 5, blocks, CanvasLimit::ExactFit, kCarrierTo59), 0);
    const std::vector<int> plane0 = {10, 11, 101, 102, 103, 12, 201, 13, 14};
    for (int r = 0; r < 9; ++r) {
        const int code = plane0[r] > 100 ? p.Row(0, r)[1] : p.Row(0, r)[0];
        EXPECT_EQ(code, plane0[r]) << "row " << r;
        if (plane0[r] > 100) {
            EXPECT_EQ(ulmo::GetOptSrcLine(p.OptRow(r)), 3) << "row " << r;
        }
    }
    EXPECT_EQ(Height(p), 9);
    EXPECT_EQ(blocks[0].placedAt, 2);  // sorted by row
    EXPECT_EQ(blocks[1].placedAt, 6);
}

TEST(SpliceInsRows, AnchorAboveItsRows) {
    // Rows that go before row 1 but copy row 3's record, which has moved by then.
    TestPattern p = Numbered(4, 8);
    p.OptRow(3)[ZT_OPT::kKnitDumu] = 33;
    InsRowList list = Generated({101});
    std::vector<SpliceBlock> blocks = {{1, 3, &list}};
    ASSERT_EQ(SpliceInsRows(DesignOf(p), 4, blocks, CanvasLimit::ExactFit, kCarrierTo59), 0);
    EXPECT_EQ(p.Row(0, 1)[1], 101);
    EXPECT_EQ(ulmo::GetOptSrcLine(p.OptRow(1)), 4);
    EXPECT_EQ(p.OptRow(1)[ZT_OPT::kKnitDumu], 33);
}

TEST(SpliceInsRows, CanvasLimit) {
    struct Case {
        CanvasLimit limit;
        int rows;
        int inserted;
        int result;
    };
    // Canvas of 8 rows: systems 4 and 5 may fill it, the others keep one row free.
    const Case cases[] = {
        {CanvasLimit::ExactFit, 5, 3, 0},
        {CanvasLimit::ExactFit, 5, 4, -110},
        {CanvasLimit::KeepFreeRow, 5, 2, 0},
        {CanvasLimit::KeepFreeRow, 5, 3, -110},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.rows << " + " << c.inserted);
        TestPattern p = Numbered(c.rows, 8);
        TestPattern before = Numbered(c.rows, 8);
        InsRowList list(static_cast<size_t>(c.inserted), NewInsRow(kWidth));
        std::vector<SpliceBlock> blocks = {{0, 0, &list}};
        EXPECT_EQ(SpliceInsRows(DesignOf(p), c.rows, blocks, c.limit, nullptr), c.result);
        if (c.result == 0) {
            EXPECT_EQ(Height(p), c.rows + c.inserted);
        } else {
            // Nothing changed, and the rows stay listed.
            for (int r = 0; r < 8; ++r) EXPECT_EQ(p.GetRow(0, r), before.GetRow(0, r));
            EXPECT_EQ(Height(p), c.rows);
            EXPECT_EQ(list.size(), static_cast<size_t>(c.inserted));
        }
    }
}

class TrocarTypeRows : public ::testing::Test {
protected:
    void SetUp() override {
        saved_ = CCPL::m_stDumu;
        CCPL::m_stDumu.bPingShou = 41;
        CCPL::m_stDumu.bTrocarTran = 42;
    }
    void TearDown() override { CCPL::m_stDumu = saved_; }

    // Rows 0-2 of a canvas of `canvas` rows; row 1 of the knit type with 158 on needles
    // first..first+n-1 between stitches.
    TestPattern Design(uint8_t type, int first, int n, int canvas = 16) {
        TestPattern p = Numbered(3, canvas);
        for (int r = 0; r < 3; ++r) p.SetRow(0, r, Row(kWidth, 1));
        for (int k = 0; k < n; ++k) p.Row(0, 1)[first - 1 + k] = 158;
        p.OptRow(1)[ZT_OPT::kKnitType] = type;
        return p;
    }
    ST_DUMU saved_{};
};

TEST_F(TrocarTypeRows, AShortRunIsOnlyErased) {
    TestPattern p = Design(3, 2, 3);
    ASSERT_EQ(ExpandTrocarTypeRows(DesignOf(p)), 0);
    EXPECT_EQ(p.GetRow(0, 1), Row({1, 0, 0, 0, 1, 1, 1, 1, 1, 1}));
    EXPECT_EQ(p.OptRow(1)[ZT_OPT::kKnitType], 3);
    EXPECT_EQ(Height(p), 3);
}

TEST_F(TrocarTypeRows, FiveNeedlesGiveFiveStepsAndAParityRow) {
    TestPattern p = Design(3, 2, 5);
    ASSERT_EQ(ExpandTrocarTypeRows(DesignOf(p)), 0);
    // Steps from needle 2 rightwards: 71 at 2 + m, 8 two needles on; then 186 at 7.
    const std::vector<Row> rows = {
        {0, 71, 0, 8, 0, 0, 0, 0, 0, 0}, {0, 0, 71, 0, 8, 0, 0, 0, 0, 0},
        {0, 0, 0, 71, 0, 8, 0, 0, 0, 0}, {0, 0, 0, 0, 71, 0, 8, 0, 0, 0},
        {0, 0, 0, 0, 0, 71, 0, 8, 0, 0}, {0, 0, 0, 0, 0, 0, 186, 0, 0, 0},
    };
    for (int m = 0; m < 6; ++m) {
        SCOPED_TRACE(m);
        const uint8_t* rec = p.OptRow(1 + m);
        EXPECT_EQ(p.GetRow(0, 1 + m), rows[m]);
        EXPECT_EQ(p.GetRow(1, 1 + m), Row(kWidth, 0));
        EXPECT_EQ(ulmo::GetOptSrcLine(rec), 2);
        EXPECT_EQ(rec[ZT_OPT::kEndMark], 0);
        for (int b : {24, 35, 39, 43, 47}) EXPECT_EQ(rec[b], m < 5 ? 41 : (b == 24 ? 77 : 0)) << b;
        for (int b : {25, 36, 40, 44, 48}) EXPECT_EQ(rec[b], m < 5 ? 42 : 0) << b;
    }
    EXPECT_EQ(p.GetRow(0, 7), Row({1, 0, 0, 0, 0, 0, 1, 1, 1, 1}));
    EXPECT_EQ(p.OptRow(7)[ZT_OPT::kKnitType], 0);
    EXPECT_EQ(p.Row(1, 7)[0], 21);  // the row itself with its other planes
    EXPECT_EQ(Height(p), 9);
}

TEST_F(TrocarTypeRows, LeftwardsStepsStayInsideTheRow) {
    // Knit type 4 from the run's last needle 10: 61 at 10 - m and 8 at 8 - m; an even
    // run has no parity row.
    TestPattern p = Design(4, 7, 4);
    ASSERT_EQ(ExpandTrocarTypeRows(DesignOf(p)), 0);
    EXPECT_EQ(p.GetRow(0, 1), Row({0, 0, 0, 0, 0, 0, 0, 8, 0, 61}));
    EXPECT_EQ(p.GetRow(0, 4), Row({0, 0, 0, 0, 8, 0, 61, 0, 0, 0}));
    EXPECT_EQ(p.GetRow(0, 5), Row({1, 1, 1, 1, 1, 1, 0, 0, 0, 0}));
    // Type 3 at the right edge: the 8 two needles on falls outside and is left out.
    TestPattern q = Design(3, 6, 5);
    ASSERT_EQ(ExpandTrocarTypeRows(DesignOf(q)), 0);
    EXPECT_EQ(q.GetRow(0, 5), Row({0, 0, 0, 0, 0, 0, 0, 0, 0, 71}));
    EXPECT_EQ(q.GetRow(0, 6), Row(kWidth, 0));  // 186 would stand at needle 11
}

TEST_F(TrocarTypeRows, NoRoomLeavesTheRowWhole) {
    // Three rows and six steps need ten canvas rows, one of them free.
    TestPattern fits = Design(3, 2, 5, 10);
    EXPECT_EQ(ExpandTrocarTypeRows(DesignOf(fits)), 0);
    EXPECT_EQ(Height(fits), 9);
    TestPattern full = Design(3, 2, 5, 9);
    TestPattern before = Design(3, 2, 5, 9);
    EXPECT_EQ(ExpandTrocarTypeRows(DesignOf(full)), -110);
    for (int r = 0; r < 9; ++r) EXPECT_EQ(full.GetRow(0, r), before.GetRow(0, r));
    EXPECT_EQ(full.OptRow(1)[ZT_OPT::kKnitType], 3);
}

TEST(FindNeckMarker, SpansFromTheFirstToTheLastMarker) {
    tagINSROWS ctx;
    const Row row = {163, 1, 159, 159, 1, 165, 159, 1, 0, 0};
    EXPECT_EQ(FindNeckMarker(ctx, row.data(), kWidth), 1);
    EXPECT_EQ(ctx.m_nNeckStart, 3);
    EXPECT_EQ(ctx.m_nNeckEnd, 7);
    EXPECT_EQ(ctx.m_nNeckYarn, 3);

    const Row none = {161, 1, 1, 0, 0, 0, 0, 0, 0, 0};
    EXPECT_EQ(FindNeckMarker(ctx, none.data(), kWidth), 0);
    EXPECT_EQ(ctx.m_nNeckStart, -1);
    EXPECT_EQ(ctx.m_nNeckEnd, -1);
    EXPECT_EQ(ctx.m_nNeckYarn, 0);

    const Row noCarrier = {1, 159, 0, 0, 0, 0, 0, 0, 0, 159};
    EXPECT_EQ(FindNeckMarker(ctx, noCarrier.data(), kWidth), 1);
    EXPECT_EQ(ctx.m_nNeckStart, 2);
    EXPECT_EQ(ctx.m_nNeckEnd, 10);
    EXPECT_EQ(ctx.m_nNeckYarn, 0);
}

TEST(SmartContext, ListsGoWhenThePassLeaves) {
    SmartContext ctx;
    {
        SmartRunLists lists(ctx);
        ctx.m_pInsRows.assign(4, {});
        ctx.m_pInsRows[1].push_back(NewInsRow(kWidth));
        ctx.m_pTrocarRecs.assign(4, {});
        ctx.m_pMarkRows.assign(4, std::nullopt);
        ctx.m_pNeedleMask.assign(kWidth, 0);
        ctx.m_nNeckStart = 3;
    }
    EXPECT_TRUE(ctx.m_pInsRows.empty());
    EXPECT_TRUE(ctx.m_pTrocarRecs.empty());
    EXPECT_TRUE(ctx.m_pMarkRows.empty());
    EXPECT_TRUE(ctx.m_pNeedleMask.empty());
    EXPECT_EQ(ctx.m_nNeckStart, 3);  // the neck span carries to the next run

    const uint8_t sides[16] = {1, 0, 1};
    const int16_t positions[16] = {5, 0, 9};
    SetSmartGauzeDrt(ctx, sides);
    SetSmartGauzePos(ctx, positions);
    EXPECT_EQ(ctx.m_nGauzeDrt[2], 1);
    EXPECT_EQ(ctx.m_nSrcGauzeDrt[2], 1);
    EXPECT_EQ(ctx.m_nGauzePos[2], 9);
    EXPECT_EQ(ctx.m_nSrcGauzePos[0], 5);

    ctx.Stop(-121, 4);
    ctx.Clear();
    EXPECT_EQ(ctx.m_nStopStatus, 0);
    EXPECT_EQ(ctx.m_nNeckStart, 0);
    EXPECT_EQ(ctx.m_nGauzePos[2], 0);
}

}  // namespace framework_test
}  // namespace zt_test

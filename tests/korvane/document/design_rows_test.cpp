// Rows inserted into the planes and the strip together, refused when the canvas has no
// room for them.

#include <gtest/gtest.h>

#include <tuple>
#include <vector>

#include "korvane/document/auto_fill.h"
#include "korvane/document/design_rows.h"
#include "korvane/document/korvane_doc.h"

namespace korvane {
namespace design_rows_test {

constexpr int kWidth = 5, kHeight = 8;

// A design whose plane p row r holds 10p + r in every cell and whose strip row r holds r
// in every byte; rows 7 and 8 are empty.
struct Design : ::testing::Test {
    void SetUp() override {
        ASSERT_TRUE(doc.CreateCanvas(kWidth, kHeight));
        for (int r = 1; r <= 6; ++r) {
            for (int p = 0; p < kPlaneCount; ++p)
                for (int c = 1; c <= kWidth; ++c) Cell(p, c, r) = static_cast<uint8_t>(10 * p + r);
            for (int b = 0; b < kStripWidth; ++b) Strip(r, b) = static_cast<uint8_t>(r);
        }
    }
    uint8_t& Cell(int plane, int column, int row) {
        return doc.GetPlane(plane)[static_cast<size_t>(row - 1) * doc.GetRowStride() + column - 1];
    }
    // The planes and the strip one after the other.
    std::vector<uint8_t> Bytes() {
        std::vector<uint8_t> bytes;
        for (int p = 0; p < kPlaneCount; ++p) bytes.insert(bytes.end(), doc.GetPlane(p), doc.GetPlane(p) + doc.GetPlaneSize());
        bytes.insert(bytes.end(), doc.GetOptData(), doc.GetOptData() + doc.GetOptSize());
        return bytes;
    }
    uint8_t& Strip(int row, int byte) { return doc.GetOptData()[static_cast<size_t>(row - 1) * kStripStride + byte]; }

    CKorvaneDoc doc;
};

TEST_F(Design, RefusesWhatWouldPushAnythingOffTheTop) {
    const DesignGrids grids = GridsOf(doc);
    EXPECT_TRUE(HasRoomForRows(grids, 3, 2, NewStripRows::kCopyOfBelow));
    EXPECT_FALSE(HasRoomForRows(grids, 3, 3, NewStripRows::kCopyOfBelow));  // row 6 would go
    EXPECT_FALSE(HasRoomForRows(grids, 7, 2, NewStripRows::kCopyOfPushed));  // past the top
    EXPECT_FALSE(HasRoomForRows(grids, 1, 1, NewStripRows::kCopyOfBelow));   // no row below
    EXPECT_TRUE(HasRoomForRows(grids, 1, 1, NewStripRows::kCopyOfPushed));
    EXPECT_FALSE(HasRoomForRows(grids, 3, -1, NewStripRows::kCopyOfPushed));

    // One non-zero byte in the top row of any plane or of the strip takes the room.
    for (int part = 0; part <= kPlaneCount; ++part) {
        uint8_t& byte = part < kPlaneCount ? Cell(part, kWidth, 8) : Strip(8, kStripWidth - 1);
        byte = 1;
        const std::vector<uint8_t> before = Bytes();
        EXPECT_FALSE(InsertDesignRows(grids, 2, 1, NewStripRows::kCopyOfPushed)) << part;
        EXPECT_EQ(Bytes(), before) << part;
        byte = 0;
    }
    // The strip's padding bytes are no part of a row.
    Strip(8, kStripWidth) = 9;
    EXPECT_TRUE(HasRoomForRows(grids, 2, 1, NewStripRows::kCopyOfPushed));
}

// A new design's strip rows hold their default entries all the way up: such rows carry
// nothing of the design and may go, but not one byte beyond them.
TEST_F(Design, TopStripRowsHoldingOnlyTheirDefaultsMayBePushedOut) {
    AutoFillOptRows(doc.GetOptData(), 7, 8);
    const DesignGrids grids = GridsOf(doc);
    for (const int byte : {0, 26, 51, 95, 105, 129}) {
        uint8_t& value = Strip(8, byte);
        const uint8_t kept = value;
        value = static_cast<uint8_t>(value + 3);
        EXPECT_FALSE(HasRoomForRows(grids, 2, 1, NewStripRows::kCopyOfPushed)) << byte;
        value = kept;
    }
    ASSERT_TRUE(InsertDesignRows(grids, 2, 2, NewStripRows::kCopyOfPushed));
    EXPECT_EQ(Cell(0, 1, 8), 6);
    EXPECT_EQ(Strip(8, 24), 6);
}

// Two rows at row 3: the planes get empty rows 3 and 4 and rows 3-6 move to 5-8; the
// strip rows 3 … 6 hold the strip rows given for each way of filling them.
TEST_F(Design, InsertsInEveryPlaneAndTheStrip) {
    const std::tuple<NewStripRows, std::array<int, 4>> cases[] = {
        {NewStripRows::kCopyOfPushed, {3, 3, 3, 4}},
        {NewStripRows::kCopyOfBelow, {2, 2, 3, 4}},
        {NewStripRows::kCopyOfPushedKept, {3, 3, 3, 4}},
    };
    for (const auto& [strip, rows] : cases) {
        SetUp();
        ASSERT_TRUE(InsertDesignRows(GridsOf(doc), 3, 2, strip));
        for (int p = 0; p < kPlaneCount; ++p) {
            const int expected[] = {1, 2, 0, 0, 3, 4, 5, 6};
            for (int r = 1; r <= kHeight; ++r) {
                const int want = expected[r - 1] == 0 ? 0 : 10 * p + expected[r - 1];
                EXPECT_EQ(Cell(p, 1, r), want) << p << " " << r;
            }
        }
        for (int r = 3; r <= 6; ++r) EXPECT_EQ(Strip(r, 24), rows[static_cast<size_t>(r - 3)]) << r;
        EXPECT_EQ(Strip(8, 24), 6);
    }
    // The copies lose their one-row marks: knit type and carrier-in.
    SetUp();
    ASSERT_TRUE(InsertDesignRows(GridsOf(doc), 3, 2, NewStripRows::kCopyOfBelow));
    EXPECT_EQ(Strip(2, 54), 2);
    for (int r : {3, 4}) {
        EXPECT_EQ(Strip(r, 54), 0) << r;
        EXPECT_EQ(Strip(r, 63), 0) << r;
        EXPECT_EQ(Strip(r, 59), 2) << r;
    }
}

TEST_F(Design, NothingWithoutACanvas) {
    CKorvaneDoc empty;
    EXPECT_FALSE(InsertDesignRows(GridsOf(empty), 1, 1, NewStripRows::kCopyOfPushed));
    EXPECT_TRUE(InsertDesignRows(GridsOf(doc), 4, 0, NewStripRows::kCopyOfPushed));
}

// The trace follows the rows through insertions and deletions, whatever the strip rows
// of an insertion; a refused insertion and another design's rows leave it as it is.
TEST_F(Design, ATraceFollowsTheRowsWhileItLives) {
    const DesignGrids grids = GridsOf(doc);
    CKorvaneDoc other;
    ASSERT_TRUE(other.CreateCanvas(kWidth, kHeight));
    constexpr int kNew = RowTrace::kNewRow;
    {
        const RowTrace trace(grids);
        ASSERT_TRUE(InsertDesignRows(grids, 3, 1, NewStripRows::kCopyOfBelow));
        EXPECT_EQ(trace.Origins(), (std::vector<int>{0, 1, kNew, 2, 3, 4, 5, 6}));
        EXPECT_FALSE(InsertDesignRows(grids, 2, 2, NewStripRows::kCopyOfPushed));  // rows 7, 8 hold cells now
        DeleteDesignRows(grids, 1, 2);
        EXPECT_EQ(trace.Origins(), (std::vector<int>{kNew, 2, 3, 4, 5, 6, kNew, kNew}));
        ASSERT_TRUE(InsertDesignRows(grids, 2, 1, NewStripRows::kCopyOfPushedKept));
        EXPECT_EQ(trace.Origins(), (std::vector<int>{kNew, kNew, 2, 3, 4, 5, 6, kNew}));
        ASSERT_TRUE(InsertDesignRows(GridsOf(other), 1, 1, NewStripRows::kCopyOfPushed));
        EXPECT_EQ(trace.Origins(), (std::vector<int>{kNew, kNew, 2, 3, 4, 5, 6, kNew}));
    }
    // Without a trace nothing follows the rows.
    EXPECT_TRUE(InsertDesignRows(grids, 1, 1, NewStripRows::kCopyOfPushed));
}

}  // namespace design_rows_test
}  // namespace korvane

// The row and column tools on the three planes and the function strip.

#include "korvane/document/row_col_tools.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <vector>

#include "korvane/document/doc_edit.h"
#include "korvane/document/korvane_doc.h"
#include "korvane/document/undo_ring.h"
#include "tests/korvane/document/doc_contents.h"
#include "tests/support/program_folder.h"

namespace korvane {
namespace document_row_col_tools_test {

// Canvas size and planted values go together: the largest cell is 10 × 12 + 8 + 2 = 130, which
// fits a byte. A larger canvas must keep 10 r + c + p at 255 or below, or RowsOf and ColsOf would
// decode wrapped values.
constexpr int kW = 8;
constexpr int kH = 12;
// Strip bytes: column 25 (density) is kept by every copy, column 55 (knit type) is a
// one-row mark, column 60 a carrier.
constexpr int kDensity = 24;
// A zero-based byte offset, one less than the strip column it stands for: column 55 is byte 54.
constexpr int kKnitType = 54;
constexpr int kCarrier = 59;

// Rows and columns count from 1, planes from 0. The index steps by the document's row stride, not
// by kW, since a stored row can be wider than the canvas. The reference lets a test both plant and
// read a cell.
uint8_t& Cell(CKorvaneDoc& doc, int plane, int row, int col) {
    return doc.GetPlane(plane)[static_cast<size_t>(row - 1) * doc.GetRowStride() + col - 1];
}
// The row counts from 1 but the byte from 0, unlike the column of Cell, so strip column 1 is byte
// 0.
uint8_t& Strip(CKorvaneDoc& doc, int row, int byte) {
    return doc.GetOptData()[static_cast<size_t>(row - 1) * kStripStride + byte];
}

// A design whose cell (c, r) of plane p holds 10 r + c + p; strip row r holds r in
// column 1 and the density, 50 + r as knit type and 70 + r as carrier.
struct Design {
    Design() {
        doc.CreateCanvas(kW, kH);
        for (int r = 1; r <= kH; ++r) {
            for (int p = 0; p < kPlaneCount; ++p)
                for (int c = 1; c <= kW; ++c)
                    Cell(doc, p, r, c) = static_cast<uint8_t>(10 * r + c + p);
            // Bytes 0 and 24 hold the plain row number, so their expected lists read like those of
            // RowsOf. Knit types run from 51 to 62 and carriers from 71 to 82, so one cannot be
            // mistaken for the other.
            Strip(doc, r, 0) = static_cast<uint8_t>(r);
            Strip(doc, r, kDensity) = static_cast<uint8_t>(r);
            Strip(doc, r, kKnitType) = static_cast<uint8_t>(50 + r);
            Strip(doc, r, kCarrier) = static_cast<uint8_t>(70 + r);
        }
    }

    // The original row each row of plane p's column c holds (0 for a cleared cell, -1
    // for anything else).
    std::vector<int> RowsOf(int plane, int col) {
        std::vector<int> out;
        for (int r = 1; r <= kH; ++r) {
            // Taking off column and plane leaves ten times the original row: 53 in column 3 of
            // plane 0 gives 50, so row 5. A cell that slid sideways, such as 54 in column 3,
            // leaves 51 and is reported as -1.
            const int v = Cell(doc, plane, r, col) - col - plane;
            // The test for a cleared cell reads the raw byte, because v is negative then. No
            // planted cell is 0; the smallest is 10 + 1 + 0 = 11.
            out.push_back(Cell(doc, plane, r, col) == 0            ? 0
                          : v % 10 == 0 && v >= 10 && v <= 10 * kH ? v / 10
                                                                   : -1);
        }
        return out;
    }
    // The original columns row r of plane p holds (0 for a cleared cell).
    std::vector<int> ColsOf(int plane, int row) {
        std::vector<int> out;
        for (int c = 1; c <= kW; ++c) {
            // Takes the cell as still being in its own row: 47 in row 4 of plane 2 gives column 5.
            // A cell from the row above would come out ten too high rather than be flagged.
            const int v = Cell(doc, plane, row, c);
            out.push_back(v == 0 ? 0 : v - 10 * row - plane);
        }
        return out;
    }
    std::vector<int> StripBytes(int byte) {
        std::vector<int> out;
        for (int r = 1; r <= kH; ++r) out.push_back(Strip(doc, r, byte));
        return out;
    }

    // One run as one edit, as the view makes it.
    bool Run(const RowColRequest& request) {
        // The edit is opened before the tool runs, with the parts named by the same request,
        // because undo needs their contents from before the change. Commit follows whether or not
        // the tool changed anything.
        DocEdit edit(doc, RowColToolParts(request));
        const bool changed = RunRowColTool(doc, request);
        edit.Commit();
        return changed;
    }

    CKorvaneDoc doc;
};

// A request with the counts the settings file holds now, the strip shown.
RowColRequest Request(int tool, int col, int row, int repeat = 1) {
    RowColRequest r;
    r.tool = tool;
    r.cell = {col, row};
    r.repeat = repeat;
    // The settings are read at this moment, so a test has to write its file before it builds the
    // request; a later write does not reach these counts.
    r.counts = ReadRowColCounts();
    r.stripView = true;
    return r;
}

class RowColTools : public ::testing::Test {
protected:
    // Declared before d_, so the folder is in place when the design is built and outlives it. Both
    // are new for each test, which therefore starts without settings.
    zt_test::ScopedProgramFolder folder_;
    Design d_;
};

TEST_F(RowColTools, CountsComeFromTheSettingsFileWithOneAsDefault) {
    const RowColCounts none = ReadRowColCounts();
    EXPECT_EQ(
        (std::vector<int>{none.insertRows, none.deleteRows, none.insertCols, none.deleteCols}),
        (std::vector<int>{1, 1, 1, 1}));
    // Four different values, so a key read into the wrong field shows.
    ASSERT_TRUE(folder_.WriteIni(
        "[InsertDelSet]\nInsertRowNum=2\nDelRowNum=3\nInsertColNum=4\nDelColNum=5\n"));
    const RowColCounts set = ReadRowColCounts();
    EXPECT_EQ((std::vector<int>{set.insertRows, set.deleteRows, set.insertCols, set.deleteCols}),
              (std::vector<int>{2, 3, 4, 5}));
}

TEST_F(RowColTools, CopiedRowsRepeatTheRowAndTheStripKeepsItsSettingsButNotItsMarks) {
    ASSERT_TRUE(folder_.WriteIni("[InsertDelSet]\nInsertRowNum=2\n"));
    ASSERT_TRUE(d_.Run(Request(21, 3, 5)));
    // The new rows are 5 and 6, and the old row 5 moves up to 7. Old rows 11 and 12 are pushed off
    // the top.
    const std::vector<int> want{1, 2, 3, 4, 5, 5, 5, 6, 7, 8, 9, 10};
    for (int p = 0; p < kPlaneCount; ++p) EXPECT_EQ(d_.RowsOf(p, 3), want) << "plane " << p;
    EXPECT_EQ(d_.StripBytes(0), want);
    EXPECT_EQ(d_.StripBytes(kDensity), want);
    // The zeros fall on the new rows 5 and 6, while 55 travels with the old row to 7, so the mark
    // still stands once.
    EXPECT_EQ(d_.StripBytes(kKnitType),
              (std::vector<int>{51, 52, 53, 54, 0, 0, 55, 56, 57, 58, 59, 60}));
    EXPECT_EQ(d_.StripBytes(kCarrier),
              (std::vector<int>{71, 72, 73, 74, 75, 75, 75, 76, 77, 78, 79, 80}));
}

TEST_F(RowColTools, EmptyRowsOfABatchAreRepeatTimesTheCountAndTheirStripRowsLoseTheCarriers) {
    ASSERT_TRUE(folder_.WriteIni("[InsertDelSet]\nInsertRowNum=2\n"));
    // Two clicks of two rows make four new rows, 5 to 8, in one run. The old row 5 lands on 9, and
    // old rows 9 to 12 drop off.
    ASSERT_TRUE(d_.Run(Request(20, 3, 5, 2)));
    const std::vector<int> want{1, 2, 3, 4, 0, 0, 0, 0, 5, 6, 7, 8};
    for (int p = 0; p < kPlaneCount; ++p) EXPECT_EQ(d_.RowsOf(p, 3), want) << "plane " << p;
    // The strip rows are copies of row 5, not empty.
    EXPECT_EQ(d_.StripBytes(kDensity), (std::vector<int>{1, 2, 3, 4, 5, 5, 5, 5, 5, 6, 7, 8}));
    EXPECT_EQ(d_.StripBytes(kKnitType),
              (std::vector<int>{51, 52, 53, 54, 0, 0, 0, 0, 55, 56, 57, 58}));
    // Tool 20 clears the carrier on the new rows, where tool 21 copies it.
    EXPECT_EQ(d_.StripBytes(kCarrier),
              (std::vector<int>{71, 72, 73, 74, 0, 0, 0, 0, 75, 76, 77, 78}));
}

TEST_F(RowColTools, ARowDeleteTakesTheStripRowsUnlessShiftIsHeldOrTheStripIsNotShown) {
    struct Case {
        bool shift;
        bool stripView;
        bool stripMoves;
    };
    for (const Case c :
         {Case{false, true, true}, Case{true, true, false}, Case{false, false, false}}) {
        Design fresh;
        // No settings file is written here, so the count is 1: only row 3 goes, the rows above it
        // move down one, and row 12 is left clear.
        RowColRequest r = Request(19, 2, 3);
        r.keys.shift = c.shift;
        r.stripView = c.stripView;
        // The planes come first in Contents, so index 3 is the strip.
        const auto stripBefore = korvane_test::Contents(fresh.doc)[3];
        // The parts have to agree with what the tool then does: a strip that moved without its
        // flag would be missing from the undo step.
        EXPECT_EQ(RowColToolParts(r), c.stripMoves ? kUndoFlagAll : kUndoFlagAll & ~kUndoFlagStrip);
        ASSERT_TRUE(fresh.Run(r));
        const std::vector<int> want{1, 2, 4, 5, 6, 7, 8, 9, 10, 11, 12, 0};
        for (int p = 0; p < kPlaneCount; ++p) EXPECT_EQ(fresh.RowsOf(p, 2), want) << "plane " << p;
        if (c.stripMoves) {
            EXPECT_EQ(fresh.StripBytes(0), want);
        } else {
            EXPECT_EQ(korvane_test::Contents(fresh.doc)[3], stripBefore) << c.shift;
        }
    }
}

TEST_F(RowColTools, DeleteCountsAreCutToTheRowsAndColumnsThereAre) {
    // Deleting 3 rows at the top row deletes that one row; a batch of 65535 clicks of
    // INT_MAX rows deletes the rows from row 10 up.
    ASSERT_TRUE(folder_.WriteIni("[InsertDelSet]\nDelRowNum=3\nDelColNum=3\n"));
    ASSERT_TRUE(d_.Run(Request(19, 1, 12)));
    EXPECT_EQ(d_.RowsOf(0, 1), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 0}));
    ASSERT_TRUE(folder_.WriteIni("[InsertDelSet]\nDelRowNum=2147483647\nDelColNum=2147483647\n"));
    // The product 65535 × 2147483647 is far beyond int, so the count must be limited without
    // relying on a 32-bit multiplication. Row 12 is already clear from the first delete; rows 10
    // and 11 join it.
    ASSERT_TRUE(d_.Run(Request(19, 1, 10, 65535)));
    EXPECT_EQ(d_.RowsOf(1, 1), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 0, 0, 0}));
    EXPECT_EQ(d_.StripBytes(0), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 0, 0, 0}));
    // Columns 6 to 8 go. Row 1 lies below all the deleted rows, so ColsOf can still decode it as
    // row 1.
    ASSERT_TRUE(d_.Run(Request(16, 6, 1, 65535)));
    EXPECT_EQ(d_.ColsOf(2, 1), (std::vector<int>{1, 2, 3, 4, 5, 0, 0, 0}));
}

TEST_F(RowColTools, RowInsertsThatDoNotFitBelowTheTopAreRefused) {
    ASSERT_TRUE(folder_.WriteIni("[InsertDelSet]\nInsertRowNum=2\n"));
    const auto before = korvane_test::Contents(d_.doc);
    for (const int tool : {20, 21}) {
        // Two rows at row 11 would push the old row 11 to 13, past the 12 there are. An insert is
        // then refused whole, whereas a delete is cut to fit. No edit is opened, since nothing may
        // change.
        EXPECT_FALSE(RunRowColTool(d_.doc, Request(tool, 1, 11))) << tool;
        EXPECT_FALSE(RunRowColTool(d_.doc, Request(tool, 1, 2, 65535))) << tool;
    }
    // A count of zero or less makes the row tools return false; it is not raised to the default of
    // 1.
    ASSERT_TRUE(folder_.WriteIni("[InsertDelSet]\nInsertRowNum=0\nDelRowNum=-1\n"));
    for (const int tool : {19, 20, 21})
        EXPECT_FALSE(RunRowColTool(d_.doc, Request(tool, 1, 2))) << tool;
    EXPECT_EQ(korvane_test::Contents(d_.doc), before);
    ASSERT_TRUE(folder_.WriteIni("[InsertDelSet]\nInsertRowNum=2\n"));
    EXPECT_TRUE(
        RunRowColTool(d_.doc, Request(20, 1, 10)));  // rows 10 and 11 new, row 12 the old 10
    EXPECT_EQ(d_.RowsOf(0, 1), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 0, 0, 10}));
}

TEST_F(RowColTools, ColumnToolsMoveThePlanesAndLeaveTheStrip) {
    struct Case {
        int tool;
        int col;
        bool shift;
        std::vector<int> row4;  // the original columns row 4 holds afterwards
    };
    ASSERT_TRUE(folder_.WriteIni("[InsertDelSet]\nInsertColNum=2\nDelColNum=2\n"));
    // Each list is row 4 from left to right. Tool 17 at column 3 empties columns 3 and 4, moves
    // the old column 3 to 5 and drops the old columns 7 and 8 off the right edge.
    const std::vector<Case> cases{
        {17, 3, false, {1, 2, 0, 0, 3, 4, 5, 6}},
        {18, 3, true, {1, 2, 3, 3, 3, 4, 5, 6}},
        {16, 3, false, {1, 2, 5, 6, 7, 8, 0, 0}},
        // At the last column but one only one column is new; at the last, none.
        {17, 7, false, {1, 2, 3, 4, 5, 6, 0, 7}},
        {18, 8, false, {1, 2, 3, 4, 5, 6, 7, 8}},
        {16, 8, true, {1, 2, 3, 4, 5, 6, 7, 0}},
    };
    for (const Case& c : cases) {
        Design fresh;
        const auto before = korvane_test::Contents(fresh.doc);
        RowColRequest r = Request(c.tool, c.col, 4);
        r.keys.shift = c.shift;
        EXPECT_EQ(RowColToolParts(r), kUndoFlagPlane0 | kUndoFlagPlane1 | kUndoFlagPlane2);
        // The result is left unchecked because the cases differ: tool 18 at column 8 leaves the
        // row as it was, so the cells are what is compared.
        fresh.Run(r);
        for (int p = 0; p < kPlaneCount; ++p)
            EXPECT_EQ(fresh.ColsOf(p, 4), c.row4)
                << "tool " << c.tool << " column " << c.col << " plane " << p;
        EXPECT_EQ(korvane_test::Contents(fresh.doc)[3], before[3]) << "tool " << c.tool;
    }
}

TEST_F(RowColTools, ABatchRunsTheToolInUseWhenItIsApplied) {
    // Collected with tool 20, applied after switching to 17: the columns move, no row does.
    ASSERT_TRUE(folder_.WriteIni("[InsertDelSet]\nInsertRowNum=1\nInsertColNum=1\n"));
    const auto before = korvane_test::Contents(d_.doc);
    ASSERT_TRUE(d_.Run(Request(17, 2, 9, 3)));
    EXPECT_EQ(d_.ColsOf(1, 9), (std::vector<int>{1, 0, 0, 0, 2, 3, 4, 5}));
    // Column 1 lies left of the insert, so RowsOf can still decode it; a row insert would show
    // here as a gap.
    EXPECT_EQ(d_.RowsOf(1, 1), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));
    EXPECT_EQ(korvane_test::Contents(d_.doc)[3], before[3]);
    // A tool that is none of them does nothing and needs no edit.
    const RowColRequest other = Request(3, 2, 9, 3);
    EXPECT_EQ(RowColToolParts(other), 0);
    EXPECT_FALSE(RunRowColTool(d_.doc, other));
}

TEST_F(RowColTools, ARunIsOneUndoStepOfThePartsItChanged) {
    const auto before = korvane_test::Contents(d_.doc);
    ASSERT_TRUE(d_.Run(Request(21, 1, 4)));
    EXPECT_EQ(d_.doc.UndoRing().GetUndoCount(), 1);
    // With the strip shown and no Shift, a row tool changes planes and strip, so one slot holds
    // them all and a single undo restores them together.
    EXPECT_EQ(d_.doc.UndoRing().GetSlotFlags(d_.doc.UndoRing().GetCurIndex()), kUndoFlagAll);
    ASSERT_TRUE(OnUndo(d_.doc));
    EXPECT_EQ(korvane_test::Contents(d_.doc), before);
}

TEST_F(RowColTools, StripRowToolsInsertEmptyOrCopiedStripRowsAndThePlanesFollowUnlessShift) {
    ASSERT_TRUE(folder_.WriteIni("[InsertDelSet]\nInsertRowNum=2\nDelRowNum=2\n"));
    const RowColCounts counts = ReadRowColCounts();
    {
        Design fresh;
        ASSERT_TRUE(StripInsertDeleteRows(fresh.doc, 20, 5, counts, {}));
        // The strip's own insert clears the density too, unlike tool 20 run through RunRowColTool,
        // which copies it from the row.
        EXPECT_EQ(fresh.StripBytes(kDensity),
                  (std::vector<int>{1, 2, 3, 4, 0, 0, 5, 6, 7, 8, 9, 10}));
        EXPECT_EQ(fresh.StripBytes(kCarrier),
                  (std::vector<int>{71, 72, 73, 74, 0, 0, 75, 76, 77, 78, 79, 80}));
        EXPECT_EQ(fresh.RowsOf(2, 4), (std::vector<int>{1, 2, 3, 4, 0, 0, 5, 6, 7, 8, 9, 10}));
    }
    {
        Design fresh;
        ASSERT_TRUE(StripInsertDeleteRows(fresh.doc, 21, 5, counts, {}));
        EXPECT_EQ(fresh.StripBytes(kKnitType),
                  (std::vector<int>{51, 52, 53, 54, 0, 0, 55, 56, 57, 58, 59, 60}));
        EXPECT_EQ(fresh.StripBytes(kCarrier),
                  (std::vector<int>{71, 72, 73, 74, 75, 75, 75, 76, 77, 78, 79, 80}));
        EXPECT_EQ(fresh.RowsOf(0, 4), (std::vector<int>{1, 2, 3, 4, 5, 5, 5, 6, 7, 8, 9, 10}));
    }
    {
        Design fresh;
        const auto before = korvane_test::Contents(fresh.doc);
        // The first flag is Shift. Rows 5 and 6 leave the strip while the planes keep theirs, so
        // plane row 5 then stands beside the strip data of old row 7.
        ASSERT_TRUE(StripInsertDeleteRows(fresh.doc, 19, 5, counts, {true, false, false}));
        EXPECT_EQ(fresh.StripBytes(0), (std::vector<int>{1, 2, 3, 4, 7, 8, 9, 10, 11, 12, 0, 0}));
        const auto after = korvane_test::Contents(fresh.doc);
        for (int p = 0; p < kPlaneCount; ++p) EXPECT_EQ(after[p], before[p]) << "plane " << p;
    }
    {
        Design fresh;
        // The limit is the same as on the planes, 11 + 2 > 12, and a column tool is refused on the
        // strip.
        EXPECT_FALSE(StripInsertDeleteRows(fresh.doc, 20, 11, counts, {}));
        EXPECT_FALSE(StripInsertDeleteRows(fresh.doc, 16, 5, counts, {}));
    }
}

}  // namespace document_row_col_tools_test
}  // namespace korvane

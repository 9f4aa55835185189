// The repeats, row copy and the format brush, driven press by press as the view drives
// them, on small planes drawn as text (top row first).

#include "korvane/view/core/repeat_tools.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "korvane/document/cell_blocks.h"
#include "korvane/document/korvane_doc.h"
#include "korvane/view/core/select_box.h"
#include "tests/korvane/view/core/block_tool_bench.h"

namespace korvane {
namespace core_repeat_tools_test {

using korvane_test::Bench;
using korvane_test::kPad;
using korvane_test::Rows;

// ---- Repeats (12, 13)

const Rows kTwoByFour = {
    "............",
    "............",
    "6789........",
    "2345........",
};

// The number of copies is the pointer's distance from the grab divided by the block's width, with
// the rest dropped. From column 1 to 4 is 3 columns, 3 / 4 = 0 copies; to column 9 it is 8, 8 / 4
// = 2 copies. These fill columns 5 to 12, so the repeat may reach past the pointer.
TEST(RepeatTools, LinearRepeatLaysWholeBlockWidthsOnlyAndCommitsAtTheSecondClick) {
    struct Case {
        const char* name;
        int32_t x;  // the pointer's column on row 1, grabbed at (1, 1)
        Rows shown;
    };
    const Case cases[] = {
        {"three columns: less than a block width", 4, kTwoByFour},
        {"nine columns: two copies", 9, {"............", "............", "678967896789", "234523452345"}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        Bench b(kTwoByFour);
        // A new box: press, drag, press; nothing is written.
        EXPECT_FALSE(RepeatPress(b.ctx, 1, 1));
        RepeatDrag(b.ctx, 12, 4, 2);
        EXPECT_FALSE(RepeatPress(b.ctx, 4, 2));
        EXPECT_TRUE(b.state.idle);
        ASSERT_EQ(b.box.GetRect().right, 4);
        ASSERT_EQ(b.box.GetRect().top, 2);

        // The box now exists and this press lies inside it, so it grabs the box's cells instead of
        // starting a new box.
        EXPECT_FALSE(RepeatPress(b.ctx, 1, 1));
        EXPECT_TRUE(b.state.grabbed);
        RepeatDrag(b.ctx, 12, k.x, 1);
        EXPECT_EQ(b.Shown(), k.shown);
        EXPECT_EQ(b.Layer(), kTwoByFour) << "nothing is stored before the second click";

        EXPECT_TRUE(RepeatPress(b.ctx, k.x, 1));
        EXPECT_EQ(b.Layer(), k.shown);
        EXPECT_TRUE(b.state.idle);
        // The commit empties the block buffer, so the next repeat has to grab its cells again.
        EXPECT_TRUE(b.buffers.block.codes.empty());
        EXPECT_EQ(b.box.GetOrigin().x, 1) << "the box stays where it was";
        EXPECT_EQ(b.box.GetFarCorner().x, 4);
        EXPECT_TRUE(b.PaddingIntact());
    }
}

// Unlike the linear repeat, tool 13 fills exactly up to the pointer's cell and cuts the copies
// there: columns 9 and 10 get only 2 3, and row 3 gets the block's first row again. The tiles are
// counted from the box's corner, so grabbing at (2, 2) does not shift them.
TEST(RepeatTools, RectangleRepeatTilesTowardsThePointerInTheWorkingCopy) {
    Bench b(kTwoByFour);
    b.SetBox(1, 1, 4, 2);
    EXPECT_FALSE(RepeatPress(b.ctx, 2, 2));
    RepeatDrag(b.ctx, 13, 10, 3);
    EXPECT_EQ(b.Shown(), (Rows{"............", "2345234523..", "6789678967..", "2345234523.."}));
    EXPECT_EQ(b.Layer(), kTwoByFour);
    EXPECT_TRUE(RepeatPress(b.ctx, 10, 3));
    EXPECT_EQ(b.Layer(), b.Shown());
    EXPECT_TRUE(b.PaddingIntact());
}

TEST(RepeatTools, AGrabWhileHiddenRowsAreCollapsedTakesTheRowsShown) {
    Bench b({"....", "34..", "....", "12.."});
    b.Hide(2);
    b.box.Context().hideEmptyRows = true;
    // The grab needs this flag as well as hideEmptyRows to read the box's rows as shown rows. The
    // second bench sets only hideEmptyRows and gets document rows 1 and 2, the latter empty.
    b.ctx.collapsedDisplay = true;
    // Shown rows 1 and 2 are document rows 1 and 3.
    b.SetBox(1, 1, 2, 2);
    EXPECT_FALSE(RepeatPress(b.ctx, 1, 1));
    EXPECT_EQ(b.buffers.block.codes, (std::vector<uint8_t>{1, 2, 3, 4}));

    // Without the collapsed display the document's rows are taken.
    Bench plain({"....", "34..", "....", "12.."});
    plain.Hide(2);
    plain.box.Context().hideEmptyRows = true;
    plain.SetBox(1, 1, 2, 2);
    EXPECT_FALSE(RepeatPress(plain.ctx, 1, 1));
    EXPECT_EQ(plain.buffers.block.codes, (std::vector<uint8_t>{1, 2, 0, 0}));
}

// The block is swapped between the grab and the drag, so its size has to be checked against the
// box at each drag, not only when it is taken. Both repeats must then leave the shown copy as it
// was.
TEST(RepeatTools, ABlockThatNoLongerFitsTheBoxIsNotRepeated) {
    Bench b(kTwoByFour);
    b.SetBox(1, 1, 4, 2);
    EXPECT_FALSE(RepeatPress(b.ctx, 1, 1));
    b.buffers.block = {1, 1, {9}};  // smaller than the box: the repeat would read past it
    RepeatDrag(b.ctx, 12, 9, 1);
    RepeatDrag(b.ctx, 13, 9, 3);
    EXPECT_EQ(b.Shown(), kTwoByFour);
}

// ---- Row copy (31)

// Rows 1-25 of six columns; rows 5-9 hold their row number in columns 2 and 5.
Rows RowCopyPlane() {
    Rows rows(25, "......");
    for (int r = 5; r <= 9; ++r) {
        // The text has its top row first, so row r is at index 25 - r: row 5 is rows[20].
        std::string& row = rows[25 - r];
        row[1] = row[4] = static_cast<char>('0' + r);
    }
    return rows;
}

// A row box takes only its rows from the pointer and spans columns 1 to 6 whatever column is
// pressed. After the grab the tool never goes idle by itself here: each press writes the rows,
// returns true and keeps them on the pointer for the next one.
TEST(RowCopy, ARowBoxSpansTheWidthAndEveryClickAfterTheGrabStampsOnce) {
    Bench b(RowCopyPlane());
    EXPECT_FALSE(RowCopyPress(b.ctx, 3, 5));
    RowCopyDrag(b.ctx, 9);
    EXPECT_FALSE(RowCopyPress(b.ctx, 4, 9));
    EXPECT_EQ(b.box.GetRect().left, 1);
    EXPECT_EQ(b.box.GetRect().right, 6);
    EXPECT_EQ(b.box.GetRect().bottom, 5);
    EXPECT_EQ(b.box.GetRect().top, 9);
    EXPECT_TRUE(b.state.idle);

    // The grab is on the box's second row, but the copies below still start with the box's lowest
    // row on the pointer's row; the place of the grab inside the box does not matter.
    EXPECT_FALSE(RowCopyPress(b.ctx, 3, 6));  // grab
    int stamps = 0;
    // The five rows land on 11-15, 16-20 and 21-25, so the stamps touch without overlapping and
    // the last one ends at the plane's top row.
    for (const int32_t row : {11, 16, 21}) {
        RowCopyDrag(b.ctx, row);
        stamps += RowCopyPress(b.ctx, 3, row) ? 1 : 0;
        EXPECT_FALSE(b.state.idle) << "the rows stay on the pointer";
        EXPECT_TRUE(b.state.grabbed);
    }
    EXPECT_EQ(stamps, 3);
    for (const int32_t base : {5, 11, 16, 21}) {
        for (int32_t i = 0; i < 5; ++i) {
            EXPECT_EQ(b.grid.At(2, base + i), 5 + i) << base;
            EXPECT_EQ(b.grid.At(5, base + i), 5 + i) << base;
            EXPECT_EQ(b.grid.At(1, base + i), 0) << base;
        }
    }
    // Row 10 lies between the source rows 5-9 and the first stamp, and must stay empty.
    EXPECT_EQ(b.grid.At(2, 10), 0);
    EXPECT_TRUE(b.PaddingIntact());
}

TEST(RowCopy, TheDragPastesWithThePasteModeAndSkipsHiddenRows) {
    Bench b({"....", "....", "....", "....", "23..", "..3."});
    b.SetBox(1, 1, 4, 2);
    const std::vector<uint8_t> list = {3};
    b.ctx.codeList = list;
    // In this mode only codes in the list are pasted, here code 3.
    b.ctx.pasteMode = cell_blocks::kPasteListed;
    b.Hide(4);
    b.box.Context().hideEmptyRows = true;
    EXPECT_FALSE(RowCopyPress(b.ctx, 2, 2));
    // Pointer row 4 counts shown rows: hidden row 4 puts the block on rows 5 and 6.
    RowCopyDrag(b.ctx, 4);
    // The block's upper row is 2 3, but 2 is not in the list, so row 6 receives only the 3. Hidden
    // row 4 stays empty.
    EXPECT_EQ(b.Shown(), (Rows{".3..", "..3.", "....", "....", "23..", "..3."}));
}

// ---- Format brush (38)

struct BrushBench : Bench {
    using Bench::Bench;
    // Sets both buffers directly: selection is the motif searched for in the layer, brush the
    // codes that replace it.
    void Motif(CodeBlock selection, CodeBlock brush) {
        buffers.selection = std::move(selection);
        buffers.formatBrush = std::move(brush);
    }
};

// After a hit the search must go on right behind it, or the second 2 3 of 2 3 2 3 would be missed.
// The end row is still included: with end row 2, row 2 is replaced and row 3 above it is not.
TEST(FormatBrush, AdjacentOccurrencesAreBothReplacedUpToTheStripsEndRow) {
    const Rows plane = {
        "2323......",
        "..2323.23.",
        "..........",
    };
    struct Case {
        const char* name;
        int32_t endRow;  // 0: the strip has none
        Rows after;
    };
    const Case cases[] = {
        {"all rows", 0, {"4545......", "..4545.45.", ".........."}},
        {"end row 2", 2, {"2323......", "..4545.45.", ".........."}},
    };
    for (const Case& k : cases) {
        BrushBench b(plane);
        // The end row is marked in the strip, by a value at index 95 of that row's record.
        if (k.endRow > 0) b.strip[static_cast<size_t>(k.endRow - 1) * kStripStride + 95] = 1;
        b.SetBox(3, 2, 4, 2);
        b.Motif({2, 1, {2, 3}}, {2, 1, {4, 5}});
        EXPECT_TRUE(FormatBrushPress(b.ctx)) << k.name;
        EXPECT_EQ(b.Layer(), k.after) << k.name;
        EXPECT_TRUE(b.PaddingIntact());
    }
}

// The press returns true whenever there is a box, even if a buffer is empty or the motif is not
// found, so a caller can't read the result as a change in the layer. Only a missing box gives
// false.
TEST(FormatBrush, IsAnUndoStepEvenWhenNothingChanges) {
    const Rows plane = {"..5.", "...."};
    struct Case {
        const char* name;
        CodeBlock selection, brush;
    };
    const Case cases[] = {
        {"no occurrence", {1, 1, {7}}, {1, 1, {8}}},
        {"no selection", {}, {1, 1, {8}}},
        {"no brush", {1, 1, {5}}, {}},
    };
    for (const Case& k : cases) {
        BrushBench b(plane);
        b.SetBox(1, 1, 1, 1);
        b.Motif(k.selection, k.brush);
        EXPECT_TRUE(FormatBrushPress(b.ctx)) << k.name;
        EXPECT_EQ(b.Layer(), plane) << k.name;
    }
    BrushBench none(plane);
    none.ctx.box = nullptr;
    EXPECT_FALSE(FormatBrushPress(none.ctx));
}

// With the centre at 30.5 the 0-based column c mirrors to 59 - c. The mirrored copy therefore runs
// backwards: 7 8 at 14 and 15 becomes 8 7 at 44 and 45. The box's own cells no longer match the
// selection 5 6 but are mirrored too.
TEST(FormatBrush, WithShiftAOneRowBrushIsMirroredAboutRowOnesUsedCells) {
    // Row 1 used (code 9) from column 11 to 50: centre 30.5, so the 0-based column c mirrors to
    // 2 x 30.5 - c - 2.
    std::string row1(60, '.');
    for (int c = 11; c <= 50; ++c) row1[static_cast<size_t>(c - 1)] = '9';
    std::string row3(60, '.');
    row3[14] = '5', row3[15] = '6';  // an unedited occurrence at columns 15 and 16
    row3[19] = '7', row3[20] = '8';  // the box's own, edited occurrence at 20 and 21
    BrushBench b({row3, std::string(60, '.'), row1});
    b.SetBox(20, 3, 21, 3);
    b.Motif({2, 1, {5, 6}}, {2, 1, {7, 8}});
    b.ctx.keys.shift = true;
    EXPECT_TRUE(FormatBrushPress(b.ctx));
    std::string want(60, '.');
    want[14] = '7', want[15] = '8';  // 0-based 14, 15 mirror to 45, 44
    want[45] = '7', want[44] = '8';
    want[19] = '7', want[20] = '8';  // 0-based 19, 20 mirror to 40, 39
    want[40] = '7', want[39] = '8';
    // Layer() lists the top row first, so index 0 is row 3 and index 2 is row 1. Row 1 only
    // supplies the centre and must stay unchanged.
    EXPECT_EQ(b.Layer()[0], want);
    EXPECT_EQ(b.Layer()[2], row1);

    // Without SHIFT the box's edited cells stay and nothing is mirrored.
    BrushBench plain({row3, std::string(60, '.'), row1});
    plain.SetBox(20, 3, 21, 3);
    plain.Motif({2, 1, {5, 6}}, {2, 1, {7, 8}});
    EXPECT_TRUE(FormatBrushPress(plain.ctx));
    std::string unmirrored = row3;
    unmirrored[14] = '7', unmirrored[15] = '8';
    EXPECT_EQ(plain.Layer()[0], unmirrored);
}

// Row 1's cells are captured as 0, but the row keeps its place in the block, so the brush has the
// same size as the box. In the first case the lowest row would read 1 2 3 and becomes 0 0 0.
TEST(FormatBrush, TheCaptureNeverTakesRowOne) {
    Bench b({"1234", "5678", "9123"});
    struct Case {
        const char* name;
        zt::POINT start, end;
        CodeBlock want;
    };
    const Case cases[] = {
        {"box including row 1", {2, 1}, {4, 3}, {3, 3, {0, 0, 0, 6, 7, 8, 2, 3, 4}}},
        {"corners in any order", {3, 3}, {2, 2}, {2, 2, {6, 7, 2, 3}}},
        {"outside the layer reads 0", {4, 3}, {5, 4}, {2, 2, {4, 0, 0, 0}}},
    };
    for (const Case& k : cases) {
        b.SetBox(k.start.x, k.start.y, k.end.x, k.end.y);
        // The codes come out lowest row first and left to right whichever corner the box was
        // started from. Cells past the width or height read 0: for (4, 3) to (5, 4) only the first
        // cell, code 4, is inside.
        const CodeBlock brush = CaptureFormatBrush(b.box, b.grid.data(), b.grid.width, b.grid.height);
        EXPECT_EQ(brush.width, k.want.width) << k.name;
        EXPECT_EQ(brush.height, k.want.height) << k.name;
        EXPECT_EQ(brush.codes, k.want.codes) << k.name;
    }
}

TEST(FormatBrush, TheBoxCornerFollowsOnlyWhileAnActionIsPending) {
    Bench b(kTwoByFour);
    b.SetBox(1, 1, 2, 2);
    FormatBrushDrag(b.ctx, 5, 3);
    EXPECT_EQ(b.box.GetEndPoint().x, 2);
    // Marks an action as pending by hand; while idle, the drag above left the corner at column 2.
    b.state.idle = false;
    FormatBrushDrag(b.ctx, 5, 3);
    EXPECT_EQ(b.box.GetEndPoint().x, 5);
    EXPECT_EQ(b.box.GetEndPoint().y, 3);
}

}  // namespace core_repeat_tools_test
}  // namespace korvane

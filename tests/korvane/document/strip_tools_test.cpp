// The strip view's tools on the strip rows: column fill, linked columns, drawing and
// block tools, their undo steps, and that nothing lands outside the strip.

#include <gtest/gtest.h>

#include <vector>

#include "korvane/document/doc_edit.h"
#include "korvane/document/korvane_doc.h"
#include "korvane/edit/draw_tool.h"
#include "korvane/view/core/select_box.h"
#include "korvane/view/core/strip_tools.h"

namespace korvane {
namespace strip_tools_test {

// Rows of the test strip. The row numbers in the cases below are chosen for 12, so a new height
// means new cases.
constexpr int kH = 12;

// A strip of kH rows inside a buffer with a guard row below and above; every byte
// starts as 200 + (column % 50), guards and padding included.
struct GuardedStrip {
    // One guard row comes before row 1 and one after row kH, so a write one row too far lands in
    // memory that can be checked.
    std::vector<uint8_t> bytes = std::vector<uint8_t>(static_cast<size_t>(kH + 2) * kStripStride);
    GuardedStrip() {
        // Start values run from 200 to 249, clear of the small codes the tests write. The byte
        // index counts from 0, so column 5 starts as 204.
        for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<uint8_t>(200 + (i % kStripStride) % 50);
    }
    uint8_t* Rows() { return bytes.data() + kStripStride; }
    // Column and row count from 1 and are not checked: row 0 and row kH + 1 are the guard rows.
    // The same cell in the raw bytes is row * kStripStride + column - 1, the form used with the
    // saved copies below.
    uint8_t& At(int column, int row) { return Rows()[(row - 1) * kStripStride + column - 1]; }
    // Bytes outside the 130 columns of rows 1..kH, as they started.
    bool GuardsIntact() const {
        for (size_t i = 0; i < bytes.size(); ++i) {
            const size_t row = i / kStripStride, byte = i % kStripStride;
            // Padding after column 130 counts as outside even within a strip row, so a write that
            // runs off the right edge is noticed as well.
            const bool inside = row >= 1 && row <= kH && byte < kStripWidth;
            if (!inside && bytes[i] != 200 + byte % 50) return false;
        }
        return true;
    }
};

// A strip with the tool state, draw tool, box and context that a press or move needs. The context
// points into this object and two lambdas capture it, so a copied Tools would still act on the
// first one. Tests copy only the strip member, which owns its bytes.
struct Tools {
    GuardedStrip strip;
    StripToolState state;
    CDrawTool draw;
    CSelectBox box;
    bool shift = false;
    int hookCalls = 0;
    StripToolContext ctx;

    Tools() {
        ctx.strip = strip.Rows();
        ctx.height = kH;
        ctx.drawTool = &draw;
        ctx.box = &box;
        ctx.code = 7;
        // Counts the calls made before the strip is written, so tests can tell a preview (0) from
        // a commit (1).
        ctx.beforeWrite = [this] { ++hookCalls; };
        // The draw tool asks for shift here, while the context carries its own keys. A shift test
        // has to set both.
        draw.SetModifierQuery([this] { return korvane::Modifiers{shift}; });
    }
    StripToolResult Press(int tool, int x, int y) { return StripToolPress(tool, state, ctx, {x, y}); }
    // Gives the same point as the start and end of the move. A stroke that must cover the cells
    // between two points has to call StripToolMove itself.
    void Move(int tool, int x, int y, bool left = false) { StripToolMove(tool, state, ctx, {x, y}, {x, y}, left); }
    void Box(int x1, int y1, int x2, int y2) {
        box.SetStartPoint(x1, y1);
        box.SetEndPoint(x2, y2);
    }
};

// ---- Column fill

struct FillCase {
    const char* name;
    // Row of the pressed cell in column 60; its value decides what the run replaces with code 7.
    int clickRow;
    int boxBottom, boxTop;  // rows of a box over columns 58-62; 0: no box
    std::vector<int> column;  // column 60, rows 1..kH, before
    std::vector<int> after;
};

// In the second case the press on row 3 fills rows 1 to 5, skips the box rows 6 and 7 with the 9
// in them, goes on through 8 and 9, and stops at the 5 in row 10. The 9 does not stop the run
// because it lies in the box. In the third the pressed row 7 is inside the box, so only rows 5 to
// 8 change.
TEST(StripFill, ColumnRunStopsAtOtherValuesAndPassesOverAForeignBox) {
    const std::vector<FillCase> cases = {
        {"run stops both ways", 5, 0, 0, {1, 4, 3, 3, 3, 3, 3, 9, 3, 3, 3, 3}, {1, 4, 7, 7, 7, 7, 7, 9, 3, 3, 3, 3}},
        {"foreign box passed over", 3, 6, 7, {3, 3, 3, 3, 3, 9, 3, 3, 3, 5, 3, 3}, {7, 7, 7, 7, 7, 9, 3, 7, 7, 5, 3, 3}},
        {"box holding the cell limits it", 7, 5, 8, {3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3}, {3, 3, 3, 3, 7, 7, 7, 7, 3, 3, 3, 3}},
        {"same value: nothing", 2, 0, 0, {3, 7, 7, 3, 3, 3, 3, 3, 3, 3, 3, 3}, {3, 7, 7, 3, 3, 3, 3, 3, 3, 3, 3, 3}},
    };
    for (const FillCase& c : cases) {
        Tools t;
        for (int r = 1; r <= kH; ++r) t.strip.At(60, r) = static_cast<uint8_t>(c.column[r - 1]);
        // The box is five columns wide, yet only the pressed column may be filled; columns 59 and
        // 61 are compared with the copy further down.
        if (c.boxBottom > 0) t.Box(58, c.boxBottom, 62, c.boxTop);
        const GuardedStrip before = t.strip;
        const StripToolResult result = t.Press(11, 60, c.clickRow);
        for (int r = 1; r <= kH; ++r) EXPECT_EQ(t.strip.At(60, r), c.after[r - 1]) << c.name << " row " << r;
        for (int r = 1; r <= kH; ++r) {
            for (int col : {59, 61}) EXPECT_EQ(t.strip.At(col, r), before.bytes[r * kStripStride + col - 1]) << c.name;
        }
        // A change is reported, and the hook called, only when the column really differs. An edit
        // that changes nothing must not look like a commit.
        EXPECT_EQ(result.changed.has_value(), c.column != c.after) << c.name;
        EXPECT_EQ(t.hookCalls, c.column != c.after ? 1 : 0) << c.name;
        EXPECT_TRUE(t.strip.GuardsIntact()) << c.name;
    }
}

TEST(StripFill, ReportsTheFilledRunAndIgnoresCellsOutsideTheStrip) {
    Tools t;
    for (int r = 1; r <= kH; ++r) t.strip.At(60, r) = 3;
    // The 1 ends the run from row 6 downwards, leaving rows 3 to 12 to be filled.
    t.strip.At(60, 2) = 1;
    const StripToolResult result = t.Press(11, 60, 6);
    ASSERT_TRUE(result.changed);
    // The reported rectangle counts from 0 as left, bottom row, width, height: column 60 gives 59,
    // row 3 gives 2, and rows 3 to 12 make a height of 10.
    EXPECT_EQ(*result.changed, (DocRect{59, 2, 1, kH - 2}));
    // One step past each edge. Column 131 and rows 0 and kH + 1 lie inside the guarded buffer, so
    // a wrong write there would show up in the guard check.
    for (auto [x, y] : {std::pair{0, 5}, {131, 5}, {60, 0}, {60, kH + 1}}) {
        EXPECT_FALSE(t.Press(11, x, y).changed) << x << "," << y;
    }
    EXPECT_TRUE(t.strip.GuardsIntact());
}

// ---- Lines and linked columns

TEST(StripLine, KeepsToTheStartColumnAndWithShiftFillsTheLinkedColumns) {
    for (bool shift : {false, true}) {
        Tools t;
        // The context and the draw tool each have their own source for shift, so both are set.
        t.ctx.keys.shift = shift;
        t.shift = shift;
        const GuardedStrip before = t.strip;
        t.Press(4, 25, 3);
        // The pointer ends in column 40, but the line stays in column 25 and takes only the end
        // row from it.
        t.Move(4, 40, 9);
        EXPECT_EQ(t.strip.bytes, before.bytes) << "nothing stored before the commit";
        const StripToolResult result = t.Press(4, 40, 9);
        ASSERT_TRUE(result.changed);
        EXPECT_TRUE(t.state.idle);
        // Columns that follow a line drawn in column 25 when shift is held.
        const std::vector<int> linked = {36, 40, 44, 48, 116};
        for (int r = 1; r <= kH; ++r) {
            for (int c = 1; c <= kStripWidth; ++c) {
                const bool inLine = r >= 3 && r <= 9;
                const bool written = inLine && (c == 25 || (shift && std::find(linked.begin(), linked.end(), c) != linked.end()));
                const uint8_t expected = written ? 7 : before.bytes[r * kStripStride + c - 1];
                ASSERT_EQ(t.strip.At(c, r), expected) << "shift " << shift << " col " << c << " row " << r;
            }
        }
        // With shift the rectangle spans from column 25 to the farthest linked column: 116 - 25 +
        // 1 = 92 wide, although the columns between are mostly untouched. Rows 3 to 9 give row 2
        // counted from 0 and a height of 7.
        EXPECT_EQ(*result.changed, shift ? (DocRect{24, 2, 92, 7}) : (DocRect{24, 2, 1, 7}));
        EXPECT_TRUE(t.strip.GuardsIntact());
    }
}

TEST(StripLine, LinkedColumnsByStartColumn) {
    struct Case {
        int start;
        std::vector<int> targets;
    };
    // A start in 36 or 37 reaches only the later columns of its own series, and column 30 has no
    // links, so nothing is copied and no rectangle comes back.
    const std::vector<Case> cases = {{26, {37, 41, 45, 49, 117}}, {36, {40, 44, 48}}, {37, {41, 45, 49}}, {30, {}}};
    for (const Case& c : cases) {
        GuardedStrip s;
        // Each cell holds its row number, so a copy that lands in the wrong row shows at once.
        for (int r = 1; r <= kH; ++r) s.At(c.start, r) = static_cast<uint8_t>(r);
        const GuardedStrip before = s;
        // End row above the strip: cut to it.
        const auto rect = CopyToLinkedCols(s.Rows(), kH, {c.start, 10}, {c.start + 3, kH + 5}, nullptr);
        EXPECT_EQ(rect.has_value(), !c.targets.empty()) << c.start;
        for (int r = 1; r <= kH; ++r) {
            for (int col = 1; col <= kStripWidth; ++col) {
                const bool target = r >= 10 && std::find(c.targets.begin(), c.targets.end(), col) != c.targets.end();
                // The end row 17 is cut to 12, so rows 10 to 12 are copied and lower rows keep
                // their start values. The end column, three to the right, plays no part.
                ASSERT_EQ(s.At(col, r), target ? r : before.bytes[r * kStripStride + col - 1]) << c.start << " " << col << " " << r;
            }
        }
        EXPECT_TRUE(s.GuardsIntact());
    }
}

TEST(StripDraw, RectangleOfTheShapeToolsIsCommittedAtTheSecondPress) {
    Tools t;
    t.Press(6, 10, 2);
    t.Move(6, 12, 4);
    t.Move(6, 11, 3);  // the rubber shape shrinks again
    // The pending shape holds only its own cells.
    EXPECT_EQ(t.state.shape.At(10, 2 - 1), std::optional<uint8_t>(7));
    // The shape counts columns and rows from 0, so (10, 1) above is column 11, row 2. This is row
    // 4, reached by the first move and given up by the second; a cell left over from a larger
    // shape would be committed too.
    EXPECT_FALSE(t.state.shape.At(10, 4 - 1));
    EXPECT_EQ(t.state.shape.rect, (DocRect{9, 1, 2, 2}));
    // The pointer has jumped to column 30, row 9 without a move. The press must not redraw the
    // shape to that place.
    const StripToolResult result = t.Press(6, 30, 9);  // commits what the last move drew
    EXPECT_EQ(*result.changed, (DocRect{9, 1, 2, 2}));
    for (int r = 2; r <= 3; ++r) {
        for (int c = 10; c <= 11; ++c) EXPECT_EQ(t.strip.At(c, r), 7);
    }
    EXPECT_EQ(t.hookCalls, 1);
}

TEST(StripDraw, PointStrokeFollowsTheHeldButtonAndCommitsAtRelease) {
    Tools t;
    t.Press(3, 5, 2);
    t.Move(3, 5, 6, false);  // no button: nothing drawn
    EXPECT_FALSE(t.state.shape.At(4, 6 - 1));
    // Called directly because the stroke needs two different points: it runs from row 2 to row 5,
    // and the rows between must be drawn too.
    StripToolMove(3, t.state, t.ctx, {5, 2}, {5, 5}, true);
    // The strip still holds its start value, 200 + 4, because the stroke lives in the pending
    // shape until the release.
    EXPECT_EQ(t.strip.At(5, 3), 204) << "pending";
    const StripToolResult result = StripToolRelease(3, t.state, t.ctx);
    // Column 5, rows 2 to 5. The move to row 6 without the button left no trace.
    EXPECT_EQ(*result.changed, (DocRect{4, 1, 1, 4}));
    for (int r = 2; r <= 5; ++r) EXPECT_EQ(t.strip.At(5, r), 7) << r;
    EXPECT_FALSE(StripToolRelease(3, t.state, t.ctx).changed) << "a second release commits nothing";
}

// ---- Block tools

// Columns 10-12, rows 2-4 hold 1..9; the box is drawn round them by presses and a move.
void DrawSourceBox(Tools& t, int tool) {
    // Row 2 gets 1 to 3, row 3 gets 4 to 6 and row 4 gets 7 to 9. As no value repeats, a flipped
    // or shifted copy can't pass for the right one.
    uint8_t v = 1;
    for (int r = 2; r <= 4; ++r) {
        for (int c = 10; c <= 12; ++c) t.strip.At(c, r) = v++;
    }
    t.Press(tool, 10, 2);
    t.Move(tool, 12, 4);
    // The press that closes the box writes nothing, so it adds no hook call to the counts checked
    // later.
    EXPECT_FALSE(t.Press(tool, 12, 4).changed);
    // A failed ASSERT leaves only this helper; the calling test would still run on.
    ASSERT_TRUE(t.box.IsValid());
}

// Whether the nine values stand in their order with the lower left cell at the given column and
// row. The whole 3 by 3 block must lie on the strip, as the cells are read unchecked.
bool BlockAt(GuardedStrip& s, int left, int bottom) {
    uint8_t v = 1;
    for (int r = bottom; r < bottom + 3; ++r) {
        for (int c = left; c < left + 3; ++c) {
            if (s.At(c, r) != v++) return false;
        }
    }
    return true;
}

TEST(StripBlocks, BoxCopiesMoveMovesAndTheBoxFollows) {
    // Tool 2 copies the block and tool 22 moves it; the gestures are the same, and only what is
    // left at the source differs.
    for (int tool : {2, 22}) {
        Tools t;
        DrawSourceBox(t, tool);
        const GuardedStrip before = t.strip;
        // The grabbed cell is one column and one row in from the corner at 10, 2. It stays under
        // the pointer, so dropping it at 21, 5 puts the corner at 20, 4.
        t.Press(tool, 11, 3);  // grab the middle cell
        t.Move(tool, 21, 5);
        EXPECT_EQ(t.strip.bytes, before.bytes) << tool;
        const StripToolResult result = t.Press(tool, 21, 5);
        ASSERT_TRUE(result.changed) << tool;
        EXPECT_TRUE(BlockAt(t.strip, 20, 4)) << tool;
        for (int r = 2; r <= 4; ++r) {
            for (int c = 10; c <= 12; ++c) {
                if (tool == 22) {
                    // A moved block leaves code 0 behind, not the values the strip started with.
                    // The target does not overlap the source, so each source cell can be checked.
                    EXPECT_EQ(t.strip.At(c, r), 0) << "moved away " << c << "," << r;
                } else {
                    EXPECT_EQ(t.strip.At(c, r), before.bytes[r * kStripStride + c - 1]) << "copied " << c << "," << r;
                }
            }
        }
        EXPECT_EQ(t.box.GetOrigin().x, 20);
        EXPECT_EQ(t.box.GetOrigin().y, 4);
        // The step from the old corner to the new one: 20 - 10 = 10 columns and 4 - 2 = 2 rows.
        EXPECT_EQ(t.state.anchorOffset.x, 10);
        EXPECT_EQ(t.state.anchorOffset.y, 2);
        // Drawing the box, grabbing and moving count for nothing; only the drop writes. A move
        // clears and stores in one commit.
        EXPECT_EQ(t.hookCalls, 1) << tool;
        EXPECT_TRUE(t.strip.GuardsIntact());
    }
}

TEST(StripBlocks, MultiCopyStampsEachFurtherCopyTheSameStepOn) {
    Tools t;
    DrawSourceBox(t, 23);
    t.Press(23, 10, 2);
    t.Move(23, 20, 2);
    // The first drop sets the step, here 10 columns and 0 rows, and starts the stamping that later
    // presses repeat.
    ASSERT_TRUE(t.Press(23, 20, 2).changed);
    EXPECT_TRUE(t.state.stamping);
    EXPECT_TRUE(BlockAt(t.strip, 20, 2));
    t.Move(23, 90, 9);  // moves do nothing while stamping
    for (int left : {30, 40}) {
        // The press position is ignored: copies go to columns 30 and 40 because each is one step
        // on from the last, and the box moves along with them.
        const StripToolResult result = t.Press(23, 100, 11);  // wherever the press is
        EXPECT_EQ(*result.changed, (DocRect{left - 1, 1, 3, 3}));
        EXPECT_TRUE(BlockAt(t.strip, left, 2)) << left;
        EXPECT_EQ(t.box.GetOrigin().x, left);
    }
    EXPECT_TRUE(BlockAt(t.strip, 10, 2)) << "the source stays";
    // Stamps running off the right edge write only inside the strip.
    for (int i = 0; i < 12; ++i) t.Press(23, 1, 1);
    EXPECT_TRUE(t.strip.GuardsIntact());
}

TEST(StripBlocks, RepeatsShowCopiesTowardsThePointerAndCommitThemWithTheBoxKept) {
    for (int tool : {12, 13}) {
        Tools t;
        DrawSourceBox(t, tool);
        const GuardedStrip before = t.strip;
        // A press inside the finished box grabs it, which shows nothing and writes nothing yet.
        EXPECT_FALSE(t.Press(tool, 10, 2).changed);  // grab
        t.Move(tool, 18, 2);  // two and two thirds box widths right: two copies
        EXPECT_EQ(t.strip.bytes, before.bytes) << tool;
        EXPECT_EQ(t.hookCalls, 0) << tool;
        const StripToolResult result = t.Press(tool, 18, 2);
        ASSERT_TRUE(result.changed) << tool;
        // Only the new copies are reported: columns 13 to 18, rows 2 to 4, without the source at
        // 10 to 12.
        EXPECT_EQ(*result.changed, (DocRect{12, 1, 6, 3})) << tool;
        for (int left : {10, 13, 16}) EXPECT_TRUE(BlockAt(t.strip, left, 2)) << tool << " " << left;
        // Column 19 is where a third copy would begin. The unfinished part of a box width must not
        // be written.
        EXPECT_EQ(t.strip.At(19, 2), before.bytes[2 * kStripStride + 18]) << tool;
        // Unlike a copy or a move, a repeat leaves the box on its source.
        EXPECT_EQ(t.box.GetOrigin().x, 10) << tool;
        EXPECT_EQ(t.box.GetFarCorner().x, 12) << tool;
        EXPECT_TRUE(t.state.idle);
        // The pending block is emptied with the commit, so the next press starts afresh instead of
        // committing it again.
        EXPECT_TRUE(t.state.block.codes.empty());
        EXPECT_EQ(t.hookCalls, 1) << tool;

        // A press outside the box draws a new one and writes nothing.
        EXPECT_FALSE(t.Press(tool, 50, 8).changed);
        t.Move(tool, 52, 9);
        EXPECT_FALSE(t.Press(tool, 52, 9).changed);
        EXPECT_EQ(t.box.GetRect().left, 50);
        // Rows count upwards, so the top of the box is its larger row number, 9.
        EXPECT_EQ(t.box.GetRect().top, 9);
        EXPECT_EQ(t.hookCalls, 1) << tool;
        EXPECT_TRUE(t.strip.GuardsIntact());
    }
}

TEST(StripBlocks, PasteFollowsThePointerAndCommitsAtTheSecondPress) {
    Tools t;
    // Two by two, lower row first: 1 and 2 belong below 3 and 4. The context only points at it, so
    // it has to outlive the presses.
    const CodeBlock clip{2, 2, {1, 2, 3, 4}};
    EXPECT_FALSE(t.Press(1, 5, 5).changed) << "no clipboard: nothing";
    // Without a clipboard the press must not begin an action, or the next press would try to
    // commit nothing.
    EXPECT_TRUE(t.state.idle);
    t.ctx.clipboard = &clip;
    t.Press(1, 5, 5);
    t.Move(1, 129, kH);  // half of it off the strip
    const StripToolResult result = t.Press(1, 129, kH);
    // The block's lower left cell follows the pointer, so 1 and 2 land in the top row while 3 and
    // 4 would be in row 13 and are cut. The rectangle shrinks to the one row written.
    EXPECT_EQ(*result.changed, (DocRect{128, kH - 1, 2, 1}));
    EXPECT_EQ(t.strip.At(129, kH), 1);
    EXPECT_EQ(t.strip.At(130, kH), 2);
    EXPECT_EQ(t.strip.At(5, 5), 204) << "the first place was only a preview";
    EXPECT_TRUE(t.strip.GuardsIntact());
}

TEST(StripBlocks, CancelKeepsTheStripAndDropsOnlyAnUngrabbedBox) {
    Tools t;
    DrawSourceBox(t, 22);
    const GuardedStrip before = t.strip;
    t.Press(22, 11, 3);
    t.Move(22, 30, 8);
    // Cancelled in the middle of a move: the strip stays whole because the source is cleared only
    // at the drop.
    CancelStripToolAction(22, t.state, &t.draw, &t.box);
    EXPECT_TRUE(t.state.idle);
    EXPECT_TRUE(t.box.IsValid()) << "a grabbed block's box stays";
    // The cells a move would clear at its source are dropped as well. Left behind, they could
    // blank the old place in a later commit.
    EXPECT_TRUE(t.state.moveClear.codes.empty());
    // The kept box covers columns 10 to 12, so a press at column 50 starts a new one. Nothing has
    // been grabbed from it, and cancelling therefore discards it.
    t.Press(22, 50, 8);  // a new box
    CancelStripToolAction(22, t.state, &t.draw, &t.box);
    EXPECT_FALSE(t.box.IsValid());
    EXPECT_EQ(t.strip.bytes, before.bytes);
}

TEST(StripColorChange, ListsTheValuesInTheBoxOrTheWholeStrip) {
    Tools t;
    for (int r = 1; r <= kH; ++r) {
        for (int c = 1; c <= kStripWidth; ++c) t.strip.At(c, r) = 0;
    }
    t.strip.At(3, 3) = 17;
    t.strip.At(100, 10) = 18;
    // The pressed cell does not limit the search: with no valid box the whole strip is listed, and
    // 18 is found at column 100.
    StripToolResult whole = t.Press(37, 1, 1);
    ASSERT_TRUE(whole.colorChange);
    EXPECT_FALSE(whole.colorChange->inBox);
    for (int v = 0; v < 256; ++v) EXPECT_EQ(whole.colorChange->present[v], v == 0 || v == 17 || v == 18) << v;
    t.Box(2, 2, 4, 4);
    // The press at 1, 1 is outside the box of columns and rows 2 to 4, yet the box still decides:
    // it holds the 17 at 3, 3 and not the 18.
    StripToolResult boxed = t.Press(37, 1, 1);
    EXPECT_TRUE(boxed.colorChange->inBox);
    EXPECT_EQ(boxed.colorChange->present[17], 1);
    EXPECT_EQ(boxed.colorChange->present[18], 0);
    EXPECT_FALSE(boxed.changed);
}

TEST(StripTools, CellsOutsideTheStripWriteNothing) {
    Tools t;
    t.draw.Settings().g_nPointWidth = 4;
    t.draw.Settings().g_nPointHeight = 4;
    // The same state goes through every tool number in turn, so a press that left an action
    // pending would upset the checks that follow.
    for (int tool = 1; tool <= 41; ++tool) {
        for (auto [x, y] : {std::pair{0, 3}, {131, 3}, {5, 0}, {5, kH + 1}}) {
            EXPECT_FALSE(t.Press(tool, x, y).changed) << tool;
            EXPECT_TRUE(t.state.idle) << tool;
        }
    }
    // A big brush at the top right corner stays inside.
    t.Press(3, 129, kH);
    StripToolRelease(3, t.state, t.ctx);
    EXPECT_EQ(t.strip.At(130, kH), 7);
    EXPECT_TRUE(t.strip.GuardsIntact());
}

// ---- The document's undo steps

TEST(StripEdit, EachCommitIsOneUndoStepAndPendingPressesNone) {
    CKorvaneDoc doc;
    ASSERT_TRUE(doc.CreateCanvas(20, 10));
    StripToolState state;
    CDrawTool draw;
    // No strip, height or hook is set here. The presses use the context that RunStripEdit hands to
    // the callback, which is how they come to work on the document's own rows.
    StripToolContext ctx;
    ctx.drawTool = &draw;
    ctx.code = 9;
    const auto press = [&](int tool, int x, int y) {
        return RunStripEdit(doc, ctx, [&](StripToolContext& c) { return StripToolPress(tool, state, c, {x, y}); });
    };
    press(4, 25, 3);
    StripToolMove(4, state, ctx, {25, 3}, {40, 9}, false);
    // The first press also went through RunStripEdit, yet made no undo step and did not mark the
    // document modified: that waits for an actual write.
    EXPECT_FALSE(doc.UndoRing().CanUndo());
    EXPECT_FALSE(doc.IsModified());
    press(4, 40, 9);
    EXPECT_EQ(doc.UndoRing().GetUndoCount(), 1);
    // Row 9, column 25, the last cell of the line, with both counted from 0.
    EXPECT_EQ(doc.GetOptData()[8 * kStripStride + 24], 9);
    press(11, 60, 5);  // the column fill: one more
    EXPECT_EQ(doc.UndoRing().GetUndoCount(), 2);
    // Column 60 already holds 9, so nothing is written. An undo step here would make the user undo
    // an edit that never showed.
    press(11, 60, 5);  // the same value again: none
    EXPECT_EQ(doc.UndoRing().GetUndoCount(), 2);
    // Two undos for two commits must bring back the empty strip of a new canvas, linked to neither
    // the pending press nor the fill that did nothing.
    ASSERT_TRUE(OnUndo(doc));
    ASSERT_TRUE(OnUndo(doc));
    for (size_t i = 0; i < doc.GetOptSize(); ++i) ASSERT_EQ(doc.GetOptData()[i], 0) << i;
    // The context outlives the call, so a hook left in it could reach an edit that has ended.
    EXPECT_FALSE(ctx.beforeWrite) << "the hook does not outlive the edit";
}

}  // namespace strip_tools_test
}  // namespace korvane

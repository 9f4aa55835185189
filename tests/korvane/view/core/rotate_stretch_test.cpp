// Rotate and stretch: the turn of a block about the box's centre, interactive and typed,
// and the nearest-cell rescaling of the stretch, driven click by click as the view does.

#include "korvane/view/core/rotate_stretch.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace korvane {
namespace rotate_stretch_test {

constexpr uint8_t kPad = 0xEE;  // row padding; no tool may write it

// The comparison with '9' works because the digits come before the letters in ASCII: '7' gives 7
// and 'A' gives 10.
uint8_t CodeOf(char c) { return static_cast<uint8_t>(c <= '9' ? c - '0' : c - 'A' + 10); }
char CharOf(uint8_t code) { return static_cast<char>(code < 10 ? '0' + code : 'A' + code - 10); }

// A layer with its box and tool state, written and read as rows of code characters, the
// top row first as the screen shows it.
struct Bench {
    int32_t width = 0;
    int32_t height = 0;
    std::vector<uint8_t> layer;
    CSelectBox box;
    PatternViewState state;
    std::vector<uint8_t> canvas;
    BlockBuffers buffers;
    // The context works on this bench's own state, canvas and buffers, so a test can read the
    // preview and the grab after a call. The three are declared above it because members are
    // initialised in declaration order.
    BlockToolContext ctx{.state = state, .canvas = canvas, .buffers = buffers};

    // A copied context would still point at the box and layer of the bench it came from.
    Bench(const Bench&) = delete;
    Bench& operator=(const Bench&) = delete;
    // width must stay declared before layer, since Stride() reads it while layer is being built.
    // The whole buffer starts as padding and the loop then overwrites the real cells, which leaves
    // kPad in the row tails.
    explicit Bench(const std::vector<std::string>& screen)
        : width(static_cast<int32_t>(screen.at(0).size())),
          height(static_cast<int32_t>(screen.size())),
          layer(static_cast<size_t>(Stride()) * screen.size(), kPad) {
        for (int32_t r = 0; r < height; ++r) {
            // Screen row 0 is the top of the layer: with 9 rows, r = 0 goes to y = 9 and r = 8 to
            // y = 1.
            for (int32_t c = 0; c < width; ++c) layer[Index(c + 1, height - r)] = CodeOf(screen[r][c]);
        }
        ctx.box = &box;
        ctx.layer = layer.data();
        ctx.width = width;
        ctx.height = height;
    }
    // Rows are rounded up to a multiple of four bytes: 9 gives 12 and 5 gives 8, while 12 and 24
    // stay as they are and have no padding.
    int32_t Stride() const { return (width + 3) / 4 * 4; }
    // Cells count from 1 and row 1, the bottom one, comes first in memory. In a layer 9 wide, cell
    // (5, 5) is byte 4 * 12 + 4 = 52.
    size_t Index(int32_t x, int32_t y) const { return static_cast<size_t>(y - 1) * Stride() + x - 1; }
    std::vector<std::string> Screen(const std::vector<uint8_t>& grid) const {
        std::vector<std::string> rows;
        for (int32_t y = height; y >= 1; --y) {
            std::string row;
            for (int32_t x = 1; x <= width; ++x) row += CharOf(grid[Index(x, y)]);
            rows.push_back(row);
        }
        return rows;
    }
    std::vector<std::string> Screen() const { return Screen(layer); }
    bool PaddingIntact() const {
        for (int32_t y = 1; y <= height; ++y) {
            for (int32_t x = width + 1; x <= Stride(); ++x) {
                if (layer[Index(x, y)] != kPad) return false;
            }
        }
        return true;
    }
    void SetBox(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
        box.SetStartPoint(x1, y1);
        box.SetEndPoint(x2, y2);
    }
};

// A 3 × 3 block 1-9 in the middle of a 9 × 9 layer: centre (5, 5), box 4..6 × 4..6.
const std::vector<std::string> kNine = {
    "000000000", "000000000", "000000000", "000789000", "000456000",
    "000123000", "000000000", "000000000", "000000000",
};

struct PointerCase {
    const char* name;
    zt::POINT pointer;
    std::vector<std::string> middle;  // screen rows 4-6 (rows 6, 5, 4), columns 4-6
};

// The turn is measured clockwise on the screen from the direction straight left of the centre:
// left is 0, above a quarter, right a half, below three quarters. A quarter brings the left
// column, read upwards as 1, 4, 7, to the top row. The pointer (6, 9) lies about 14 degrees past
// the quarter and still gives the same nine cells.
TEST(RotateTool, PointerDirectionGivesTheTurn) {
    const PointerCase cases[] = {
        {"above in the centre column: a quarter", {5, 9}, {"147", "258", "369"}},
        {"below in the centre column: three quarters", {5, 1}, {"963", "852", "741"}},
        {"straight left: unturned", {1, 5}, {"789", "456", "123"}},
        {"straight right: half", {9, 5}, {"321", "654", "987"}},
        {"right of the centre column, above: a quarter", {6, 9}, {"147", "258", "369"}},
    };
    for (const PointerCase& tc : cases) {
        SCOPED_TRACE(tc.name);
        Bench b(kNine);
        b.SetBox(4, 4, 6, 6);
        // The first press grabs the block at its centre and returns false because the layer has
        // not changed. The second press, below, commits and returns true.
        EXPECT_FALSE(BlockPress(b.ctx, 35, 5, 5));
        RotateDrag(b.ctx, tc.pointer.x, tc.pointer.y, true);
        EXPECT_EQ(b.Screen(), kNine) << "the move shows the turn in the canvas only";
        const std::vector<std::string> shown = b.Screen(b.canvas);
        EXPECT_EQ((std::vector<std::string>{shown[3].substr(3, 3), shown[4].substr(3, 3),
                                            shown[5].substr(3, 3)}),
                  tc.middle);
        EXPECT_TRUE(BlockPress(b.ctx, 35, tc.pointer.x, tc.pointer.y));
        EXPECT_EQ(b.Screen(), shown);
        EXPECT_FALSE(b.box.IsValid()) << "the commit clears the box";
        EXPECT_TRUE(b.buffers.block.codes.empty());
        EXPECT_TRUE(b.PaddingIntact());
    }
}

// The bar 1 2 3 turns about its middle cell (3, 3), so 1 goes up to row 4 and 3 down to row 2.
// With the source kept, the 1 and 3 of the bar remain beside the turned column, and both share the
// 2.
TEST(RotateTool, ClearDecidesWhetherTheSourceStays) {
    const std::vector<std::string> bar = {"00000", "00000", "01230", "00000", "00000"};
    struct {
        bool clear;
        std::vector<std::string> result;
    } const cases[] = {
        {true, {"00000", "00100", "00200", "00300", "00000"}},
        {false, {"00000", "00100", "01230", "00300", "00000"}},
    };
    for (const auto& tc : cases) {
        SCOPED_TRACE(tc.clear);
        Bench b(bar);
        b.SetBox(2, 3, 4, 3);
        BlockPress(b.ctx, 35, 3, 3);
        RotateDrag(b.ctx, 3, 5, tc.clear);
        // The press takes no clear argument, so the choice given to the last drag has to carry
        // through to the commit.
        EXPECT_TRUE(BlockPress(b.ctx, 35, 3, 5));
        EXPECT_EQ(b.Screen(), tc.result);
    }
}

// With no box set, the first press puts a corner at (2, 2), the drag moves the opposite corner,
// and the second press leaves the box standing. No cell changes, so both presses return false.
TEST(RotateTool, WithoutAGrabTheBoxCornerFollows) {
    Bench b(kNine);
    EXPECT_FALSE(BlockPress(b.ctx, 35, 2, 2));
    RotateDrag(b.ctx, 7, 8, true);
    EXPECT_EQ(b.Screen(b.canvas), kNine);
    EXPECT_FALSE(BlockPress(b.ctx, 35, 7, 8));
    const zt::RECT r = b.box.GetRect();
    EXPECT_EQ((std::vector<int32_t>{r.left, r.bottom, r.right, r.top}), (std::vector<int32_t>{2, 2, 7, 8}));
    EXPECT_EQ(b.Screen(), kNine);
}

// The layer is 9 wide with a stride of 12, so one column too far to the right would hit the
// padding that the last check reads.
TEST(RotateTool, TurnReachesTheLastColumnAndRow) {
    // The block in the bottom-right corner turns in place, its right column on column W.
    Bench b({"000000789", "000000456", "000000123", "000000000"});
    b.SetBox(7, 2, 9, 4);
    BlockPress(b.ctx, 35, 8, 3);
    RotateDrag(b.ctx, 8, 4, true);
    EXPECT_TRUE(BlockPress(b.ctx, 35, 8, 4));
    EXPECT_EQ(b.Screen(), (std::vector<std::string>{"000000147", "000000258", "000000369", "000000000"}));
    EXPECT_TRUE(b.PaddingIntact());
}

// A 4 × 2 block at columns 5-8, rows 5-6 of a 12 × 12 layer.
std::vector<std::string> FourByTwo() {
    std::vector<std::string> screen(12, std::string(12, '0'));
    screen[12 - 6] = "000056780000";
    screen[12 - 5] = "000012340000";
    return screen;
}

// Columns 6 and 7 of rows top..top-3 hold the turned block (rows listed top first).
void ExpectTurnedAt(const std::vector<std::string>& screen, int32_t top) {
    const std::vector<std::string> turned = {"15", "26", "37", "48"};
    for (int32_t y = 1; y <= 12; ++y) {
        const std::string& row = screen[12 - y];
        const int32_t i = top - y;
        const std::string expected = i >= 0 && i < 4 ? "00000" + turned[i] + "00000" : std::string(12, '0');
        EXPECT_EQ(row, expected) << "row " << y;
    }
}

// Code 1 at (5, 5) shows the difference. About (6.5, 5.5) its offset (-1.5, -0.5) turns to (-0.5,
// 1.5) and lands on (6, 7). About (6, 5) its offset (-1, 0) turns to (0, 1) and lands on (6, 6),
// one row lower.
TEST(RotateSelection, DialogQuarterTurnLiesHalfACellFromTheInteractiveOne) {
    // The interactive turn is about (6.5, 5.5), the dialog's about the cell (6, 5).
    Bench interactive(FourByTwo());
    interactive.SetBox(5, 5, 8, 6);
    BlockPress(interactive.ctx, 35, 6, 5);
    RotateDrag(interactive.ctx, 6, 12, true);
    BlockPress(interactive.ctx, 35, 6, 12);
    ExpectTurnedAt(interactive.Screen(), 7);

    Bench dialog(FourByTwo());
    dialog.SetBox(5, 5, 8, 6);
    EXPECT_TRUE(RotateSelection(dialog.ctx, DialogAngle(90, false), true));
    ExpectTurnedAt(dialog.Screen(), 6);
    EXPECT_TRUE(dialog.box.IsValid()) << "the dialog's turn keeps the box";
    EXPECT_TRUE(dialog.PaddingIntact());
}

// The second argument reverses the sign. The results are compared for equality, not within a
// tolerance, and a negative zero would still equal 0.0.
TEST(RotateSelection, DialogAngle) {
    EXPECT_EQ(DialogAngle(90, false), kQuarterTurn);
    EXPECT_EQ(DialogAngle(180, true), -kHalfTurn);
    EXPECT_EQ(DialogAngle(0, true), 0.0);
}

// A leftover block is turned in place of the box's cells when its width, height and number of
// codes all fit the box. Blocks are stored lowest row first, so the 2s start in the bottom row and
// a half turn brings them to the top.
TEST(RotateSelection, UsesALeftoverBlockOnlyOfTheBoxSize) {
    // 3 × 3 box about (5, 5) turned half: the box's own cells, or the leftover block.
    const std::vector<std::string> kHalf = {"321", "654", "987"};
    const std::vector<std::string> kLeftHalf = {"222", "111", "111"};
    struct {
        const char* name;
        CodeBlock leftover;
        std::vector<std::string> middle;
    } const cases[] = {
        {"none", {}, kHalf},
        {"box size", {3, 3, {2, 2, 2, 1, 1, 1, 1, 1, 1}}, kLeftHalf},
        {"smaller", {2, 1, {2, 2}}, kHalf},
        {"codes short of its size", {3, 3, {2, 2}}, kHalf},
    };
    for (const auto& tc : cases) {
        SCOPED_TRACE(tc.name);
        Bench b(kNine);
        b.SetBox(4, 4, 6, 6);
        b.buffers.block = tc.leftover;
        EXPECT_TRUE(RotateSelection(b.ctx, kHalfTurn, true));
        const std::vector<std::string> s = b.Screen();
        EXPECT_EQ((std::vector<std::string>{s[3].substr(3, 3), s[4].substr(3, 3), s[5].substr(3, 3)}),
                  tc.middle);
        EXPECT_TRUE(b.buffers.block.codes.empty()) << "the block is freed";
    }
}

// The return value tells whether the call counts as an edit, not whether a cell changed: an empty
// box gives true, a null box false.
TEST(RotateSelection, EmptyBoxStillCountsAsAnEditAndNoBoxDoesNot) {
    Bench b(kNine);
    EXPECT_TRUE(RotateSelection(b.ctx, kQuarterTurn, true));
    EXPECT_EQ(b.Screen(), kNine);
    b.ctx.box = nullptr;
    EXPECT_FALSE(RotateSelection(b.ctx, kQuarterTurn, true));
}

// The box is 3 × 1, so its exact centre and its centre cell are both (3, 3), and the result equals
// the interactive turn with the source kept.
TEST(RotateSelection, ClearZeroKeepsTheSource) {
    Bench b({"00000", "00000", "01230", "00000", "00000"});
    b.SetBox(2, 3, 4, 3);
    RotateSelection(b.ctx, kQuarterTurn, false);
    EXPECT_EQ(b.Screen(), (std::vector<std::string>{"00000", "00100", "01230", "00300", "00000"}));
}

// A 10-column block 1-A in rows 1-3 of a 24 × 4 layer, boxed; the stretch grabs its right edge.
const std::vector<std::string> kTenColumns = {
    std::string(24, '0'), "123456789A" + std::string(14, '0'), "123456789A" + std::string(14, '0'),
    "123456789A" + std::string(14, '0')};

// The results match a target column i, counted from 0, taking source column i * 10 / width rounded
// down. At width 5 that is 0, 2, 4, 6, 8, shown as 1 3 5 7 9; at width 20 each source column
// appears twice. Columns given up by a narrower block become 0.
TEST(StretchTool, RightEdgeRescalesByNearestColumn) {
    struct {
        int32_t to;
        std::string row;
    } const cases[] = {
        {20, "112233445566778899AA0000"},
        {5, "13579" + std::string(19, '0')},
        {1, "1" + std::string(23, '0')},  // one column
    };
    for (const auto& tc : cases) {
        SCOPED_TRACE(tc.to);
        Bench b(kTenColumns);
        b.SetBox(1, 1, 10, 3);
        // Row 2 is the middle of rows 1-3, so the press hits the right edge and not one of its
        // corners.
        EXPECT_FALSE(BlockPress(b.ctx, 36, 10, 2));
        EXPECT_EQ(b.state.grabHandle, CSelectBox::kHitRight);
        StretchDrag(b.ctx, tc.to, 2);
        EXPECT_TRUE(BlockPress(b.ctx, 36, tc.to, 2));
        for (int r = 1; r <= 3; ++r) EXPECT_EQ(b.Screen()[r], tc.row);
        EXPECT_EQ(b.Screen()[0], std::string(24, '0'));
        EXPECT_FALSE(b.box.IsValid());
        EXPECT_TRUE(b.PaddingIntact());
    }
}

// The corner opposite the grabbed one stays fixed. A corner pulled past it does not turn the block
// over: the box stops at one row, and that row shows the lowest source row, 34.
TEST(StretchTool, CornersMoveBothEdges) {
    // 2 × 2 block "12" over "34" at columns 3-4, rows 3-4 of a 6 × 6 layer.
    const std::vector<std::string> start = {"000000", "000000", "001200", "003400", "000000", "000000"};
    struct {
        const char* name;
        zt::POINT grab, to;
        std::vector<std::string> result;
    } const cases[] = {
        {"bottom-left down and left", {3, 3}, {1, 1},
         {"000000", "000000", "112200", "112200", "334400", "334400"}},
        {"top-right up and right", {4, 4}, {6, 6},
         {"001122", "001122", "003344", "003344", "000000", "000000"}},
        {"top-left below the bottom: one row at the bottom", {3, 4}, {3, 2},
         {"000000", "000000", "000000", "003400", "000000", "000000"}},
        {"bottom-left pulled up", {3, 3}, {3, 4},
         {"000000", "000000", "003400", "000000", "000000", "000000"}},
    };
    for (const auto& tc : cases) {
        SCOPED_TRACE(tc.name);
        Bench b(start);
        b.SetBox(3, 3, 4, 4);
        // A 2 × 2 box has only corners.
        BlockPress(b.ctx, 36, tc.grab.x, tc.grab.y);
        // Without a grab the drag would draw a new box instead, and the grid comparison would fail
        // for a misleading reason.
        ASSERT_TRUE(b.state.grabbed);
        StretchDrag(b.ctx, tc.to.x, tc.to.y);
        BlockPress(b.ctx, 36, tc.to.x, tc.to.y);
        EXPECT_EQ(b.Screen(), tc.result);
    }
}

// Cell (5, 2) is neither on an edge nor on a corner of the box, so the old box is dropped and the
// press becomes the first corner of a new one. Nothing is stretched and both presses return false.
TEST(StretchTool, PressInsideTheBoxStartsANewBox) {
    Bench b(kTenColumns);
    b.SetBox(1, 1, 10, 3);
    EXPECT_FALSE(BlockPress(b.ctx, 36, 5, 2));
    EXPECT_FALSE(b.state.grabbed);
    StretchDrag(b.ctx, 8, 4);
    EXPECT_FALSE(BlockPress(b.ctx, 36, 8, 4));
    const zt::RECT r = b.box.GetRect();
    EXPECT_EQ((std::vector<int32_t>{r.left, r.bottom, r.right, r.top}), (std::vector<int32_t>{5, 2, 8, 4}));
    EXPECT_EQ(b.Screen(), kTenColumns);
}

}  // namespace rotate_stretch_test
}  // namespace korvane

// The magic wand: selecting a region, dragging its cells and the outline the view draws.

#include "korvane/view/core/wand_region.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "tests/korvane/edit/draw_grid.h"

namespace korvane {
namespace wand_region_test {

using Rows = std::vector<std::string>;
using Cells = std::vector<std::pair<int32_t, int32_t>>;
constexpr uint8_t kPad = 0xEE;  // row padding; no move may write it

DrawGrid Load(const Rows& rows) { return DrawGrid::FromRows(rows, kPad); }

Cells Outline(const CWandRegion& region) {
    Cells cells;
    for (const zt::POINT& p : region.OutlineCells()) cells.emplace_back(p.x, p.y);
    return cells;
}

Cells Members(const CWandRegion& region, const DrawGrid& grid) {
    Cells cells;
    for (int32_t y = 1; y <= grid.height; ++y) {
        for (int32_t x = 1; x <= grid.width; ++x) {
            if (region.Contains(x, y)) cells.emplace_back(x, y);
        }
    }
    return cells;
}

// The view's wand: its layer, region, idle flag and canvas.
struct Bench {
    explicit Bench(const Rows& rows) : grid(Load(rows)) {}
    bool Press(int32_t x, int32_t y) { return WandPress(ctx, x, y); }
    void Move(int32_t x, int32_t y) { WandMove(ctx, x, y); }
    Rows Shown() {  // the canvas while an action is pending, else the layer
        if (state.idle) return grid.Rows();
        DrawGrid copy = grid;
        copy.bytes = canvas;
        return copy.Rows();
    }

    DrawGrid grid;
    CWandRegion region;
    PatternViewState state;
    std::vector<uint8_t> canvas;
    WandToolContext ctx{&region, {grid.data(), grid.width, grid.height}, state, canvas};
};

TEST(WandRegionTest, SelectsTheFourConnectedRegionOfTheCode) {
    DrawGrid grid = Load({"...3.", "333..", "3.3..", "....3"});
    CWandRegion region;
    ASSERT_TRUE(region.Select(1, 3, {grid.data(), grid.width, grid.height}));
    // (4, 4) and (5, 1) touch the region only diagonally.
    EXPECT_EQ(Members(region, grid), (Cells{{1, 2}, {3, 2}, {1, 3}, {2, 3}, {3, 3}}));
    EXPECT_FALSE(region.Contains(0, 3));
    EXPECT_FALSE(region.Contains(6, 3));

    // An empty cell leaves nothing selected.
    EXPECT_FALSE(region.Select(2, 2, {grid.data(), grid.width, grid.height}));
    EXPECT_FALSE(region.HasMask());
    EXPECT_EQ(Members(region, grid), Cells{});
}

TEST(WandRegionTest, TheOutlineIsTheMembersWithAnOutsideNeighbour) {
    DrawGrid grid = Load({"4444", "4444", "4444", "...4"});
    CWandRegion region;
    ASSERT_TRUE(region.Select(2, 3, {grid.data(), grid.width, grid.height}));
    // Only (2, 3) and (3, 3) have all four neighbours in the region; beyond the plane's
    // edge is outside.
    EXPECT_EQ(Outline(region), (Cells{{4, 1}, {1, 2}, {2, 2}, {3, 2}, {4, 2}, {1, 3}, {4, 3}, {1, 4},
                                           {2, 4}, {3, 4}, {4, 4}}));
}

TEST(WandRegionTest, OutlineMarksArePixelsOrCellSizedCircles) {
    // Cell size 1: the pixel of 0-based (2, 1) on a 10-row plane scrolled by (1, 2).
    WandOutlineMark pixel = OutlineMark({3, 2}, 10, 1, 2, 1);
    EXPECT_EQ(pixel.rect.left, 1);
    EXPECT_EQ(pixel.rect.top, 6);
    EXPECT_EQ(pixel.rect.right, 2);
    EXPECT_EQ(pixel.rect.bottom, 7);
    EXPECT_EQ(pixel.corner, 0);
    // Cell size 8 scrolled by (20, 9) pixels: whole cells (2, 1) of the scroll count.
    WandOutlineMark circle = OutlineMark({3, 2}, 10, 20, 9, 8);
    EXPECT_EQ(circle.rect.left, 0);
    EXPECT_EQ(circle.rect.top, 56);
    EXPECT_EQ(circle.rect.right, 8);
    EXPECT_EQ(circle.rect.bottom, 64);
    EXPECT_EQ(circle.corner, 4);
}

TEST(WandRegionTest, ADragTwoColumnsRightClearsTheTwoLeftColumns) {
    Bench b({".......", ".555.2.", ".5....."});
    EXPECT_FALSE(b.Press(3, 2));  // selects
    EXPECT_TRUE(b.state.idle);
    EXPECT_FALSE(b.Press(2, 2));  // grabs
    EXPECT_FALSE(b.state.idle);
    b.Move(3, 2);
    b.Move(4, 2);
    EXPECT_EQ(b.Shown(), (Rows{".......", "...555.", "...5..."}));
    EXPECT_EQ(b.grid.Rows(), (Rows{".......", ".555.2.", ".5....."}));  // the layer waits for the drop
    EXPECT_TRUE(b.Press(4, 2));
    EXPECT_TRUE(b.state.idle);
    EXPECT_EQ(b.grid.Rows(), (Rows{".......", "...555.", "...5..."}));
    EXPECT_EQ(Members(b.region, b.grid), (Cells{{4, 1}, {4, 2}, {5, 2}, {6, 2}}));
}

TEST(WandRegionTest, CellsPastTheEdgeVanishAtTheDrop) {
    Bench b({"...33", "...3.", "....."});
    b.Press(4, 3);
    b.Press(4, 3);
    b.Move(5, 2);  // one right, one down
    EXPECT_TRUE(b.Press(5, 2));
    EXPECT_EQ(b.grid.Rows(), (Rows{".....", "....3", "....3"}));
    EXPECT_EQ(Members(b.region, b.grid), (Cells{{5, 1}, {5, 2}}));
    EXPECT_EQ(Outline(b.region), (Cells{{5, 1}, {5, 2}}));
    for (int32_t y = 1; y <= 3; ++y) {
        for (int32_t x = 6; x <= b.grid.stride; ++x) EXPECT_EQ(b.grid.At(x, y), kPad);
    }
}

TEST(WandRegionTest, DragsInEveryDirectionOverOwnAndOtherCells) {
    struct Case {
        int32_t toX, toY;
        Rows after;
    };
    // The region is the 3 × 2 block of 5s grabbed at (3, 3); other codes under its
    // landing place are overwritten, what it leaves becomes 0.
    const Rows before{"......", ".555..", ".555.6", "....66", "......"};
    const Case cases[] = {
        {4, 4, {"..555.", "..555.", ".....6", "....66", "......"}},
        {4, 2, {"......", "......", "..5556", "..5556", "......"}},
        {2, 4, {"555...", "555...", ".....6", "....66", "......"}},
        {2, 2, {"......", "......", "555..6", "555.66", "......"}},
        {3, 3, {"......", ".555..", ".555.6", "....66", "......"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "to " << c.toX << ", " << c.toY);
        Bench b(before);
        b.Press(2, 3);
        b.Press(3, 3);
        EXPECT_TRUE(b.Press(c.toX, c.toY));  // dropped without a move shown there first
        EXPECT_EQ(b.grid.Rows(), c.after);
        EXPECT_TRUE(b.region.Contains(c.toX, c.toY));
    }
}

TEST(WandRegionTest, AClickOutsideSelectsAnewAndAnEmptyCellSelectsNothing) {
    Bench b({"66.2", "66.2"});
    b.Press(1, 1);
    EXPECT_FALSE(b.Press(4, 2));  // the 2s, not a grab
    EXPECT_TRUE(b.state.idle);
    EXPECT_EQ(Members(b.region, b.grid), (Cells{{4, 1}, {4, 2}}));
    EXPECT_FALSE(b.Press(3, 1));
    EXPECT_TRUE(b.state.idle);
    EXPECT_FALSE(b.region.HasMask());
    b.Move(2, 1);
    EXPECT_EQ(b.grid.Rows(), (Rows{"66.2", "66.2"}));

    b.ctx.region = nullptr;
    EXPECT_FALSE(b.Press(1, 1));
    EXPECT_TRUE(b.state.idle);
}

}  // namespace wand_region_test
}  // namespace korvane

// The pattern view's status texts, the repeat preview's size and the tip at a point.

#include "korvane/view/core/pattern_status.h"

#include <gtest/gtest.h>

#include <vector>

#include "korvane/document/app_helpers.h"
#include "korvane/edit/draw_tool.h"

namespace korvane {
namespace pattern_status_test {

TEST(PatternStatus, Texts) {
    // The point is column first, but the text puts the row first, so {3, 17} reads as row 17,
    // column 3.
    EXPECT_EQ(CellPositionText({3, 17}), "行: 17 列: 3");
    EXPECT_EQ(ExtentText({4, 12}), "宽: 4 高: 12");
    // A box of no size still gives a text, with both numbers 0.
    EXPECT_EQ(BoxSizeText({0, 0}), "圈选区大小: 0, 0");
    EXPECT_EQ(BoxSizeText({6, 2}), "圈选区大小: 6, 2");
}

// Rows count upwards, so the box's top, 12, is its larger row. The extent runs from the box's far
// side to the pointer, both ends counted: a pointer at column 12 gives 12 - 5 + 1 = 8, one at
// column 2 gives 8 - 2 + 1 = 7, and one at row 20 gives 20 - 10 + 1 = 11. Inside the box, or
// before the grab, the box's own 4 × 3 stays. In the last case current and cursor differ, and 14 -
// 5 + 1 = 10 shows that the width follows current.
TEST(PatternStatus, RepeatExtentReachesToTheCursorOutsideTheBox) {
    const zt::RECT box{5, 12, 8, 10};  // columns 5-8, rows 10-12
    struct Case {
        const char* name;
        bool grabbed;
        zt::POINT current, cursor;
        zt::SIZE want;
    };
    const Case cases[] = {
        {"before the grab", false, {20, 30}, {20, 30}, {4, 3}},
        {"cursor inside", true, {6, 11}, {6, 11}, {4, 3}},
        {"right of the box", true, {12, 11}, {12, 11}, {8, 3}},
        {"left of the box", true, {2, 11}, {2, 11}, {7, 3}},
        {"above the box", true, {6, 20}, {6, 20}, {4, 11}},
        {"below the box", true, {6, 4}, {6, 4}, {4, 9}},
        {"width from the current cell", true, {14, 11}, {12, 11}, {10, 3}},
    };
    for (const Case& c : cases) {
        const zt::SIZE got = GetRepeatExtent(box, c.grabbed, c.current, c.cursor);
        EXPECT_EQ(got.cx, c.want.cx) << c.name;
        EXPECT_EQ(got.cy, c.want.cy) << c.name;
    }
    // Without a box there is nothing to measure from, so the extent is 0 × 0 even while grabbed.
    const zt::SIZE none = GetRepeatExtent(std::nullopt, true, {1, 1}, {9, 9});
    EXPECT_EQ(none.cx, 0);
    EXPECT_EQ(none.cy, 0);
}

TEST(PatternStatus, ToolExtentWhileAnActionIsPending) {
    std::vector<uint8_t> grid(12 * 10, 0);
    CDrawTool tool;
    // The line runs from (2, 3) to (6, 1). Counting both end cells it is 6 - 2 + 1 = 5 wide and 3
    // - 1 + 1 = 3 high, the size expected for tools 4 and 8 below.
    tool.DrawShape(2, 3, 6, 1, 1, 10, 10, grid.data(), CDrawTool::kLine, CDrawTool::kSingleCell);
    CDrawTool diamond;
    diamond.DrawShape(2, 2, 7, 8, 1, 10, 10, grid.data(), CDrawTool::kHollowDiamond,
                      CDrawTool::kSingleCell);
    const zt::SIZE repeat{7, 2}, block{3, 9};
    struct Case {
        int tool;
        bool pending;
        const CDrawTool* draw;
        std::optional<zt::SIZE> want;
    };
    // Each tool number picks its source: the draw tool's shape, the diamond's own size, the repeat
    // or the block. Nothing pending, a missing draw tool where one is needed, or a tool without an
    // extent gives no value.
    const Case cases[] = {
        {4, true, &tool, zt::SIZE{5, 3}},
        {8, true, &tool, zt::SIZE{5, 3}},
        {4, false, &tool, std::nullopt},
        {4, true, nullptr, std::nullopt},
        {9, true, &diamond, diamond.GetDiamondSize()},
        {12, true, nullptr, repeat},
        {13, true, nullptr, repeat},
        {13, false, nullptr, std::nullopt},
        {25, true, nullptr, block},
        {3, true, &tool, std::nullopt},
        {11, true, &tool, std::nullopt},
    };
    for (const Case& c : cases) {
        const std::optional<zt::SIZE> got =
            GetToolExtent({c.tool, c.pending, c.draw, repeat, block});
        // This has to be an ASSERT: the lines below read c.want, which must hold a value whenever
        // got does.
        ASSERT_EQ(got.has_value(), c.want.has_value()) << c.tool;
        if (got) {
            EXPECT_EQ(got->cx, c.want->cx) << c.tool;
            EXPECT_EQ(got->cy, c.want->cy) << c.tool;
        }
    }
}

TEST(PatternStatus, TipNamesTheCodeOfLayerZeroOnly) {
    // 4 × 3 cells of 20 pixels; cell (2, 1) holds code 1, cell (4, 3) code 9.
    std::vector<uint8_t> plane(4 * 3, 0);
    // Cell (x, y) lies at (y - 1) * 4 + (x - 1), lowest row first, so index 1 is cell (2, 1).
    plane[1] = 1;
    plane[2 * 4 + 3] = 9;
    const ViewMetrics m{4, 3, 20, 300, 200, 0, 0};
    // Pixel 25 / 20 = 1 is the second column. Pixel 50 / 20 = 2 is the third row from the top,
    // which is row 1 because rows count from the bottom.
    const TipInfo tip =
        GetTipInfo(m, {25, 50}, DisplayRows(), 0, plane.data(), 0, false, zt::SIZE{3, 2});
    EXPECT_EQ(tip.cell.x, 2);
    EXPECT_EQ(tip.cell.y, 1);
    EXPECT_EQ(tip.code, 1);
    EXPECT_EQ(tip.layer, 0);
    EXPECT_EQ(tip.text, GetCodeName(1, false));
    EXPECT_FALSE(tip.text.empty());
    ASSERT_TRUE(tip.boxSize.has_value());
    EXPECT_EQ(tip.boxSize->cx, 3);

    // Outside the design: the clamped corner cell; another layer has no text.
    const TipInfo other =
        GetTipInfo(m, {290, -10}, DisplayRows(), 0, plane.data(), 2, false, std::nullopt);
    EXPECT_EQ(other.cell.x, 4);
    EXPECT_EQ(other.cell.y, 3);
    // The code is still read from the plane for layer 2; only the name is left out.
    EXPECT_EQ(other.code, 9);
    EXPECT_EQ(other.layer, 2);
    EXPECT_TRUE(other.text.empty());
    EXPECT_FALSE(other.boxSize.has_value());
}

}  // namespace pattern_status_test
}  // namespace korvane

// The border tools on small planes drawn as text.

#include "korvane/view/core/border_tools.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/korvane/edit/draw_grid.h"

namespace korvane {
namespace border_tools_test {

using Rows = std::vector<std::string>;
constexpr uint8_t kPad = 0xEE;  // row padding; the walk may not write it

DrawGrid Load(const Rows& rows) { return DrawGrid::FromRows(rows, kPad); }

void ExpectPaddingKept(DrawGrid& grid) {
    for (int32_t y = 1; y <= grid.height; ++y) {
        for (int32_t x = grid.width + 1; x <= grid.stride; ++x) EXPECT_EQ(grid.At(x, y), kPad) << "row " << y;
    }
}

struct BorderCase {
    const char* name;
    BorderTool tool;
    Rows before;
    int32_t x, y;
    Rows after;
    DocRect cells;
};

TEST(BorderToolsTest, PaintsTheOutlineOfTheClickedRegion) {
    const Rows single{".....", ".....", "..5..", ".....", "....."};
    const Rows ell{".......", ".......", "..5....", "..555..", ".......", "......."};
    const BorderCase cases[] = {
        {"ring around a single cell", BorderTool::kBorder, single, 3, 3,
         {".....", ".777.", ".757.", ".777.", "....."}, {1, 1, 3, 3}},
        {"top border of a single cell", BorderTool::kTopBorder, single, 3, 3,
         {".....", ".777.", ".757.", ".....", "....."}, {1, 2, 3, 2}},
        {"bottom border of a single cell", BorderTool::kBottomBorder, single, 3, 3,
         {".....", ".....", ".757.", ".777.", "....."}, {1, 1, 3, 2}},
        {"ring around an L, concave corner included", BorderTool::kBorder, ell, 4, 3,
         {".......", ".777...", ".75777.", ".75557.", ".77777.", "......."}, {1, 1, 5, 4}},
        {"top border of an L from its long row", BorderTool::kTopBorder, ell, 4, 3,
         {".......", ".777...", ".75777.", ".75557.", ".......", "......."}, {1, 2, 5, 3}},
        {"bottom border of an L from its long row", BorderTool::kBottomBorder, ell, 4, 3,
         {".......", ".......", "..5....", ".75557.", ".77777.", "......."}, {1, 1, 5, 2}},
        // At the top edge the walk slides along the top row, over the region's cells.
        {"region touching the top edge", BorderTool::kBorder,
         {"..55..", "..55..", "......", "......"}, 3, 3,
         {".7777.", ".7557.", ".7777.", "......"}, {1, 1, 4, 3}},
        // A click in column 1 or 2 starts at column 0 even inside the region.
        {"click in column 1 starts on the clicked cell", BorderTool::kTopBorder,
         {"....", "55..", "...."}, 1, 2,
         {"777.", "757.", "...."}, {0, 1, 3, 2}},
        {"bottom border from the right edge starts on the clicked cell", BorderTool::kBottomBorder,
         {"....", "..55", "...."}, 4, 2,
         {"....", ".757", ".777"}, {1, 0, 3, 2}},
    };
    for (const BorderCase& c : cases) {
        SCOPED_TRACE(c.name);
        DrawGrid grid = Load(c.before);
        const FillResult result = BorderPress({grid.data(), grid.width, grid.height}, c.tool, c.x, c.y, 7);
        EXPECT_TRUE(result.step);
        EXPECT_EQ(grid.Rows(), c.after);
        EXPECT_EQ(result.cells, c.cells);
        ExpectPaddingKept(grid);
    }
}

TEST(BorderToolsTest, ClickOnTheCurrentCodeOrOutsideDoesNothing) {
    DrawGrid grid = Load({"...", ".7.", "..."});
    const FillGrid plane{grid.data(), grid.width, grid.height};
    for (BorderTool tool : {BorderTool::kBorder, BorderTool::kTopBorder, BorderTool::kBottomBorder}) {
        EXPECT_FALSE(BorderPress(plane, tool, 2, 2, 7).step);
        EXPECT_FALSE(BorderPress(plane, tool, 4, 2, 5).step);
        EXPECT_FALSE(BorderPress(plane, tool, 2, 0, 5).step);
    }
    EXPECT_EQ(grid.Rows(), (Rows{"...", ".7.", "..."}));
}

// Around the empty background the walk circles the plane's edge without ever meeting its
// start again; it ends at the step bound.
TEST(BorderToolsTest, AWalkThatNeverClosesEndsAtTheStepBound) {
    DrawGrid grid = Load({"....", "....", "5...", "..5."});
    EXPECT_TRUE(BorderPress({grid.data(), grid.width, grid.height}, BorderTool::kBorder, 4, 1, 7).step);
    EXPECT_EQ(grid.Rows(), (Rows{"7777", "7..7", "7777", "..7."}));
}

// Every walk ends and stays inside the plane, whatever the plane holds: all 2^15 planes
// of two codes on 5 × 3 cells, every cell clicked with every tool.
TEST(BorderToolsTest, EveryWalkEndsInsideThePlane) {
    for (int bits = 0; bits < (1 << 15); ++bits) {
        for (int32_t click = 0; click < 15; ++click) {
            for (BorderTool tool : {BorderTool::kBorder, BorderTool::kTopBorder, BorderTool::kBottomBorder}) {
                DrawGrid grid = Load({".....", ".....", "....."});
                for (int32_t i = 0; i < 15; ++i) grid.At(i % 5 + 1, i / 5 + 1) = (bits >> i) & 1 ? 5 : 0;
                BorderPress({grid.data(), grid.width, grid.height}, tool, click % 5 + 1, click / 5 + 1, 7);
                for (int32_t y = 1; y <= 3; ++y) {
                    for (int32_t x = 6; x <= grid.stride; ++x) ASSERT_EQ(grid.At(x, y), kPad);
                }
            }
        }
    }
}

}  // namespace border_tools_test
}  // namespace korvane

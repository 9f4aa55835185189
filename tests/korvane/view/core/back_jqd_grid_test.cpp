// The back-jacquard window's arithmetic and picture.

#include "korvane/view/core/back_jqd_grid.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <vector>

namespace korvane {
namespace back_jqd_grid_test {

// A cell takes 16 pixels and each dimension gets 10 more; the last argument adds to the height
// alone. For 10 × 4 cells and 23 that is 160 + 10 = 170 by 64 + 10 + 23 = 97.
TEST(BackJqdGrid, WindowSizeFollowsTheTable) {
    EXPECT_EQ(GetBackJqdWindowSize(16, 16, 0), (BackJqdWindowSize{266, 266}));
    EXPECT_EQ(GetBackJqdWindowSize(16, 16, 23), (BackJqdWindowSize{266, 289}));
    EXPECT_EQ(GetBackJqdWindowSize(10, 4, 23), (BackJqdWindowSize{170, 97}));
}

// The cell is given as row, then column: y = 47 lies 63 - 47 = 16 pixels above the bottom one, so
// it is in row 1. The negative pixels matter because -1 / 16 truncates to 0 and would pass for the
// first cell.
TEST(BackJqdGrid, CellUnderAPixelCountsRowsFromTheBottom) {
    struct Case {
        int x;
        int y;
        std::optional<BackJqdCell> cell;
    };
    // A table of 10 × 4 cells: 160 × 64 pixels.
    const Case cases[] = {
        {0, 63, BackJqdCell{0, 0}},  {15, 48, BackJqdCell{0, 0}}, {16, 47, BackJqdCell{1, 1}},
        {159, 0, BackJqdCell{3, 9}}, {160, 0, std::nullopt},      {0, 64, std::nullopt},
        {-1, 10, std::nullopt},      {10, -1, std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(BackJqdCellAt(c.x, c.y, 10, 4), c.cell) << c.x << "," << c.y;
}

TEST(BackJqdGrid, PictureHasRowZeroAtTheBottomUnderTheGrid) {
    // 2 × 2 cells: row 0 = {1, 0}, row 1 = {0, 5}.
    const std::vector<uint8_t> cells = {1, 0, 0, 5};
    const draw::Raster picture = RenderBackJqd(cells, 2, 2, 40, 40, draw::kBlack);
    EXPECT_EQ(picture.At(8, 24), kBackJqdOnColor) << "row 0, column 0";
    EXPECT_EQ(picture.At(24, 24), kBackJqdOffColor);
    EXPECT_EQ(picture.At(24, 8), kBackJqdOnColor) << "row 1, column 1: any non-zero value is on";
    EXPECT_EQ(picture.At(8, 8), kBackJqdOffColor);
    // The closing line falls on pixel 32, one past the 2 × 16 pixels of the cells.
    for (const int line : {0, 16, 32}) {
        EXPECT_EQ(picture.At(line, 5), kBackJqdGridColor) << line;
        EXPECT_EQ(picture.At(5, line), kBackJqdGridColor) << line;
    }
    EXPECT_EQ(picture.At(36, 36), draw::kBlack) << "outside the table";
}

}  // namespace back_jqd_grid_test
}  // namespace korvane

// Where the strip view's cells lie: scroll clamping, scroll sizes, the cell under a
// pixel and the zoom that keeps a cell in place.

#include "korvane/view/core/strip_view_geometry.h"

#include <gtest/gtest.h>

#include <vector>

namespace korvane {
namespace strip_view_geometry_test {

constexpr int kStride = 132;

TEST(StripViewGeometryTest, ScrollIsClampedToOneClientWidthPastTheStrip) {
    struct Case {
        int height, cellSize, clientW, clientH, x, y;
        int wantX, wantY;
    };
    const Case cases[] = {
        {100, 20, 300, 400, 5000, 5000, 2600, 1600},  // x up to 20 x 130, y up to 2000 - 400
        {100, 20, 300, 400, -7, -7, 0, 0},
        {10, 20, 300, 400, 40, 90, 40, 0},  // 200 pixels high in a 400-pixel client: no vertical scroll
        {20, 20, 300, 400, 40, 90, 40, 0},  // exactly the client height: nothing to scroll
        {100, 1, 300, 50, 200, 60, 130, 50},
    };
    for (const Case& c : cases) {
        const zt::POINT p = ClampStripScroll(StripMetrics(c.height, c.cellSize, c.clientW, c.clientH, c.x, c.y));
        EXPECT_EQ(p.x, c.wantX) << c.height << " " << c.cellSize;
        EXPECT_EQ(p.y, c.wantY) << c.height << " " << c.cellSize;
    }
}

TEST(StripViewGeometryTest, ScrollSizesAddAClientWidthAndKeepTwentyPixelsWhenLow) {
    const zt::SIZE tall = StripScrollSizes(StripMetrics(100, 20, 300, 400, 0, 0));
    EXPECT_EQ(tall.cx, 300 + 2600);
    EXPECT_EQ(tall.cy, 2000);
    const zt::SIZE low = StripScrollSizes(StripMetrics(10, 20, 300, 400, 0, 0));
    EXPECT_EQ(low.cy, 420);
    const zt::SIZE near = StripScrollSizes(StripMetrics(21, 20, 300, 400, 0, 0));  // 420: not smaller
    EXPECT_EQ(near.cy, 420);
}

TEST(StripViewGeometryTest, CellUnderAPixelSkipsHiddenRowsExceptForTheBox) {
    // Rows 2 and 3 of 6 hidden: the collapsed view shows 1, 4, 5, 6, then 6 again twice.
    std::vector<uint8_t> strip(6 * kStride, 0);
    strip[1 * kStride + 13] = 1;
    strip[2 * kStride + 13] = 1;
    const DisplayRows rows(strip.data(), 6, true);
    const ViewMetrics m = StripMetrics(6, 10, 400, 60, 0, 0);  // rows 6..1 top to bottom
    struct Case {
        int x, y, tool;
        zt::POINT cell;
    };
    const Case cases[] = {
        {5, 55, 3, {1, 1}},      // the bottom row
        {5, 45, 3, {1, 4}},      // the second displayed row is row 4
        {5, 45, 2, {1, 2}},      // the box works on displayed rows
        {5, 5, 3, {1, 6}},       // past the kept rows: the top row
        {15, -500, 3, {2, 6}},   // above the strip: clamped
        {5000, 55, 3, {130, 1}}, // right of the strip: column 130
        {-40, 200, 0, {1, 1}},
    };
    for (const Case& c : cases) {
        const zt::POINT cell = StripPixelToCell(m, c.x, c.y, rows, c.tool);
        EXPECT_EQ(cell.x, c.cell.x) << c.x << "," << c.y << " tool " << c.tool;
        EXPECT_EQ(cell.y, c.cell.y) << c.x << "," << c.y << " tool " << c.tool;
    }
}

TEST(StripViewGeometryTest, ZoomKeepsTheCellsLowerLeftCorner) {
    // Height 100, client 400 x 300. Cell (12, 40) at size 10 with targets (50, 320): its
    // left edge at 110 - 50 = 60, its bottom edge at 610 - 320 = 290.
    ViewMetrics m = StripMetrics(100, 11, 400, 300, 50, 320);
    StripZoom z = StripZoomAtCell(m, {12, 40}, 10);
    EXPECT_EQ(z.scrollX, 11 * 11 - 60);
    EXPECT_EQ(z.scrollY, 61 * 11 - 290);
    EXPECT_EQ(z.pointer.x, 60);
    EXPECT_EQ(z.pointer.y, 290);

    // Shrinking to 1 near the top: the target is clamped (100 rows of 1 pixel fit), and
    // the pointer goes to where the corner now is.
    m = StripMetrics(100, 1, 400, 300, 50, 320);
    z = StripZoomAtCell(m, {12, 40}, 10);
    EXPECT_EQ(z.scrollX, 0);
    EXPECT_EQ(z.scrollY, 0);
    EXPECT_EQ(z.pointer.x, 11);
    EXPECT_EQ(z.pointer.y, 61);
}

}  // namespace strip_view_geometry_test
}  // namespace korvane

#include "stovik/core/view_geometry.h"

#include <gtest/gtest.h>

namespace core_view_geometry_test {

using stovik::CellPos;
using stovik::RowMarks;
using stovik::ViewGeometry;

// 100 × 80 cells of 16 pixels in an 800 × 600 client area, scrolled to the bottom.
ViewGeometry Bottom() {
    ViewGeometry g;
    g.clientWidth = 800;
    g.clientHeight = 600;
    g.scrollY = 1280 - 600;
    return g;
}

TEST(ViewGeometryTest, StartPositionShowsRowOneOnTheBottomEdge) {
    ViewGeometry g = Bottom();
    g.scrollX = 30;
    g.scrollY = 0;
    g.ShowBottom();
    EXPECT_EQ(g.scrollX, 0);
    EXPECT_EQ(g.scrollY, 1280 - 600);
    EXPECT_EQ(g.CellFromPoint(0, 599), (CellPos{1, 1}));
    // An image lower than the window starts at its top.
    g.clientHeight = 2000;
    g.ShowBottom();
    EXPECT_EQ(g.scrollY, 0);
}

TEST(ViewGeometryTest, ImageSizeIsAtLeastOneHundredByEighty) {
    EXPECT_EQ(stovik::ViewColumnsFor(60), 100);
    EXPECT_EQ(stovik::ViewRowsFor(50), 80);
    EXPECT_EQ(stovik::ViewColumnsFor(0), 100);
    EXPECT_EQ(stovik::ViewColumnsFor(101), 101);
    EXPECT_EQ(stovik::ViewRowsFor(81), 81);
}

TEST(ViewGeometryTest, CellFromPointCountsRowsFromTheBottomAndStaysInTheImage) {
    const ViewGeometry g = Bottom();
    struct Case {
        int x, y;
        CellPos cell;
    } const cases[] = {
        {0, 599, {1, 1}},    {15, 585, {1, 1}},     {16, 583, {2, 2}},
        {0, 0, {1, 38}},     {799, 0, {50, 38}},    {5000, -5000, {100, 80}},
        {-50, 5000, {1, 1}},
    };
    for (const Case& c : cases) EXPECT_EQ(g.CellFromPoint(c.x, c.y), c.cell) << c.x << "," << c.y;
    EXPECT_EQ(stovik::CellText(g.CellFromPoint(799, 0)), "X = 50  Y = 38");
}

TEST(ViewGeometryTest, ScrollStaysInsideTheImageAndIsZeroWhenTheImageIsSmaller) {
    ViewGeometry g = Bottom();
    g.scrollX = -5;
    g.scrollY = 5000;
    g.ClampScroll();
    EXPECT_EQ(g.scrollX, 0);
    EXPECT_EQ(g.scrollY, 680);
    g.clientWidth = 2000;  // the image is 1600 wide
    g.scrollX = 300;
    g.ClampScroll();
    EXPECT_EQ(g.scrollX, 0);
    g.ScrollBy(16, -16);  // only the vertical direction scrolls
    EXPECT_EQ(g.scrollX, 0);
    EXPECT_EQ(g.scrollY, 664);
}

TEST(ViewGeometryTest, ZoomStaysBetweenTwoAndSixteen) {
    ViewGeometry g;
    EXPECT_EQ(g.cell, 16);
    EXPECT_FALSE(g.ZoomIn());
    EXPECT_EQ(g.cell, 16);
    EXPECT_TRUE(g.ZoomOut());
    EXPECT_EQ(g.cell, 15);
    g.cell = 2;
    EXPECT_FALSE(g.ZoomOut());
    EXPECT_EQ(g.cell, 2);
}

TEST(ViewGeometryTest, WheelKeepsTheCellUnderTheMouse) {
    // 800 pixels wide in a 400-pixel client: scrolled across; 640 high in 2000: not.
    ViewGeometry g;
    g.cell = 8;
    g.clientWidth = 400;
    g.clientHeight = 2000;
    g.scrollX = 40;
    const CellPos before = g.CellFromPoint(100, 600);
    ASSERT_EQ(before, (CellPos{18, 6}));
    int dx = 0, dy = 0;
    ASSERT_TRUE(g.WheelZoom(120, 100, 600, dx, dy));
    EXPECT_EQ(g.cell, 9);
    EXPECT_EQ(g.scrollX, 40 + 17);
    EXPECT_EQ(dx, 0);
    EXPECT_EQ(dy, 74);
    EXPECT_EQ(g.CellFromPoint(100 + dx, 600 + dy), before);
    ASSERT_TRUE(g.WheelZoom(-120, 100 + dx, 600 + dy, dx, dy));
    EXPECT_EQ(g.cell, 8);
    EXPECT_EQ(g.scrollX, 40);
    EXPECT_EQ(dy, -74);
    g.cell = 16;
    EXPECT_FALSE(g.WheelZoom(120, 0, 0, dx, dy));
    EXPECT_EQ(g.scrollX, 40);
}

TEST(ViewGeometryTest, MarksInUseDependOnTheMachineKind) {
    const RowMarks marks{1, 2, 3, 4, 5, 6, 7, 8};
    struct Case {
        int kind;
        bool marked[8];
    } const cases[] = {
        {1, {true, true, false, false, true, true, false, false}},
        {2, {true, true, false, false, true, true, false, false}},
        {3, {true, true, true, false, true, true, true, false}},
        {4, {true, true, true, true, true, true, true, true}},
    };
    for (const Case& c : cases)
        for (int row = 1; row <= 8; ++row)
            EXPECT_EQ(stovik::IsMarkedRow(marks, c.kind, row), c.marked[row - 1]) << c.kind << " " << row;
    EXPECT_TRUE(stovik::IsMarkedRow(RowMarks{}, 1, 0));
    EXPECT_FALSE(stovik::IsMarkedRow(RowMarks{}, 1, 1));
}

// 200 rows of 16 pixels seen 20 rows at a time.
ViewGeometry Tall(int scrollY) {
    ViewGeometry g;
    g.rows = 200;
    g.clientWidth = 1600;
    g.clientHeight = 320;
    g.scrollY = scrollY;
    return g;
}

TEST(ViewGeometryTest, ScrollToMarksBringsTheMarkedRowsIntoSight) {
    struct Case {
        int scrollY;
        RowMarks marks;
        int expected;
    } const cases[] = {
        // Rows 50-51 above the window: its bottom goes to the bottom of row 49.
        {2880, {50, 51, 0, 0, 50, 51, 0, 0}, 3200 - 48 * 16 - 320},
        // Row 100 below the window: its top goes to the top of row 102.
        {0, {100, 0, 0, 0, 100, 0, 0, 0}, 3200 - 102 * 16},
        // Already in sight with row 49 below it: unchanged.
        {2112, {50, 51, 0, 0, 0, 0, 0, 0}, 2112},
        // Marks 4 and 8 do not count.
        {0, {0, 0, 0, 100, 0, 0, 0, 100}, 0},
        // Row 1 marked from the top: limited to the image.
        {0, {1, 0, 0, 0, 0, 0, 0, 0}, 2880},
    };
    for (const Case& c : cases) {
        ViewGeometry g = Tall(c.scrollY);
        g.ScrollToMarks(c.marks);
        EXPECT_EQ(g.scrollY, c.expected) << c.scrollY << " " << c.marks[0];
    }
    ViewGeometry small = Tall(0);
    small.rows = 10;  // 160 pixels in a 320-pixel client
    small.ScrollToMarks({5, 0, 0, 0, 0, 0, 0, 0});
    EXPECT_EQ(small.scrollY, 0);
}

}  // namespace core_view_geometry_test

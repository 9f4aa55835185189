#include "libs/draw/page_tiles.h"

#include <gtest/gtest.h>

#include <vector>

namespace page_tiles_test {

using draw::PageTile;
using draw::SplitIntoPages;

TEST(PageTiles, APageHoldsWholeCellsInReadingOrder) {
    // 30 x 12 cells of 10 pixels on pages of 125 x 95 pixels: 12 x 9 cells a page.
    const std::vector<PageTile> expected = {
        {0, 0, 120, 90}, {120, 0, 120, 90}, {240, 0, 60, 90},
        {0, 90, 120, 30}, {120, 90, 120, 30}, {240, 90, 60, 30},
    };
    EXPECT_EQ(SplitIntoPages(300, 120, 10, 125, 95), expected);
}

TEST(PageTiles, PageCounts) {
    struct Case {
        int32_t width, height;
        int cell;
        int32_t pageWidth, pageHeight;
        size_t pages;
    };
    const Case cases[] = {
        {100, 100, 5, 100, 100, 1},    // exactly one page
        {100, 100, 5, 99, 100, 2},     // one pixel short: a second column of pages
        {101, 50, 1, 100, 100, 2},
        {400, 900, 20, 250, 350, 2 * 3},  // 12 x 17 cells a page
        {60, 60, 20, 10, 10, 9},       // a page smaller than a cell still takes one
        {0, 100, 5, 100, 100, 0},      // nothing to print
        {100, -1, 5, 100, 100, 0},
        {7, 3, 0, 100, 100, 1},        // a cell below 1 pixel is read as 1
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height << " cell " << c.cell << " page "
                                        << c.pageWidth << "x" << c.pageHeight);
        const std::vector<PageTile> pages = SplitIntoPages(c.width, c.height, c.cell, c.pageWidth, c.pageHeight);
        EXPECT_EQ(pages.size(), c.pages);
        // Together the pages cover the picture once.
        int64_t area = 0;
        for (const PageTile& p : pages) {
            EXPECT_GT(p.width, 0);
            EXPECT_GT(p.height, 0);
            EXPECT_LE(p.x + p.width, c.width);
            EXPECT_LE(p.y + p.height, c.height);
            area += int64_t{p.width} * p.height;
        }
        if (!pages.empty()) {
            EXPECT_EQ(area, int64_t{c.width} * c.height);
        }
    }
}

}  // namespace page_tiles_test

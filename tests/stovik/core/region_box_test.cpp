#include "stovik/core/region_box.h"

#include <gtest/gtest.h>

#include <vector>

#include "libs/draw/raster.h"
#include "tests/support/raster_picture.h"

namespace region_box_test {

using stovik::CRegionBox;
using zt_test::Picture;

CRegionBox Box(int x1, int y1, int x2, int y2) {
    CRegionBox box;
    box.x1 = x1;
    box.y1 = y1;
    box.x2 = x2;
    box.y2 = y2;
    return box;
}

// A 6 × 3 image (stride 8) whose cell (x, y) holds 10 × y + x.
std::vector<uint8_t> Image6x3() {
    std::vector<uint8_t> image(8 * 3, 0xEE);
    for (int y = 1; y <= 3; ++y)
        for (int x = 1; x <= 6; ++x) image[static_cast<size_t>(8 * (y - 1) + x - 1)] = static_cast<uint8_t>(10 * y + x);
    return image;
}

TEST(RegionBoxTest, EmptyUntilAllFourCornersArePositive) {
    CRegionBox box;
    EXPECT_FALSE(box.IsValid());
    EXPECT_EQ(box.GetWidth(), -1);
    EXPECT_EQ(box.GetHeight(), -1);
    EXPECT_FALSE(box.Contains(-1, -1));
    EXPECT_TRUE(box.CopyBlock(6, Image6x3()).empty());
    box = Box(1, 1, 0, 1);
    EXPECT_FALSE(box.IsValid());
}

TEST(RegionBoxTest, CornersInAnyOrderGiveTheSameBox) {
    const std::vector<uint8_t> image = Image6x3();
    const std::vector<uint8_t> expected{22, 23, 24, 32, 33, 34};  // bottom row first
    for (const CRegionBox& box : {Box(2, 2, 4, 3), Box(4, 3, 2, 2), Box(2, 3, 4, 2), Box(4, 2, 2, 3)}) {
        EXPECT_EQ(box.GetWidth(), 3);
        EXPECT_EQ(box.GetHeight(), 2);
        EXPECT_TRUE(box.Contains(2, 2));
        EXPECT_TRUE(box.Contains(4, 3));
        EXPECT_FALSE(box.Contains(5, 3));
        EXPECT_FALSE(box.Contains(3, 1));
        int dx = 0, dy = 0;
        box.GetOffset(3, 3, dx, dy);
        EXPECT_EQ(dx, -1);
        EXPECT_EQ(dy, -1);
        EXPECT_EQ(box.CopyBlock(6, image), expected);
    }
    int ax = 4, ay = 2, bx = 2, by = 3;
    CRegionBox::Normalize(ax, ay, bx, by);
    EXPECT_EQ(ax, 2);
    EXPECT_EQ(ay, 3);
    EXPECT_EQ(bx, 4);
    EXPECT_EQ(by, 2);
}

TEST(RegionBoxTest, BoxBeyondTheImageCopiesZeroForTheMissingCells) {
    // A selection kept from a larger image must not read past a smaller one.
    const CRegionBox box = Box(5, 3, 7, 4);
    EXPECT_EQ(box.CopyBlock(6, Image6x3()), (std::vector<uint8_t>{35, 36, 0, 0, 0, 0}));
}

TEST(RegionBoxTest, PastingWritesOnlyTheCellsInsideTheImage) {
    const std::vector<uint8_t> block{1, 2, 3, 4, 5, 6};  // 3 × 2, bottom row first
    struct Case {
        int x, y;
        std::vector<uint8_t> image;  // 6 × 3, stride 8, padding 0xEE untouched
    } const cases[] = {
        {5, 2, {0, 0, 0, 0, 0, 0, 0xEE, 0xEE, 0, 0, 0, 0, 1, 2, 0xEE, 0xEE, 0, 0, 0, 0, 4, 5, 0xEE, 0xEE}},
        {-1, 0, {6, 0, 0, 0, 0, 0, 0xEE, 0xEE, 0, 0, 0, 0, 0, 0, 0xEE, 0xEE, 0, 0, 0, 0, 0, 0, 0xEE, 0xEE}},
        {1, 3, {0, 0, 0, 0, 0, 0, 0xEE, 0xEE, 0, 0, 0, 0, 0, 0, 0xEE, 0xEE, 1, 2, 3, 0, 0, 0, 0xEE, 0xEE}},
    };
    for (const Case& c : cases) {
        std::vector<uint8_t> image(24, 0);
        for (int y = 0; y < 3; ++y) image[static_cast<size_t>(8 * y + 6)] = image[static_cast<size_t>(8 * y + 7)] = 0xEE;
        CRegionBox::PasteBlock(block, c.x, c.y, 3, 2, 6, 3, image);
        EXPECT_EQ(image, c.image) << c.x << "," << c.y;
    }
}

TEST(RegionBoxTest, MovingKeepsEveryCornerInsideTheImage) {
    CRegionBox box = Box(8, 2, 10, 4);
    box.MoveBy(5, 5, 10, 20);  // no anchor yet
    EXPECT_EQ(box.x1, 8);
    box.anchorX = 9;
    box.anchorY = 3;
    box.MoveBy(11, 1, 10, 20);
    EXPECT_EQ(box.x1, 10);
    EXPECT_EQ(box.x2, 10);
    EXPECT_EQ(box.y1, 1);
    EXPECT_EQ(box.y2, 2);
    EXPECT_EQ(box.GetWidth(), 1);
    EXPECT_EQ(box.anchorX, 9);
}

TEST(RegionBoxTest, AtOnePixelPerCellTheBoxIsAOnePixelFrame) {
    draw::Raster raster(6, 6, draw::kBlack);
    // Columns 2-5, rows 2-4 of a 6-row image: screen rows 6 − 4 = 2 to 6 − 2 = 4.
    Box(5, 2, 2, 4).Draw(raster, 6, 0, 0, 1);
    // The box's white pixels are the dots.
    EXPECT_EQ(Picture(raster),
              "######\n"
              "######\n"
              "#....#\n"
              "#.##.#\n"
              "#....#\n"
              "######\n");
}

TEST(RegionBoxTest, LargerCellsGetARoundedOutlineEachAroundTheBorder) {
    draw::Raster raster(64, 64, draw::kBlack);
    // A 3 × 3 box at columns 1-3, rows 1-3 of a 4-row image, cell 16.
    Box(1, 1, 3, 3).Draw(raster, 4, 0, 0, 16);
    // The middle cell is not outlined; each border cell is.
    EXPECT_EQ(raster.At(16 + 8, 16 + 8), draw::kBlack);
    EXPECT_EQ(raster.At(16 + 8, 16), draw::kWhite);   // top edge of the middle cell
    EXPECT_EQ(raster.At(8, 16), draw::kWhite);        // top edge of cell (1, 3)
    EXPECT_EQ(raster.At(0, 16 + 8), draw::kWhite);    // left edge
    EXPECT_EQ(raster.At(0, 16), draw::kBlack);        // rounded corner
    EXPECT_EQ(raster.At(8, 63), draw::kWhite);        // bottom edge of cell (1, 1)
    EXPECT_EQ(raster.At(8, 8), draw::kBlack);         // image row 4: nothing
    EXPECT_EQ(raster.At(56, 24), draw::kBlack);       // column 4: nothing
    // Scrolled by a cell and a half, the outline moves by one whole cell.
    draw::Raster scrolled(64, 64, draw::kBlack);
    Box(2, 1, 4, 3).Draw(scrolled, 4, 24, 0, 16);
    EXPECT_EQ(Picture(scrolled), Picture(raster));
}

}  // namespace region_box_test

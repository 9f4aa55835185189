#include "stovik/core/view_tools.h"

#include <gtest/gtest.h>

#include <set>
#include <utility>
#include <vector>

namespace view_image_test {

using stovik::CellPos;
using stovik::NeedleRowsView;
using stovik::ViewImage;
using stovik::ViewTool;

using Cells = std::set<std::pair<int, int>>;

// The (needle, row) of every non-zero shown cell.
Cells SetCells(const ViewImage& image) {
    Cells cells;
    for (int row = 1; row <= image.Rows(); ++row)
        for (int needle = 1; needle <= image.Columns(); ++needle)
            if (image.Cell(needle, row) != 0) cells.insert({needle, row});
    return cells;
}

// A document of 60 needles × 50 rows whose needle n of row r holds (n + r) % 15 + 1.
std::vector<uint8_t> Document60x50() {
    std::vector<uint8_t> bytes(60 * 50);
    for (int r = 1; r <= 50; ++r)
        for (int n = 1; n <= 60; ++n) bytes[static_cast<size_t>((r - 1) * 60 + n - 1)] = (n + r) % 15 + 1;
    return bytes;
}

TEST(ViewImageTest, SmallDocumentFillsTheSmallestImageWithZeroBeyondIt) {
    const std::vector<uint8_t> doc = Document60x50();
    ViewImage image;
    image.Load(NeedleRowsView{doc, 60, 50});
    ASSERT_EQ(image.Columns(), 100);
    ASSERT_EQ(image.Rows(), 80);
    ASSERT_EQ(image.Stride(), 100);
    const stovik::NeedleImage saved = image.Committed();
    ASSERT_EQ(saved.cells.size(), 100u * 80u);
    for (int r = 1; r <= 80; ++r) {
        for (int n = 1; n <= 100; ++n) {
            const uint8_t expected = (n <= 60 && r <= 50) ? (n + r) % 15 + 1 : 0;
            ASSERT_EQ(saved.cells[static_cast<size_t>((r - 1) * 100 + n - 1)], expected) << n << "," << r;
        }
    }
}

TEST(ViewImageTest, WideDocumentRowsArePaddedToFourBytes) {
    std::vector<uint8_t> doc(101 * 81, 0);
    doc[101 * 80 + 100] = 7;  // needle 101 of row 81
    ViewImage image;
    image.Load(NeedleRowsView{doc, 101, 81});
    EXPECT_EQ(image.Columns(), 101);
    EXPECT_EQ(image.Rows(), 81);
    EXPECT_EQ(image.Stride(), 104);
    EXPECT_EQ(image.Committed().cells[104 * 80 + 100], 7);
    EXPECT_EQ(image.Cell(101, 81), 7);
}

TEST(ViewImageTest, RowsOfTheWrongSizeLoadAsAnEmptyImage) {
    const std::vector<uint8_t> doc(10, 3);
    ViewImage image;
    image.SetTool(ViewTool::kPoint);
    image.Load(NeedleRowsView{doc, 4, 4});
    EXPECT_EQ(image.Columns(), 100);
    EXPECT_EQ(image.Rows(), 80);
    EXPECT_TRUE(SetCells(image).empty());
    EXPECT_EQ(image.Tool(), ViewTool::kNone);
}

struct LineCase {
    CellPos from;
    CellPos to;
    Cells cells;
};

TEST(ViewImageTest, LinesSetOneCellPerStepOfTheLongerAxis) {
    Cells horizontal, vertical;
    for (int x = 1; x <= 10; ++x) horizontal.insert({x, 5});
    for (int y = 1; y <= 7; ++y) vertical.insert({3, y});
    const LineCase cases[] = {
        {{1, 1}, {4, 2}, {{1, 1}, {2, 1}, {3, 2}, {4, 2}}},
        {{4, 2}, {1, 1}, {{1, 1}, {2, 1}, {3, 2}, {4, 2}}},
        {{1, 5}, {10, 5}, horizontal},
        {{3, 1}, {3, 7}, vertical},
        {{2, 1}, {3, 4}, {{2, 1}, {2, 2}, {3, 3}, {3, 4}}},
        {{6, 6}, {6, 6}, {{6, 6}}},
        // Cells beyond the image are skipped, not written past its rows.
        {{98, 80}, {103, 80}, {{98, 80}, {99, 80}, {100, 80}}},
    };
    for (const LineCase& c : cases) {
        ViewImage image;
        std::vector<uint8_t> cells(image.Committed().cells.begin(), image.Committed().cells.end());
        stovik::DrawCellLine(cells, 100, 80, c.from.needle, c.from.row, c.to.needle, c.to.row, 9);
        Cells set;
        for (size_t i = 0; i < cells.size(); ++i) {
            if (cells[i] == 0) continue;
            EXPECT_EQ(cells[i], 9);
            set.insert({static_cast<int>(i % 100) + 1, static_cast<int>(i / 100) + 1});
        }
        EXPECT_EQ(set, c.cells) << c.from.needle << "," << c.from.row << " to " << c.to.needle << ","
                                << c.to.row;
    }
}

TEST(ViewImageTest, LineToolShowsTheLineWhileDraggingAndCommitsOnTheSecondClick) {
    ViewImage image;
    image.SetTool(ViewTool::kLine);
    image.SetColour(5);
    image.LeftDown({1, 1});
    image.MouseMove({4, 2});
    EXPECT_FALSE(image.Idle());
    EXPECT_EQ(SetCells(image), (Cells{{1, 1}, {2, 1}, {3, 2}, {4, 2}}));
    // Nothing is committed before the second click.
    for (uint8_t b : image.Committed().cells) ASSERT_EQ(b, 0);
    image.LeftDown({4, 2});
    EXPECT_TRUE(image.Idle());
    EXPECT_EQ(image.Committed().cells[0], 5);
    EXPECT_EQ(image.Committed().cells[100 + 3], 5);
    EXPECT_EQ(SetCells(image), (Cells{{1, 1}, {2, 1}, {3, 2}, {4, 2}}));
}

// Each move shows the image with the line to the pointer alone: the cells of a longer
// line before it show the image's codes again.
TEST(ViewImageTest, LineToolShowsOnlyTheLineToThePointerOverTheImage) {
    ViewImage image;
    image.SetColour(3);
    image.SetTool(ViewTool::kPoint);
    image.LeftDown({3, 1});
    image.SetTool(ViewTool::kLine);
    image.SetColour(5);
    image.LeftDown({1, 1});
    image.MouseMove({10, 1});
    EXPECT_EQ(image.Cell(3, 1), 5);
    EXPECT_EQ(image.Cell(10, 1), 5);
    image.MouseMove({2, 1});
    EXPECT_EQ(SetCells(image), (Cells{{1, 1}, {2, 1}, {3, 1}}));
    EXPECT_EQ(image.Cell(2, 1), 5);
    EXPECT_EQ(image.Cell(3, 1), 3);
    image.MouseMove({7, 40});
    EXPECT_EQ(image.Cell(2, 1), 0);
    EXPECT_EQ(image.Cell(3, 1), 3);
    EXPECT_EQ(image.Cell(7, 40), 5);
    // The second click commits the line shown, over the image as it was.
    image.LeftDown({7, 40});
    EXPECT_TRUE(image.Idle());
    const auto committed = [&](int needle, int row) { return image.Committed().cells[(row - 1) * 100 + needle - 1]; };
    EXPECT_EQ(committed(1, 1), 5);
    EXPECT_EQ(committed(7, 40), 5);
    EXPECT_EQ(committed(2, 1), 0);
    EXPECT_EQ(committed(10, 1), 0);
    EXPECT_EQ(committed(3, 1), 3);
}

TEST(ViewImageTest, RightClickMidLineRestoresTheImage) {
    ViewImage image;
    image.SetColour(3);
    image.SetTool(ViewTool::kPoint);
    image.LeftDown({10, 10});
    image.SetTool(ViewTool::kLine);
    image.LeftDown({1, 1});
    image.MouseMove({20, 5});
    ASSERT_GT(SetCells(image).size(), 1u);
    image.RightDown();
    EXPECT_TRUE(image.Idle());
    EXPECT_EQ(SetCells(image), (Cells{{10, 10}}));
    // The next line starts from the image as it was.
    image.LeftDown({1, 2});
    image.MouseMove({2, 2});
    image.LeftDown({2, 2});
    EXPECT_EQ(SetCells(image), (Cells{{10, 10}, {1, 2}, {2, 2}}));
}

TEST(ViewImageTest, RegionBlockIsCopiedClippedAndTheSelectionLimitedToTheImage) {
    std::vector<uint8_t> doc(100 * 80, 0);
    doc[100 * 1 + 1] = 4;  // (2, 2)
    doc[100 * 1 + 2] = 6;  // (3, 2)
    doc[100 * 2 + 1] = 8;  // (2, 3)
    ViewImage image;
    image.Load(NeedleRowsView{doc, 100, 80});
    image.SetTool(ViewTool::kRegion);
    image.LeftDown({3, 3});
    image.MouseMove({2, 2});
    image.LeftDown({2, 2});
    const stovik::CRegionBox& box = image.Selection();
    ASSERT_TRUE(box.IsValid());
    EXPECT_EQ(box.GetWidth(), 2);
    EXPECT_EQ(box.GetHeight(), 2);

    // Grab the block at its upper right cell and drop that cell on the last column.
    image.LeftDown({3, 3});
    image.MouseMove({100, 10});
    EXPECT_EQ(image.Cell(99, 9), 4);
    EXPECT_EQ(image.Cell(100, 9), 6);
    EXPECT_EQ(image.Cell(99, 10), 8);
    image.MouseMove({1, 10});  // the block's left column falls off the image
    EXPECT_EQ(image.Cell(1, 9), 6);
    EXPECT_EQ(image.Cell(1, 10), 0);
    EXPECT_EQ(image.Cell(99, 9), 0);
    image.MouseMove({100, 10});
    image.LeftDown({100, 10});
    EXPECT_TRUE(image.Idle());
    EXPECT_EQ(SetCells(image), (Cells{{2, 2}, {3, 2}, {2, 3}, {99, 9}, {100, 9}, {99, 10}}));
    EXPECT_EQ(image.Committed().cells[100 * 8 + 99], 6);
    // Moved by 97 columns and 7 rows; the right edge stops at the last column.
    EXPECT_EQ(std::min(box.x1, box.x2), 99);
    EXPECT_EQ(std::max(box.x1, box.x2), 100);
    EXPECT_EQ(std::min(box.y1, box.y2), 9);
    EXPECT_EQ(std::max(box.y1, box.y2), 10);

    // Grabbed again and dragged right, the selection narrows against the edge.
    image.LeftDown({99, 9});
    image.MouseMove({100, 9});
    image.LeftDown({100, 9});
    EXPECT_EQ(box.GetWidth(), 1);
    EXPECT_EQ(image.Cell(100, 9), 4);
}

TEST(ViewImageTest, RightClickDropsAMovedBlock) {
    std::vector<uint8_t> doc(100 * 80, 0);
    doc[0] = 2;
    ViewImage image;
    image.Load(NeedleRowsView{doc, 100, 80});
    image.SetTool(ViewTool::kRegion);
    image.LeftDown({1, 1});
    image.LeftDown({1, 1});
    image.LeftDown({1, 1});
    image.MouseMove({50, 40});
    EXPECT_EQ(image.Cell(50, 40), 2);
    image.RightDown();
    EXPECT_EQ(SetCells(image), (Cells{{1, 1}}));
}

TEST(ViewImageTest, PointToolWritesTheColourIntoTheCommittedImage) {
    ViewImage image;
    image.SetTool(ViewTool::kPoint);
    image.SetColour(15);
    image.LeftDown({100, 80});
    EXPECT_EQ(image.Committed().cells[100 * 79 + 99], 15);
    image.SetTool(ViewTool::kNone);
    image.LeftDown({1, 1});
    EXPECT_EQ(SetCells(image), (Cells{{100, 80}}));
}

}  // namespace view_image_test

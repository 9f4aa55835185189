// Sliding the boxed cells of a layer to one side, and ScaleBlock's nearest-cell sampling.

#include "korvane/view/core/slide_cells.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "korvane/document/doc_edit.h"
#include "korvane/document/korvane_doc.h"
#include "korvane/view/core/scale_block.h"

namespace korvane {
namespace slide_cells_test {

// Columns and rows count from 1 while the plane is a flat array, so both lose 1, and rows are
// GetRowStride() bytes apart, which need not equal the canvas width. Cell (3, 2) is at offset
// stride + 2. The returned reference serves writing and reading.
uint8_t& Cell(CKorvaneDoc& doc, int layer, int32_t x, int32_t y) {
    return doc.GetPlane(layer)[static_cast<size_t>(y - 1) * doc.GetRowStride() + (x - 1)];
}

bool IsIn(const std::vector<uint8_t>& list, uint8_t code) { return std::find(list.begin(), list.end(), code) != list.end(); }

TEST(SlideCells, EachDirectionOnALine) {
    struct Case {
        SlideDirection direction;
        SlideExclusion excluded;
        std::vector<uint8_t> after;
    };
    // The lambdas in the cases hold this list by reference, so it has to be declared before them
    // and outlive them.
    const std::vector<uint8_t> list0 = {0};
    // Kept codes pack against the named side in their old order, and the cells they leave become
    // 0. An empty exclusion gives the same result as excluding 0 alone.
    const std::vector<Case> cases = {
        {SlideDirection::kLeft, {}, {5, 7, 0, 0}},
        {SlideDirection::kRight, {}, {0, 0, 5, 7}},
        // The slide dialog's list {0}, "以外" clear: 0 is excluded.
        {SlideDirection::kRight, [&](uint8_t code) { return IsIn(list0, code); }, {0, 0, 5, 7}},
        // "以外" checked: every code but 0 is excluded and cleared.
        {SlideDirection::kRight, [&](uint8_t code) { return !IsIn(list0, code); }, {0, 0, 0, 0}},
        // An excluded non-zero code counts as empty.
        {SlideDirection::kRight, [](uint8_t code) { return code == 0 || code == 5; }, {0, 0, 0, 7}},
        {SlideDirection::kDown, {}, {5, 7, 0, 0}},
        {SlideDirection::kUp, {}, {0, 0, 5, 7}},
    };
    for (const Case& c : cases) {
        // A column is read upwards from row 2, so its first entry is the lowest cell. That is why
        // kDown expects 5, 7 at the front, as kLeft does.
        const bool vertical = c.direction == SlideDirection::kUp || c.direction == SlideDirection::kDown;
        CKorvaneDoc doc;
        ASSERT_TRUE(doc.CreateCanvas(6, 6));
        // The line 0, 5, 0, 7 at cells 2-5 of row 3 (column 3 going up), a 4 outside the box.
        const std::vector<uint8_t> line = {0, 5, 0, 7};
        for (int32_t i = 0; i < 4; ++i) (vertical ? Cell(doc, 1, 3, 2 + i) : Cell(doc, 1, 2 + i, 3)) = line[i];
        (vertical ? Cell(doc, 1, 3, 6) : Cell(doc, 1, 6, 3)) = 4;
        // Rows grow upwards, so the RECT's top (5) is larger than its bottom (2). Both ends belong
        // to the box, which gives the four cells 2-5.
        const zt::RECT box = vertical ? zt::RECT{3, 5, 3, 2} : zt::RECT{2, 3, 5, 3};
        ASSERT_TRUE(SlideCells(doc, 1, box, c.direction, c.excluded));
        std::vector<uint8_t> after;
        for (int32_t i = 0; i < 4; ++i) after.push_back(vertical ? Cell(doc, 1, 3, 2 + i) : Cell(doc, 1, 2 + i, 3));
        EXPECT_EQ(after, c.after) << static_cast<int>(c.direction);
        // The 4 sits directly beyond the box, on the side kRight and kUp push towards, so a slide
        // that ran one cell too far would change it.
        EXPECT_EQ(vertical ? Cell(doc, 1, 3, 6) : Cell(doc, 1, 6, 3), 4);
        EXPECT_EQ(doc.UndoRing().GetSlotFlags(doc.UndoRing().GetCurIndex()), kUndoFlagPlane1);
    }
}

TEST(SlideCells, TheBoxIsCutToTheCanvas) {
    CKorvaneDoc doc;
    ASSERT_TRUE(doc.CreateCanvas(4, 2));
    Cell(doc, 0, 2, 1) = 3;
    Cell(doc, 0, 4, 2) = 8;
    // The box is cut to columns 1-4 and rows 1-2. Each row then slides by itself: the 3 moves one
    // cell, the 8 moves three.
    ASSERT_TRUE(SlideCells(doc, 0, zt::RECT{-3, 9, 20, 0}, SlideDirection::kLeft));
    EXPECT_EQ(Cell(doc, 0, 1, 1), 3);
    EXPECT_EQ(Cell(doc, 0, 1, 2), 8);
    EXPECT_EQ(Cell(doc, 0, 4, 2), 0);
    // Nothing is left of a box that starts at column 5 of a 4-column canvas, so the call returns
    // false, as it does for layer 3. The undo count below stays at 1 because refused calls add no
    // step.
    EXPECT_FALSE(SlideCells(doc, 0, zt::RECT{5, 2, 9, 1}, SlideDirection::kLeft));
    EXPECT_FALSE(SlideCells(doc, 3, zt::RECT{1, 2, 4, 1}, SlideDirection::kLeft));
    EXPECT_EQ(doc.UndoRing().GetUndoCount(), 1);
}

TEST(ScaleBlock, NearestCellByTruncation) {
    std::vector<uint8_t> block(100);
    for (int i = 0; i < 100; ++i) block[i] = static_cast<uint8_t>(i);  // row * 10 + column
    // Target index i reads source index i * 10 / 4 rounded down, giving 0, 2, 5, 7 for rows and
    // columns alike. Target row 1, column 3 therefore reads row 2, column 7, which is 27.
    EXPECT_EQ(ScaleBlock(block, 10, 10, 4, 4),
              (std::vector<uint8_t>{0, 2, 5, 7, 20, 22, 25, 27, 50, 52, 55, 57, 70, 72, 75, 77}));
    const std::vector<uint8_t> doubled = ScaleBlock(block, 10, 10, 20, 20);
    ASSERT_EQ(doubled.size(), 400u);
    for (int r = 0; r < 20; ++r)
        for (int c = 0; c < 20; ++c) ASSERT_EQ(doubled[r * 20 + c], block[r / 2 * 10 + c / 2]) << r << "," << c;
    EXPECT_TRUE(ScaleBlock(block, 10, 10, 0, 4).empty());
    EXPECT_TRUE(ScaleBlock(block, 10, 10, 4, 0).empty());
}

}  // namespace slide_cells_test
}  // namespace korvane

// The pattern view's edits of its current plane: erase, flip, cut and code replacement
// as one undo step each, the codes a box holds and the boxes' anchor shift.

#include "korvane/view/core/layer_edits.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "korvane/document/cell_clipboard.h"
#include "korvane/document/doc_edit.h"
#include "korvane/document/korvane_doc.h"
#include "korvane/view/core/select_box.h"

namespace korvane {
namespace layer_edits_test {

constexpr int kLayer = 1;

// Each test gets a fresh document and a box with no corners set, so undo counts start from zero.
class LayerEditsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // 5 x 3, cell (c, r) = 10 r + c; plane 0 stays 0 to show the layer is kept apart.
        ASSERT_TRUE(doc.CreateCanvas(5, 3));
        // The codes 11 to 35 are all different and none is 0, so a moved cell can be traced to its
        // origin and a 0 can only come from an edit.
        for (int r = 1; r <= 3; ++r)
            for (int c = 1; c <= 5; ++c) Cell(c, r) = static_cast<uint8_t>(10 * r + c);
        // Cleared after the fill, so that IsModified in a test reports the edit alone.
        doc.SetModifiedFlag(false);
    }
    // Column and row count from 1, and row 1 comes first in memory. The row step is the stride,
    // not the width, as rows may be padded. Writing through the reference adds no undo step.
    uint8_t& Cell(int c, int r) { return doc.GetPlane(kLayer)[(r - 1) * doc.GetRowStride() + c - 1]; }
    // The plane's rows top first, as on the screen.
    std::vector<std::vector<int>> Rows() {
        std::vector<std::vector<int>> rows;
        for (int r = 3; r >= 1; --r) {
            rows.emplace_back();
            for (int c = 1; c <= 5; ++c) rows.back().push_back(Cell(c, r));
        }
        return rows;
    }
    // The corners go in unsorted, so a test can pass them in whatever order a drag might give.
    void Box(int x1, int y1, int x2, int y2) {
        box.SetStartPoint(x1, y1);
        box.SetEndPoint(x2, y2);
    }

    CKorvaneDoc doc;
    CSelectBox box;
};

using Grid = std::vector<std::vector<int>>;

TEST_F(LayerEditsTest, EraseInsideOutsideAndAllAsOneUndoStep) {
    const Grid before = Rows();
    // Dragged from right to left: the box still covers columns 2-4 of rows 2-3.
    Box(4, 2, 2, 3);
    ASSERT_TRUE(EraseLayer(doc, kLayer, box, kEraseInside));
    EXPECT_EQ(Rows(), (Grid{{31, 0, 0, 0, 35}, {21, 0, 0, 0, 25}, {11, 12, 13, 14, 15}}));
    EXPECT_TRUE(doc.IsModified());
    EXPECT_EQ(doc.UndoRing().GetUndoCount(), 1);
    ASSERT_TRUE(OnUndo(doc));
    EXPECT_EQ(Rows(), before);

    // Relies on the undo above: without it cells 32-34 and 22-24 would already be 0.
    ASSERT_TRUE(EraseLayer(doc, kLayer, box, kEraseOutside));
    EXPECT_EQ(Rows(), (Grid{{0, 32, 33, 34, 0}, {0, 22, 23, 24, 0}, {0, 0, 0, 0, 0}}));
    EXPECT_EQ(doc.GetPlane(0)[0], 0);
}

TEST_F(LayerEditsTest, EraseAllNeedsNoBoxTheOthersDoNothingWithoutOne) {
    ASSERT_FALSE(box.IsValid());
    EXPECT_FALSE(EraseLayer(doc, kLayer, box, kEraseInside));
    EXPECT_FALSE(EraseLayer(doc, kLayer, box, kEraseOutside));
    EXPECT_FALSE(EraseLayer(doc, kLayer, box, 32784));
    // A refused edit must leave neither an undo step nor the modified flag.
    EXPECT_EQ(doc.UndoRing().GetUndoCount(), 0);
    EXPECT_FALSE(doc.IsModified());
    ASSERT_TRUE(EraseLayer(doc, kLayer, box, kEraseAll));
    EXPECT_EQ(Rows(), (Grid{{0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}}));
    EXPECT_EQ(doc.UndoRing().GetUndoCount(), 1);
}

TEST_F(LayerEditsTest, FlipTurnsTheBoxedCellsInPlace) {
    Box(2, 1, 4, 2);
    ASSERT_TRUE(FlipLayerBlock(doc, kLayer, box, kFlipLeftRight));
    EXPECT_EQ(Rows(), (Grid{{31, 32, 33, 34, 35}, {21, 24, 23, 22, 25}, {11, 14, 13, 12, 15}}));
    // Works on the result of the first flip, so together they make a half turn: 12 goes from (2,
    // 1) by way of (4, 1) to (4, 2).
    ASSERT_TRUE(FlipLayerBlock(doc, kLayer, box, kFlipTopBottom));
    EXPECT_EQ(Rows(), (Grid{{31, 32, 33, 34, 35}, {21, 14, 13, 12, 25}, {11, 24, 23, 22, 15}}));
    EXPECT_EQ(doc.UndoRing().GetUndoCount(), 2);
    box.Reset();
    EXPECT_FALSE(FlipLayerBlock(doc, kLayer, box, kFlipLeftRight));
}

TEST_F(LayerEditsTest, CutTakesTheBoxToTheClipboardAndClearsIt) {
    Box(1, 3, 2, 2);
    ASSERT_TRUE(CutLayerBlock(doc, kLayer, box));
    EXPECT_EQ(CellClipboard().width, 2);
    EXPECT_EQ(CellClipboard().height, 2);
    // The clipboard holds the lower row first, the reverse of Rows(), with no padding between
    // rows.
    EXPECT_EQ(CellClipboard().codes, (std::vector<uint8_t>{21, 22, 31, 32}));
    EXPECT_EQ(Rows(), (Grid{{0, 0, 33, 34, 35}, {0, 0, 23, 24, 25}, {11, 12, 13, 14, 15}}));
    box.Reset();
    EXPECT_FALSE(CutLayerBlock(doc, kLayer, box));
    EXPECT_EQ(doc.UndoRing().GetUndoCount(), 1);
}

TEST_F(LayerEditsTest, CodesAreReplacedInTheBoxOrTheWholePlane) {
    Cell(1, 1) = 7;
    Cell(5, 3) = 7;
    Cell(3, 2) = 9;
    // Codes pair up by index. Swapping 7 and 9 shows that each cell is translated once: replacing
    // pair after pair would turn 7 into 9 and back into 7.
    const std::vector<uint8_t> from{7, 9}, to{9, 7};
    Box(1, 1, 3, 2);
    ASSERT_TRUE(ReplaceLayerCodes(doc, kLayer, box, from, to, false));
    EXPECT_EQ(Cell(1, 1), 9);
    EXPECT_EQ(Cell(3, 2), 7);
    EXPECT_EQ(Cell(5, 3), 7);  // outside the box
    box.Reset();
    // With the last argument true no box is needed; the two cells swapped before swap back, and
    // (5, 3) changes for the first time.
    ASSERT_TRUE(ReplaceLayerCodes(doc, kLayer, box, from, to, true));
    EXPECT_EQ(Cell(1, 1), 7);
    EXPECT_EQ(Cell(3, 2), 9);
    EXPECT_EQ(Cell(5, 3), 9);
    EXPECT_EQ(doc.UndoRing().GetUndoCount(), 2);
}

TEST_F(LayerEditsTest, CodesInLayerListsTheBoxOrTheWholePlane) {
    // The array is indexed by code, so the list comes out in ascending order.
    const auto listed = [](const std::array<uint8_t, 256>& present) {
        std::vector<int> codes;
        for (int code = 0; code < 256; ++code)
            if (present[static_cast<size_t>(code)] == 1) codes.push_back(code);
        return codes;
    };
    Box(5, 3, 4, 2);
    EXPECT_EQ(listed(CodesInLayer(doc, kLayer, box)), (std::vector<int>{24, 25, 34, 35}));
    box.Reset();
    // Without a valid box the whole plane counts: 3 rows of 5 different codes.
    EXPECT_EQ(listed(CodesInLayer(doc, kLayer, box)).size(), 15u);
    EXPECT_EQ(listed(CodesInLayer(doc, 0, box)), (std::vector<int>{0}));
}

TEST(CalcBoxShiftTest, ShiftBetweenTheSmallestColumnLargestRowCorners) {
    const auto pair = [](zt::POINT p) { return std::pair{p.x, p.y}; };
    // The first box has smallest column 2 and largest row 8, the second 7 and 4: the shift is (7 -
    // 2, 4 - 8) = (5, -4).
    EXPECT_EQ(pair(CalcBoxShift(2, 3, 5, 8, 10, 1, 7, 4)), std::pair(5, -4));
    // The same boxes with their corners swapped, which must not change the shift.
    EXPECT_EQ(pair(CalcBoxShift(5, 8, 2, 3, 7, 4, 10, 1)), std::pair(5, -4));
    EXPECT_EQ(pair(CalcBoxShift(1, 1, 1, 1, 1, 1, 1, 1)), std::pair(0, 0));
}

}  // namespace layer_edits_test
}  // namespace korvane

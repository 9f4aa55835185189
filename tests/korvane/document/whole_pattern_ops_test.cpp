// The whole-pattern commands: hiding empty rows, spreading to every second needle,
// swapping the needle beds and resizing the canvas.

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "korvane/document/doc_edit.h"
#include "korvane/document/hide_empty_rows.h"
#include "korvane/document/korvane_doc.h"
#include "korvane/document/resize_canvas.h"
#include "korvane/document/spread_stitches.h"
#include "korvane/document/swap_beds.h"
#include "platform/win/message_box.h"
#include "tests/korvane/document/box_cells.h"
#include "tests/korvane/document/doc_contents.h"

namespace korvane {
namespace whole_pattern_ops_test {

uint8_t& Cell(CKorvaneDoc& doc, int plane, int row, int col) {
    return doc.GetPlane(plane)[static_cast<size_t>(row - 1) * doc.GetRowStride() + col - 1];
}
uint8_t& Strip(CKorvaneDoc& doc, int row, int byte) {
    return doc.GetOptData()[static_cast<size_t>(row - 1) * kStripStride + byte];
}

TEST(HideEmptyRows, MarksTheBoxedEmptyRowsOnceAndTogglesTheFlag) {
    CKorvaneDoc doc;
    ASSERT_TRUE(doc.CreateCanvas(8, 10));
    Cell(doc, 0, 4, 5) = 3;  // the last boxed column counts
    Cell(doc, 0, 5, 6) = 3;  // right of the box
    Cell(doc, 1, 6, 3) = 3;  // other planes do not count
    DocRect box = korvane_test::BoxCells(5, 7, 2, 3);
    OnHideEmptyRows(doc, box);
    std::vector<int> marks;
    for (int r = 1; r <= 10; ++r) marks.push_back(Strip(doc, r, 13));
    EXPECT_EQ(marks, (std::vector<int>{0, 0, 1, 0, 1, 1, 1, 0, 0, 0}));
    EXPECT_EQ(doc.GetHideFlag(), 1);
    EXPECT_TRUE(doc.IsModified());
    EXPECT_FALSE(doc.UndoRing().CanUndo());

    // Turning it off clears no marks and sets none.
    Strip(doc, 3, 13) = 0;
    OnHideEmptyRows(doc, box);
    EXPECT_EQ(doc.GetHideFlag(), 0);
    EXPECT_EQ(Strip(doc, 3, 13), 0);
    EXPECT_EQ(Strip(doc, 5, 13), 1);

    // Without a box only the flag changes.
    box = {};
    OnHideEmptyRows(doc, box);
    EXPECT_EQ(doc.GetHideFlag(), 1);
    EXPECT_EQ(Strip(doc, 3, 13), 0);
}

// Width 9: the last used column may be at most 5.
class SpreadStitches : public ::testing::Test {
protected:
    SpreadStitches() {
        doc_.CreateCanvas(9, 3);
        Cell(doc_, 0, 1, 1) = 21;
        Cell(doc_, 0, 1, 2) = 21;
        Cell(doc_, 0, 1, 5) = 44;
        Cell(doc_, 0, 2, 6) = 16;  // no needle: not used, right of u stays
        Cell(doc_, 0, 2, 3) = 1;
        Cell(doc_, 1, 1, 2) = 21;
        Cell(doc_, 1, 1, 7) = 9;  // in u+1 .. 2u-1 of plane 1: cleared first
        Cell(doc_, 2, 3, 4) = 5;
        Strip(doc_, 1, 29) = 3;
        Strip(doc_, 2, 29) = 200;
    }
    CKorvaneDoc doc_;
    zt::ScriptedMessageBoxes boxes_;
};

TEST_F(SpreadStitches, MovesEveryColumnToTwiceItsPlaceMinusOne) {
    ASSERT_TRUE(OnSpreadStitches(doc_));
    EXPECT_TRUE(boxes_.shown.empty());
    const auto row = [&](int plane, int r) {
        std::vector<int> out;
        for (int c = 1; c <= 9; ++c) out.push_back(Cell(doc_, plane, r, c));
        return out;
    };
    EXPECT_EQ(row(0, 1), (std::vector<int>{21, 0, 22, 0, 0, 0, 0, 0, 208}));
    EXPECT_EQ(row(0, 2), (std::vector<int>{0, 0, 0, 0, 1, 16, 0, 0, 0}));
    EXPECT_EQ(row(1, 1), (std::vector<int>{0, 0, 21, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(row(2, 3), (std::vector<int>{0, 0, 0, 0, 0, 0, 5, 0, 0}));
    EXPECT_EQ(Strip(doc_, 1, 29), 6);
    EXPECT_EQ(Strip(doc_, 2, 29), 144);  // kept to 8 bits
    EXPECT_EQ(doc_.UndoRing().GetSlotFlags(doc_.UndoRing().GetCurIndex()), kUndoFlagAll);
}

TEST_F(SpreadStitches, OneColumnTooManyIsRefusedUnchanged) {
    Cell(doc_, 0, 3, 6) = 2;
    const auto before = korvane_test::Contents(doc_);
    EXPECT_FALSE(OnSpreadStitches(doc_));
    ASSERT_EQ(boxes_.shown.size(), 1u);
    EXPECT_EQ(boxes_.shown[0].text, "针数超出画布范围");
    EXPECT_EQ(boxes_.shown[0].caption, "信息");
    EXPECT_EQ(korvane_test::Contents(doc_), before);
    EXPECT_FALSE(doc_.IsModified());
}

TEST(SpreadCodeMap, DoublesTransferAndRackingDistances) {
    const std::pair<int, int> cases[] = {{21, 22}, {24, 188}, {57, 224}, {89, 99}, {113, 115}, {1, 1}, {120, 120}};
    for (const auto& [from, to] : cases) EXPECT_EQ(SpreadCode(static_cast<uint8_t>(from)), to) << from;
}

TEST(SwapBeds, TwiceRestoresAllButCode241) {
    CKorvaneDoc doc;
    ASSERT_TRUE(doc.CreateCanvas(10, 4));
    // Every code once over the rows, the last used column 7 (odd: a middle cell).
    int code = 0;
    for (int r = 1; r <= 4; ++r)
        for (int c = 1; c <= 7; ++c) Cell(doc, 0, r, c) = static_cast<uint8_t>(code++ * 9 % 256);
    Cell(doc, 0, 2, 4) = 241;  // the middle of row 2
    Cell(doc, 0, 3, 2) = 241;
    Cell(doc, 1, 1, 1) = 77;
    Strip(doc, 1, 54) = 21;  // a jacquard row
    Strip(doc, 1, 57) = 5;
    Strip(doc, 2, 54) = 20;
    Strip(doc, 2, 57) = 0;
    auto want = korvane_test::Contents(doc);

    ASSERT_TRUE(OnSwapBeds(doc));
    EXPECT_EQ(Cell(doc, 0, 2, 4), 242);   // the middle cell mapped in place
    EXPECT_EQ(Cell(doc, 0, 3, 6), 242);   // column 2 went to 8 - 2
    EXPECT_EQ(Cell(doc, 1, 1, 7), 77);    // other planes keep their codes
    EXPECT_EQ(Strip(doc, 1, 57), 0);      // anything but 0 becomes 0
    EXPECT_EQ(Strip(doc, 2, 57), 0);      // not a jacquard row
    ASSERT_TRUE(OnSwapBeds(doc));
    EXPECT_EQ(Strip(doc, 1, 57), 1);
    want[0][(2 - 1) * doc.GetRowStride() + 3] = 242;
    want[0][(3 - 1) * doc.GetRowStride() + 1] = 242;
    want[3][57] = 1;  // row 1's jacquard face: 5, 0, 1
    EXPECT_EQ(korvane_test::Contents(doc), want);
}

TEST(SwapBeds, CodeMapIsItsOwnInverseBut241) {
    for (int c = 0; c < 256; ++c) {
        if (c == 241) continue;
        EXPECT_EQ(SwapBedCode(SwapBedCode(static_cast<uint8_t>(c))), c) << c;
    }
    EXPECT_EQ(SwapBedCode(241), 242);
    EXPECT_EQ(SwapBedCode(242), 242);
    EXPECT_EQ(SwapBedCode(1), 2);
    EXPECT_EQ(SwapBedCode(89), 113);
}

TEST(SwapBeds, AnEmptyPatternIsLeftAlone) {
    CKorvaneDoc doc;
    ASSERT_TRUE(doc.CreateCanvas(6, 3));
    Strip(doc, 1, 54) = 21;
    EXPECT_FALSE(OnSwapBeds(doc));
    EXPECT_EQ(Strip(doc, 1, 57), 0);
    EXPECT_FALSE(doc.IsModified());
}

TEST(ResizeCanvas, SmallerDropsTheTopRowsAndForgetsUndo) {
    CKorvaneDoc doc;
    ASSERT_TRUE(doc.CreateCanvas(6, 5));
    for (int r = 1; r <= 5; ++r) {
        for (int p = 0; p < kPlaneCount; ++p)
            for (int c = 1; c <= 6; ++c) Cell(doc, p, r, c) = static_cast<uint8_t>(r * 10 + c);
        Strip(doc, r, 0) = static_cast<uint8_t>(r);
        Strip(doc, r, 129) = static_cast<uint8_t>(r);
    }
    DocEdit(doc, kUndoFlagPlane0).Commit();
    ASSERT_TRUE(doc.UndoRing().CanUndo());

    ASSERT_TRUE(ResizeCanvas(doc, 3, 3));
    EXPECT_EQ(doc.GetWidth(), 3);
    EXPECT_EQ(doc.GetHeight(), 3);
    EXPECT_EQ(doc.GetOptSize(), 3u * kStripStride);
    for (int p = 0; p < kPlaneCount; ++p) {
        const std::vector<uint8_t> want{11, 12, 13, 0, 21, 22, 23, 0, 31, 32, 33, 0};
        EXPECT_EQ(korvane_test::Contents(doc)[p], want) << "plane " << p;
    }
    EXPECT_EQ(Strip(doc, 3, 0), 3);
    EXPECT_EQ(Strip(doc, 3, 129), 3);
    EXPECT_FALSE(doc.UndoRing().CanUndo());
    EXPECT_FALSE(OnUndo(doc));

    // Larger: the new cells are empty.
    ASSERT_TRUE(ResizeCanvas(doc, 5, 4));
    EXPECT_EQ(Cell(doc, 0, 3, 3), 33);
    EXPECT_EQ(Cell(doc, 0, 3, 4), 0);
    EXPECT_EQ(Cell(doc, 0, 4, 1), 0);
    EXPECT_EQ(Strip(doc, 4, 0), 0);

    EXPECT_FALSE(ResizeCanvas(doc, 0, 4));
    EXPECT_EQ(doc.GetWidth(), 5);
}

}  // namespace whole_pattern_ops_test
}  // namespace korvane

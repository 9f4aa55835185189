// The fill and block tools in the pattern view, under Xvfb in the main frame with one
// 20 x 10 design: clicks change the presented picture and the design, each commit is
// one undo step, and Ctrl+Z takes it back in both.

#include <gtest/gtest.h>
#include <wx/event.h>

#include <cstdint>
#include <vector>

#include "korvane/app/korvane_document.h"
#include "korvane/document/app_helpers.h"
#include "korvane/document/cell_clipboard.h"
#include "korvane/document/tool_modifiers.h"
#include "korvane/edit/draw_tool.h"
#include "korvane/edit/tool_settings.h"
#include "korvane/frame/color_tool_bar.h"
#include "korvane/view/core/select_box.h"
#include "korvane/view/korvane_view.h"
#include "libs/draw/raster.h"
#include "tests/korvane/view/pattern_tool_window.h"

namespace korvane {
namespace block_tools_window_test {

// Drives the tools by mouse and compares three things after each click: Cell for the design, Shows
// for the presented picture and Steps for the undo count. Cells are set up by writing straight
// into the design, which adds no undo step, and columns and rows count from 1 with row 1 at the
// bottom. The keys in keys_ stay held until a test changes them. The cell clipboard is shared
// beyond one test, so the fixture saves it and puts it back.
class BlockToolsWindowTest : public korvane_test::PatternToolWindow {
protected:
    void SetUp() override {
        PatternToolWindow::SetUp();
        savedClipboard_ = CellClipboard();
    }
    void TearDown() override {
        CellClipboard() = savedClipboard_;
        PatternToolWindow::TearDown();
    }

    void SetCode(uint8_t code) { frame_->GetColorToolBar()->SetCurCode(code); }

    CodeBlock savedClipboard_;
};

TEST_F(BlockToolsWindowTest, AFillClickRecoloursTheRegionAndCtrlZRestoresDesignAndPicture) {
    // The wall spans all ten rows, so a fill started in columns 1-9 has no way round into columns
    // 11-20.
    for (int r = 1; r <= 10; ++r) Cell(10, r) = 16;  // a wall between two empty areas
    document_->UpdateAllViews(nullptr);
    // Taken with the wall already in place, so the undo has to bring back the wall and not an
    // empty plane.
    const std::vector<uint8_t> before = Plane();
    SetTool(11);
    SetCode(5);
    Click(3, 3);
    for (int r = 1; r <= 10; ++r) {
        EXPECT_EQ(Cell(9, r), 5) << r;
        EXPECT_EQ(Cell(11, r), 0) << r;
    }
    EXPECT_TRUE(Shows(3, 3, 5));
    EXPECT_TRUE(Shows(15, 3, 0));
    EXPECT_EQ(Steps(), 1);
    EXPECT_TRUE(Doc().IsModified());

    // The clicked code already is the current one: no step.
    Click(4, 4);
    EXPECT_EQ(Steps(), 1);

    ASSERT_TRUE(Undo());
    EXPECT_EQ(Plane(), before);
    EXPECT_TRUE(Shows(3, 3, 0));
    EXPECT_EQ(Steps(), 0);
}

TEST_F(BlockToolsWindowTest, AFillWithShiftTakesOnlyTheClickedRowsRun) {
    // Both rows hold 3 and touch, so a fill of the whole region would spread into row 4 and come
    // round the 16 into columns 7-20. With shift it stays on row 5 and stops at column 6.
    for (int c = 1; c <= 20; ++c) Cell(c, 4) = Cell(c, 5) = 3;
    Cell(6, 5) = 16;
    SetTool(11);
    SetCode(7);
    keys_.shift = true;
    Click(2, 5);
    for (int c = 1; c <= 20; ++c) EXPECT_EQ(Cell(c, 5), c < 6 ? 7 : c == 6 ? 16 : 3) << c;
    EXPECT_EQ(Cell(2, 4), 3);
    EXPECT_TRUE(Shows(2, 5, 7));
    EXPECT_EQ(Steps(), 1);
}

TEST_F(BlockToolsWindowTest, ASmallPictureFillTilesTheClickedRegionFromItsBottomLeftCorner) {
    const ToolSettings saved = TheToolSettings();
    TheToolSettings().g_nFillPicStyle = 1;  // the clicked region
    TheToolSettings().g_nFillPicBase = 1;   // from the bottom left
    // Two cells wide and one high: 4, then 6.
    CellClipboard() = CodeBlock{2, 1, {4, 6}};
    for (int r = 1; r <= 10; ++r) Cell(10, r) = 16;
    SetTool(24);
    Click(5, 5);
    // The settings outlive the test, so they are put back as soon as the click has used them.
    TheToolSettings() = saved;
    // Tiling starts at column 1, so odd columns get 4 and even ones 6. The region is nine wide, so
    // the last tile is cut and column 9 ends on 4.
    for (int c = 1; c <= 9; ++c) EXPECT_EQ(Cell(c, 7), c % 2 == 1 ? 4 : 6) << c;
    EXPECT_EQ(Cell(10, 7), 16);
    EXPECT_EQ(Cell(11, 7), 0);
    EXPECT_TRUE(Shows(2, 2, 6));
    EXPECT_EQ(Steps(), 1);
}

TEST_F(BlockToolsWindowTest, ABlockDraggedWithCtrlMovesInOneUndoStep) {
    // Four different codes, so that a swapped or mirrored corner would show.
    Cell(2, 2) = 3, Cell(3, 2) = 4, Cell(2, 3) = 5, Cell(3, 3) = 6;
    document_->UpdateAllViews(nullptr);
    const std::vector<uint8_t> before = Plane();
    SetTool(2);
    DrawBox(2, 2, 3, 3);
    ASSERT_TRUE(view_->State().idle);
    ASSERT_TRUE(view_->GetSelectBox().IsValid());
    EXPECT_EQ(Steps(), 0);

    keys_.ctrl = true;
    Click(2, 2);  // grab
    // Grabbed at (2, 2) and held over (8, 6), the block shifts by 6 columns and 4 rows: its far
    // corner (3, 3) lands on (9, 7).
    MoveTo(8, 6);
    // Pending: the picture shows the move, the design does not have it yet.
    EXPECT_TRUE(Shows(8, 6, 3));
    EXPECT_TRUE(Shows(9, 7, 6));
    EXPECT_TRUE(Shows(2, 2, 0));
    EXPECT_EQ(Cell(2, 2), 3);
    EXPECT_EQ(Cell(8, 6), 0);
    Click(8, 6);  // drop
    EXPECT_TRUE(view_->State().idle);
    EXPECT_EQ(Cell(8, 6), 3);
    EXPECT_EQ(Cell(9, 6), 4);
    EXPECT_EQ(Cell(8, 7), 5);
    EXPECT_EQ(Cell(9, 7), 6);
    for (int c : {2, 3})
        for (int r : {2, 3}) EXPECT_EQ(Cell(c, r), 0) << c << ", " << r;
    EXPECT_EQ(Steps(), 1);
    // The selection goes along with the moved block. Top is the larger row number, as rows count
    // upwards.
    const zt::RECT box = view_->GetSelectBox().GetRect();
    EXPECT_EQ((std::vector<int32_t>{box.left, box.bottom, box.right, box.top}), (std::vector<int32_t>{8, 6, 9, 7}));

    ASSERT_TRUE(Undo());
    EXPECT_EQ(Plane(), before);
    EXPECT_EQ(Steps(), 0);
    EXPECT_TRUE(Shows(2, 2, 3));
    EXPECT_TRUE(Shows(8, 6, 0));
}

TEST_F(BlockToolsWindowTest, APlainDragAfterARightClickDroppedAMoveCopiesAndKeepsTheSource) {
    Cell(4, 4) = 9;
    SetTool(2);
    DrawBox(4, 4, 4, 4);
    keys_.ctrl = true;
    Click(4, 4);
    MoveTo(6, 4);
    // A right click drops the pending move and keeps the box.
    zt_test::SendMouse(view_, wxEVT_RIGHT_DOWN, Centre(6, 4));
    zt_test::SendMouse(view_, wxEVT_RIGHT_UP, Centre(6, 4));
    ASSERT_TRUE(view_->State().idle);
    ASSERT_TRUE(view_->GetSelectBox().Contains(4, 4));
    EXPECT_EQ(Steps(), 0);

    // With ctrl released the same box is copied, so the dropped move must leave nothing behind
    // that would still clear the source.
    keys_.ctrl = false;
    Click(4, 4);
    MoveTo(7, 4);
    Click(7, 4);
    EXPECT_EQ(Cell(7, 4), 9);
    EXPECT_EQ(Cell(4, 4), 9);
    EXPECT_EQ(Steps(), 1);
}

TEST_F(BlockToolsWindowTest, MultiCopyPutsACopyWhereClickedThenOneMoreAtEachClick) {
    Cell(2, 2) = 3, Cell(2, 3) = 4;
    SetTool(23);
    DrawBox(2, 2, 2, 3);
    Click(2, 2);
    MoveTo(5, 2);
    // This first drop also fixes the step for later copies: 3 columns and 0 rows, from column 2 to
    // 5.
    Click(5, 2);
    EXPECT_EQ(Cell(5, 2), 3);
    EXPECT_EQ(Cell(5, 3), 4);
    EXPECT_EQ(Cell(2, 2), 3);  // a copy: the source stays
    EXPECT_EQ(Steps(), 1);
    EXPECT_TRUE(view_->State().stamping);

    // Wherever the click lies, the next copy goes as far on again.
    Click(15, 8);
    // 5 + 3 = 8, on the same rows; the clicked cell (15, 8) stays empty.
    EXPECT_EQ(Cell(8, 2), 3);
    EXPECT_EQ(Cell(8, 3), 4);
    EXPECT_EQ(Cell(15, 8), 0);
    EXPECT_TRUE(Shows(8, 3, 4));
    EXPECT_EQ(Steps(), 2);
    // Each stamp is its own step, so one undo removes the copy at column 8 and leaves the one at
    // column 5.
    ASSERT_TRUE(Undo());
    EXPECT_EQ(Cell(8, 2), 0);
    EXPECT_EQ(Cell(5, 2), 3);

    // Another tool and back: the next click grabs instead of stamping.
    document_->DoToolCommand(32785);
    document_->DoToolCommand(32813);
    ASSERT_EQ(Doc().GetCurTool(), 23);
    EXPECT_FALSE(view_->State().stamping);
    EXPECT_EQ(view_->State().anchorOffset.x, 0);
    EXPECT_EQ(view_->State().anchorOffset.y, 0);
}

TEST_F(BlockToolsWindowTest, APasteOfTheCellClipboardSkipsHiddenRows) {
    // One cell wide and three high, listed from the bottom row up.
    CellClipboard() = CodeBlock{1, 3, {7, 8, 9}};
    // Strip rows count from 0, hence the 4 - 1; a nonzero column 13 marks the row hidden.
    Doc().GetOptData()[(4 - 1) * kStripStride + 13] = 1;  // row 4 hidden
    SetTool(1);
    Click(5, 3);
    // The first click only brings up the pending paste; the second one, at (6, 3), writes it.
    EXPECT_FALSE(view_->State().idle);
    EXPECT_TRUE(Shows(5, 5, 8));
    MoveTo(6, 3);
    EXPECT_TRUE(Shows(5, 5, 0));
    Click(6, 3);
    EXPECT_EQ(Cell(6, 3), 7);
    EXPECT_EQ(Cell(6, 4), 0);
    // The hidden row uses up no cell of the block: 7 goes to row 3, then 8 and 9 to rows 5 and 6.
    EXPECT_EQ(Cell(6, 5), 8);
    EXPECT_EQ(Cell(6, 6), 9);
    EXPECT_EQ(Cell(5, 3), 0);
    EXPECT_EQ(Steps(), 1);
    EXPECT_TRUE(Shows(6, 6, 9));
}

TEST_F(BlockToolsWindowTest, FinishingABoxWithHideEmptyRowsOnHidesItsEmptyRowsInOneStep) {
    Doc().SetHideFlag(1);
    Cell(3, 5) = 2;
    SetTool(2);
    // The box covers rows 4-6, and only row 5 holds a cell. Rows 3 and 7 are empty as well but lie
    // outside it, so they stay visible.
    DrawBox(3, 4, 4, 6);
    const auto hidden = [&](int row) { return Doc().GetOptData()[(row - 1) * kStripStride + 13]; };
    EXPECT_EQ(hidden(3), 0);
    EXPECT_EQ(hidden(4), 1);
    EXPECT_EQ(hidden(5), 0);
    EXPECT_EQ(hidden(6), 1);
    EXPECT_EQ(hidden(7), 0);
    // Hiding rows is undoable by itself, though no cell has changed.
    EXPECT_EQ(Steps(), 1);
    ASSERT_TRUE(Undo());
    EXPECT_EQ(hidden(4), 0);
    EXPECT_EQ(hidden(6), 0);
}

}  // namespace block_tools_window_test
}  // namespace korvane

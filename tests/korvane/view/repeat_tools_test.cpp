// The repeats, row copy and format brush in the pattern view, under Xvfb in the main
// frame with one 20 x 10 design: synthesized clicks edit the design, each stamp or
// brush press is one undo step, and Ctrl+Z takes it back.

#include <gtest/gtest.h>
#include <wx/event.h>

#include <cstdint>
#include <vector>

#include "korvane/app/korvane_document.h"
#include "korvane/document/app_helpers.h"
#include "korvane/view/core/select_box.h"
#include "korvane/view/korvane_view.h"
#include "libs/draw/raster.h"
#include "tests/korvane/view/pattern_tool_window.h"

namespace korvane {
namespace view_repeat_tools_test {

using RepeatToolsWindowTest = korvane_test::PatternToolWindow;

TEST_F(RepeatToolsWindowTest, RowCopyStampsEachClickAsOneStepUntilTheToolIsChosenAgain) {
    for (int c = 1; c <= 20; ++c) Cell(c, 2) = Cell(c, 3) = static_cast<uint8_t>(c % 2 == 0 ? 4 : 6);
    document_->UpdateAllViews(nullptr);
    SetTool(31);
    DrawBox(7, 2, 9, 3);  // a box of whole rows 2 and 3
    EXPECT_EQ(view_->GetSelectBox().GetRect().left, 1);
    EXPECT_EQ(view_->GetSelectBox().GetRect().right, 20);
    EXPECT_EQ(Steps(), 0);

    Click(5, 2);  // grab the rows
    for (const int row : {5, 8}) {
        MoveTo(5, row);
        Click(5, row);
    }
    EXPECT_EQ(Steps(), 2);
    for (const int row : {5, 6, 8, 9}) {
        for (int c = 1; c <= 20; ++c) EXPECT_EQ(Cell(c, row), c % 2 == 0 ? 4 : 6) << c << "," << row;
    }
    EXPECT_FALSE(view_->State().idle) << "the rows stay on the pointer";

    ASSERT_TRUE(Undo());
    EXPECT_EQ(Steps(), 1);
    EXPECT_EQ(Cell(2, 8), 0);
    EXPECT_EQ(Cell(2, 5), 4);

    document_->DoToolCommand(32821);  // "行复制" once more ends the stamping
    EXPECT_TRUE(view_->State().idle);
    EXPECT_TRUE(Shows(2, 8, 0));
    EXPECT_TRUE(Shows(2, 5, 4));
}

TEST_F(RepeatToolsWindowTest, AFormatBrushClickReplacesTheMotifUntilTheToolIsLeft) {
    // The motif 1 2 at (3, 4) and once more at (10, 6) and (12, 6).
    Cell(3, 4) = Cell(10, 6) = Cell(12, 6) = 1;
    Cell(4, 4) = Cell(11, 6) = Cell(13, 6) = 2;
    document_->UpdateAllViews(nullptr);
    SetTool(2);
    DrawBox(3, 4, 4, 4);  // the box records the motif
    // The motif is edited in its box, then becomes the brush.
    Cell(3, 4) = 5;
    Cell(4, 4) = 7;
    SetTool(38);
    view_->CopyFormatBrush();

    Click(15, 9);
    EXPECT_EQ(Steps(), 1);
    for (const int c : {10, 12}) {
        EXPECT_EQ(Cell(c, 6), 5) << c;
        EXPECT_EQ(Cell(c + 1, 6), 7) << c;
    }
    EXPECT_TRUE(Shows(11, 6, 7));

    ASSERT_TRUE(Undo());
    EXPECT_EQ(Cell(10, 6), 1);
    EXPECT_EQ(Cell(13, 6), 2);
    EXPECT_TRUE(Shows(11, 6, 2));

    // Leaving tool 38 drops the brush: back on it, a press changes nothing but is a step.
    document_->DoToolCommand(32785);
    SetTool(38);
    Click(15, 9);
    EXPECT_EQ(Steps(), 1);
    EXPECT_EQ(Cell(10, 6), 1);
}

TEST_F(RepeatToolsWindowTest, ALinearRepeatCommitsItsCopiesAtTheSecondClick) {
    Cell(2, 2) = 3;
    Cell(3, 2) = 8;
    document_->UpdateAllViews(nullptr);
    SetTool(12);
    DrawBox(2, 2, 3, 2);
    Click(2, 2);
    MoveTo(7, 2);  // two whole box widths right
    EXPECT_TRUE(Shows(6, 2, 3));
    EXPECT_EQ(Cell(6, 2), 0) << "only the working copy shows the copies";
    Click(7, 2);
    EXPECT_EQ(Steps(), 1);
    for (const int c : {2, 4, 6}) {
        EXPECT_EQ(Cell(c, 2), 3) << c;
        EXPECT_EQ(Cell(c + 1, 2), 8) << c;
    }
    EXPECT_EQ(Cell(8, 2), 0);
}

TEST_F(RepeatToolsWindowTest, TheSelectedBlockIsTakenFromThePatternPlane) {
    Cell(5, 3) = 9;
    Cell(6, 4) = 11;
    std::vector<uint8_t> cells{1, 2, 3};
    uint16_t width = 7, height = 7;
    view_->CopySelectedBlock(cells, width, height);
    EXPECT_TRUE(cells.empty()) << "no box";
    EXPECT_EQ(width, 0);
    EXPECT_EQ(height, 0);

    view_->SwitchLayer(32818);  // layer 1 current: the block still comes from plane 0
    view_->GetSelectBox().SetStartPoint(6, 4);
    view_->GetSelectBox().SetEndPoint(5, 2);
    view_->CopySelectedBlock(cells, width, height);
    EXPECT_EQ(width, 2);
    EXPECT_EQ(height, 3);
    EXPECT_EQ(cells, (std::vector<uint8_t>{0, 0, 9, 0, 0, 11}));
}

}  // namespace view_repeat_tools_test
}  // namespace korvane

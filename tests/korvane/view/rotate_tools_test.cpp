// Rotate and stretch in the pattern view, under Xvfb in the main frame with one 20 x 10
// design: a box, a grab inside it (a handle for the stretch), a move and a second click
// store the turned or rescaled block as one undo step; the rotate dialog's given angle
// turns the box at once.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "korvane/dialogs/rotate_set_dlg.h"
#include "korvane/edit/tool_settings.h"
#include "korvane/view/core/select_box.h"
#include "tests/korvane/dialogs/click_control.h"
#include "tests/korvane/view/pattern_tool_window.h"
#include "tests/libs/number/modal_driver.h"

namespace korvane {
namespace rotate_tools_test {

class RotateToolsTest : public korvane_test::PatternToolWindow {
protected:
    void SetUp() override {
        PatternToolWindow::SetUp();
        saved_ = TheToolSettings();
        TheToolSettings().g_bRotateClear = 1;
    }
    void TearDown() override {
        TheToolSettings() = saved_;
        PatternToolWindow::TearDown();
    }
    // Codes of cells, listed as "column,row=code".
    std::string Cells(std::initializer_list<std::pair<int, int>> cells) {
        std::string out;
        for (const auto& [c, r] : cells)
            out += std::to_string(c) + "," + std::to_string(r) + "=" + std::to_string(Cell(c, r)) +
                   " ";
        return out;
    }

    // The rotate dialog confirmed with a quarter turn clockwise, "手动设置" or "自动".
    int Confirm(bool manual) {
        auto* dialog = new CRotateSetDlg;
        const int result = number_test::RunModal(dialog, [&] {
            korvane_test::Click(dialog,
                                manual ? CRotateSetDlg::IDC_MANUAL : CRotateSetDlg::IDC_AUTO);
            dialog->SetDlgItemText(CRotateSetDlg::IDC_ANGLE, "90");
            korvane_test::Click(dialog, CRotateSetDlg::IDC_CW);
            number_test::Press(dialog, wxID_OK);
        });
        dialog->Destroy();
        return result;
    }

    ToolSettings saved_;
};

TEST_F(RotateToolsTest, TheBlockTurnsTowardsThePointerAndCommitsAsOneStep) {
    // A row of three codes boxed in columns 4-6 of row 5: the centre is cell (5, 5).
    Cell(4, 5) = 1, Cell(5, 5) = 2, Cell(6, 5) = 3;
    document_->UpdateAllViews(nullptr);
    const std::vector<uint8_t> before = Plane();
    struct Case {
        int px, py;          // the pointer at the second click
        const char* column;  // column 5, rows 6, 5, 4
        const char* row;     // row 5, columns 4, 5, 6
    };
    const Case cases[] = {
        {5, 8, "5,6=1 5,5=2 5,4=3 ", "4,5=0 5,5=2 6,5=0 "},  // above the centre: a quarter turn
        {5, 2, "5,6=3 5,5=2 5,4=1 ", "4,5=0 5,5=2 6,5=0 "},  // below it: three quarters
        {9, 5, "5,6=0 5,5=2 5,4=0 ", "4,5=3 5,5=2 6,5=1 "},  // right of it: half a turn
        {1, 5, "5,6=0 5,5=2 5,4=0 ", "4,5=1 5,5=2 6,5=3 "},  // left of it: as it was
    };
    ASSERT_TRUE(Choose(32764));  // "旋转"
    ASSERT_EQ(Doc().GetCurTool(), 35);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.px) + "," + std::to_string(c.py));
        DrawBox(4, 5, 6, 5);
        ASSERT_TRUE(view_->GetSelectBox().IsValid());
        EXPECT_EQ(Steps(), 0);
        Click(5, 5);  // grab
        MoveTo(c.px, c.py);
        EXPECT_EQ(Plane(), before);  // pending: the picture only
        Click(c.px, c.py);
        EXPECT_TRUE(view_->State().idle);
        EXPECT_EQ(Cells({{5, 6}, {5, 5}, {5, 4}}), c.column);
        EXPECT_EQ(Cells({{4, 5}, {5, 5}, {6, 5}}), c.row);
        EXPECT_EQ(Steps(), 1);
        EXPECT_FALSE(view_->GetSelectBox().IsValid());

        ASSERT_TRUE(Undo());
        EXPECT_EQ(Plane(), before);
        EXPECT_EQ(Steps(), 0);
    }
}

TEST_F(RotateToolsTest, APendingQuarterTurnShowsInThePicture) {
    Cell(4, 5) = 1, Cell(5, 5) = 2, Cell(6, 5) = 3;
    ASSERT_TRUE(Choose(32764));
    DrawBox(4, 5, 6, 5);
    Click(5, 5);
    MoveTo(5, 8);
    EXPECT_TRUE(Shows(5, 6, 1));
    EXPECT_TRUE(Shows(5, 4, 3));
    EXPECT_TRUE(Shows(4, 5, 0));
    EXPECT_EQ(Cell(4, 5), 1);
}

TEST_F(RotateToolsTest, TheStretchOfTheRightEdgeRepeatsEachColumn) {
    for (int r = 4; r <= 6; ++r) Cell(3, r) = 1, Cell(4, r) = 2;
    ASSERT_TRUE(Choose(32767));  // "拉伸目标"
    DrawBox(3, 4, 4, 6);
    Click(4, 5);  // the right edge's handle
    MoveTo(6, 5);
    Click(6, 5);
    for (int r = 4; r <= 6; ++r)
        EXPECT_EQ(Cells({{3, r}, {4, r}, {5, r}, {6, r}, {7, r}}),
                  "3," + std::to_string(r) + "=1 4," + std::to_string(r) + "=1 5," +
                      std::to_string(r) + "=2 6," + std::to_string(r) + "=2 7," +
                      std::to_string(r) + "=0 ");
    EXPECT_EQ(Steps(), 1);
    EXPECT_FALSE(view_->GetSelectBox().IsValid());
}

// The rotate dialog confirmed: with "手动设置" the active design's box turns at once.
TEST_F(RotateToolsTest, TheDialogsGivenQuarterTurnRotatesTheBoxInOneStep) {
    // Columns 4-5 of row 5: the centre (4.5, 5) is taken down to cell (4, 5).
    Cell(4, 5) = 1, Cell(5, 5) = 2;
    document_->UpdateAllViews(nullptr);
    ASSERT_TRUE(Choose(32785));  // "圈选区域"
    DrawBox(4, 5, 5, 5);
    ASSERT_TRUE(view_->GetSelectBox().IsValid());
    const std::vector<uint8_t> before = Plane();

    // "自动" only stores the settings.
    ASSERT_EQ(Confirm(false), wxID_OK);
    EXPECT_EQ(Plane(), before);
    EXPECT_EQ(Steps(), 0);

    ASSERT_EQ(Confirm(true), wxID_OK);
    EXPECT_EQ(Cells({{4, 5}, {4, 4}, {5, 5}, {5, 6}}), "4,5=1 4,4=2 5,5=0 5,6=0 ");
    EXPECT_EQ(Steps(), 1);
    EXPECT_TRUE(Shows(4, 4, 2));

    ASSERT_TRUE(Undo());
    EXPECT_EQ(Plane(), before);
}

// A grab of the rotate tool pending when the dialog turns the box: the turn is kept and
// the next click does not store the grab's older picture over it.
TEST_F(RotateToolsTest, TheDialogsTurnDuringAPendingGrabIsKept) {
    Cell(4, 5) = 1, Cell(5, 5) = 2;
    ASSERT_TRUE(Choose(32764));  // "旋转"
    DrawBox(4, 5, 5, 5);
    Click(4, 5);  // grab
    MoveTo(4, 8);
    ASSERT_FALSE(view_->State().idle);

    ASSERT_EQ(Confirm(true), wxID_OK);
    EXPECT_TRUE(view_->State().idle);
    EXPECT_EQ(Cells({{4, 5}, {4, 4}, {5, 5}, {4, 6}}), "4,5=1 4,4=2 5,5=0 4,6=0 ");
    EXPECT_EQ(Steps(), 1);
    Click(4, 8);
    EXPECT_EQ(Cells({{4, 5}, {4, 4}, {5, 5}, {4, 6}}), "4,5=1 4,4=2 5,5=0 4,6=0 ");
    EXPECT_EQ(Steps(), 1);
}

}  // namespace rotate_tools_test
}  // namespace korvane

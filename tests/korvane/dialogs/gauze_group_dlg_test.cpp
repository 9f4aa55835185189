// The carrier-group dialog: the group paging, the code pad's codes in the cells, "重置",
// OK with and without a design, the close box's question, Escape, and command 36009
// keeping one dialog per design.

#include "korvane/dialogs/gauze_group_dlg.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "korvane/app/korvane_document.h"
#include "korvane/dialogs/code_pad_dlg.h"
#include "korvane/document/korvane_doc.h"
#include "platform/ui/mfc/zt_router.h"
#include "platform/win/message_box.h"
#include "tests/korvane/view/frame_with_design.h"
#include "tests/libs/number/modal_driver.h"
#include "tests/support/gui_harness.h"

namespace korvane {
namespace gauze_group_dlg_test {

using number_test::Press;
using Dlg = CGauzeGroupDlg;

// The pad's button ids used in these tests are 1500 plus the code they store: 1517 stores 17 and
// 1509 stores 9. The two names follow the text the cell then shows, "9" for code 17 and "11" for
// code 9.
constexpr int kPadNine = 1517;    // sends 17
constexpr int kPadEleven = 1509;  // sends 9

// A click in the middle of a cell of the shown group.
void ClickCell(Dlg& dialog, int row, int column) {
    // The rectangle is relative to the dialog, and the click goes to the dialog window itself, not
    // to a child control. Neither names a group, so a test has to page to the group it wants
    // before clicking.
    const wxRect cell = dialog.GetCellRect(row, column);
    zt_test::SendClick(&dialog, cell.GetTopLeft() + wxPoint(cell.width / 2, cell.height / 2));
}

// The dialog over a design of its own, shown.
class GauzeGroupDlgTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(doc_.CreateCanvas(8, 6));
        // The 3 goes in before the dialog is built, so the copy taken of the table already holds
        // it. It sits in group 2, which is not the group shown first, so tests can tell whether
        // work on group 1 disturbs another group.
        doc_.YarnTable()[GauzeCellOffset(2, 1, 1)] = 3;
        // Cleared so that a later IsModified() reflects what the dialog did and not this setup.
        doc_.SetModifiedFlag(false);
        dialog_ = new Dlg(&doc_);
        ASSERT_TRUE(zt_test::ShowAt(dialog_, wxRect(wxPoint(50, 50), dialog_->GetSize())));
    }
    // OK, Cancel and the close box only hide the dialog, so it still exists here and has to be
    // destroyed explicitly.
    void TearDown() override { dialog_->Destroy(); }

    std::string GroupLabel() const { return dialog_->GetDlgItemText(Dlg::IDC_GROUP); }
    // Reads the dialog's copy, not the design. Groups count from 1 to 32 and rows from 1 to 16,
    // but columns from 0 to 5.
    uint8_t Working(int group, int row, int column) const {
        return dialog_->GetWorkingCopy()[GauzeCellOffset(group, row, column)];
    }

    CKorvaneDoc doc_;
    Dlg* dialog_ = nullptr;
    // Takes the place of real message boxes: shown collects them, and Answer() has to be called
    // before the action that asks, because the reply is needed while that action runs.
    zt::ScriptedMessageBoxes messages_;
};

TEST_F(GauzeGroupDlgTest, PagingStopsAtTheFirstAndTheLastGroup) {
    EXPECT_EQ(dialog_->GetCurGroup(), 1);
    EXPECT_EQ(GroupLabel(), "1/32");
    Press(dialog_, Dlg::IDC_PREVIOUS);
    EXPECT_EQ(dialog_->GetCurGroup(), 1);
    EXPECT_EQ(GroupLabel(), "1/32");

    Press(dialog_, Dlg::IDC_NEXT);
    EXPECT_EQ(GroupLabel(), "2/32");
    EXPECT_EQ(dialog_->GetCellText(1, 1), "3") << "the design's table, copied in";
    // Starting from group 2, 30 presses reach group 32 and the other 10 must change nothing, so
    // there is no wrap to group 1.
    for (int i = 0; i < 40; ++i) Press(dialog_, Dlg::IDC_NEXT);
    EXPECT_EQ(dialog_->GetCurGroup(), 32);
    EXPECT_EQ(GroupLabel(), "32/32");
}

TEST_F(GauzeGroupDlgTest, ThePadStoresItsCodeInTheClickedCell) {
    CCodePadDlg* pad = dialog_->GetCodePad();
    ASSERT_NE(pad, nullptr);
    EXPECT_FALSE(pad->IsShown());
    EXPECT_EQ(pad->GetParent(), dialog_);

    ClickCell(*dialog_, 16, 0);  // the top row
    ASSERT_TRUE(pad->IsShown());
    Press(pad, kPadNine);
    EXPECT_FALSE(pad->IsShown());
    EXPECT_EQ(Working(1, 16, 0), 17);
    EXPECT_EQ(dialog_->GetCellText(16, 0), "9");

    ClickCell(*dialog_, 1, 5);  // the bottom row, last cell
    Press(pad, kPadEleven);
    EXPECT_EQ(Working(1, 1, 5), 9);
    EXPECT_EQ(dialog_->GetCellText(1, 5), "11");

    // The pad's Esc stores nothing.
    ClickCell(*dialog_, 1, 5);
    // The cell still holds 9 from the press before, so reading 9 again shows that Esc neither
    // stored another code nor cleared the old one.
    Press(pad, CCodePadDlg::IDC_ESC);
    EXPECT_EQ(Working(1, 1, 5), 9);
    // Neither does a click beside the cells.
    const wxRect label = dialog_->GetCellRect(8, 0);
    // The height is inside row 8, but x = 5 is left of the band of cells, which starts at 90, so
    // only the horizontal position misses.
    zt_test::SendClick(dialog_, wxPoint(5, label.y + 2));
    EXPECT_FALSE(pad->IsShown());
    EXPECT_EQ(doc_.YarnTable()[GauzeCellOffset(1, 16, 0)], 0) << "the design changes on OK only";
}

TEST_F(GauzeGroupDlgTest, TheCellsAreRowsOfSixOneAboveTheOtherTopDown) {
    for (int r = 1; r < 16; ++r) {
        // Row numbers grow upwards while y grows downwards, so row r lies 23 pixels below row r +
        // 1.
        EXPECT_EQ(dialog_->GetCellRect(r, 0).y - dialog_->GetCellRect(r + 1, 0).y, 23) << r;
        for (int c = 1; c < 6; ++c)
            EXPECT_GT(dialog_->GetCellRect(r, c).x, dialog_->GetCellRect(r, c - 1).GetRight()) << r << "/" << c;
    }
    // Fixes the whole grid together with the spacing above: row 16 starts at y = 20, so row 1
    // starts at 20 + 15 * 23 = 365.
    EXPECT_EQ(dialog_->GetCellRect(16, 0).y, 20);
}

TEST_F(GauzeGroupDlgTest, AClickOnALetterOfTheHeaderPicksTheCellUnderIt) {
    // Every row shows this text from the band's left edge, 10 pixels right of the labels.
    const std::string header = "  C      -      +       C      -      +      ";
    const int bandLeft = 20 + 60 + 10;
    CCodePadDlg* pad = dialog_->GetCodePad();
    int column = 0;
    // Each character that is not a space stands for the next column. The first C is at index 2, so
    // its left edge is 90 plus the width of two spaces, and its right edge is 90 plus the width of
    // the first three characters. Measuring the text keeps the check independent of the font.
    for (size_t i = 0; i < header.size(); ++i) {
        if (header[i] == ' ') continue;
        SCOPED_TRACE(column);
        const int left = bandLeft + dialog_->GetTextExtent(header.substr(0, i)).x;
        const int right = bandLeft + dialog_->GetTextExtent(header.substr(0, i + 1)).x;
        const wxRect cell = dialog_->GetCellRect(1, column);
        EXPECT_LE(cell.GetLeft(), left);
        // GetRight() is the last pixel inside the cell, while right is the first one after the
        // letter, hence the 1.
        EXPECT_GE(cell.GetRight(), right - 1);
        zt_test::SendClick(dialog_, wxPoint((left + right) / 2, cell.y + cell.height / 2));
        ASSERT_TRUE(pad->IsShown());
        Press(pad, kPadNine);
        EXPECT_EQ(Working(1, 1, column), 17);
        ++column;
    }
    // Six letters were found, so the loop has tried the whole row and not passed by skipping
    // columns.
    EXPECT_EQ(column, 6);
}

TEST_F(GauzeGroupDlgTest, ResetClearsOnlyTheShownGroup) {
    Press(dialog_, Dlg::IDC_NEXT);
    ClickCell(*dialog_, 4, 2);
    // The same cell gets 5 in group 2 and, below, 6 in group 1, so a reset that hit the wrong
    // group or both would show.
    Press(dialog_->GetCodePad(), 1505);
    Press(dialog_, Dlg::IDC_PREVIOUS);
    ClickCell(*dialog_, 4, 2);
    Press(dialog_->GetCodePad(), 1506);
    Press(dialog_, Dlg::IDC_NEXT);
    Press(dialog_, Dlg::IDC_RESET);
    EXPECT_EQ(Working(2, 4, 2), 0);
    // This cell held the 3 copied from the design. Reset writes zeros and does not bring back the
    // design's values.
    EXPECT_EQ(Working(2, 1, 1), 0);
    EXPECT_EQ(Working(1, 4, 2), 6);
}

TEST_F(GauzeGroupDlgTest, OkStoresIntoTheDesignAndMarksItModified) {
    ClickCell(*dialog_, 2, 1);
    Press(dialog_->GetCodePad(), 1508);
    Press(dialog_, wxID_OK);
    EXPECT_FALSE(dialog_->IsShown());
    // The whole table is stored, not just the shown group, so group 2 must come through with its 3
    // intact.
    EXPECT_EQ(doc_.YarnTable(), dialog_->GetWorkingCopy());
    EXPECT_EQ(doc_.YarnTable()[GauzeCellOffset(1, 2, 1)], 8);
    EXPECT_EQ(doc_.YarnTable()[GauzeCellOffset(2, 1, 1)], 3);
    EXPECT_TRUE(doc_.IsModified());
    EXPECT_TRUE(messages_.shown.empty());
}

TEST_F(GauzeGroupDlgTest, OkWithoutADesignSaysSoAndStaysOpen) {
    // With no design to copy from, the working copy starts as a value-initialised table. This
    // dialog is separate from dialog_, so the test destroys it itself.
    auto* orphan = new Dlg(nullptr);
    ASSERT_TRUE(zt_test::ShowAt(orphan, wxRect(wxPoint(80, 80), orphan->GetSize())));
    EXPECT_EQ(orphan->GetWorkingCopy(), YarnTable{});
    Press(orphan, wxID_OK);
    ASSERT_EQ(messages_.shown.size(), 1u);
    EXPECT_EQ(messages_.shown[0].text, "写纱嘴组数据失败");
    EXPECT_EQ(messages_.shown[0].caption, "信息");
    EXPECT_EQ(messages_.shown[0].type, zt::MB_OK | zt::MB_ICONINFORMATION);
    EXPECT_TRUE(orphan->IsShown());
    orphan->Destroy();
}

TEST_F(GauzeGroupDlgTest, TheCloseBoxAsksOnlyWhenTheCopyDiffers) {
    // Unchanged: no question.
    dialog_->Close();
    EXPECT_TRUE(messages_.shown.empty());
    EXPECT_FALSE(dialog_->IsShown());

    dialog_->Show();
    ClickCell(*dialog_, 3, 3);
    Press(dialog_->GetCodePad(), 1504);
    // Cancel as the answer calls off the closing: the dialog stays open and the 4 remains in the
    // copy, ready for the second attempt below.
    messages_.Answer(zt::IDCANCEL);
    dialog_->Close();
    ASSERT_EQ(messages_.shown.size(), 1u);
    EXPECT_EQ(messages_.shown[0].text, "数据发生变化,是否需要保存?");
    EXPECT_EQ(messages_.shown[0].caption, "询问");
    EXPECT_EQ(messages_.shown[0].type, zt::MB_YESNOCANCEL | zt::MB_ICONQUESTION);
    EXPECT_TRUE(dialog_->IsShown());
    EXPECT_EQ(Working(1, 3, 3), 4);

    // Yes stores the copy just as OK does, then lets the dialog close.
    messages_.Answer(zt::IDYES);
    dialog_->Close();
    EXPECT_FALSE(dialog_->IsShown());
    EXPECT_EQ(doc_.YarnTable()[GauzeCellOffset(1, 3, 3)], 4);
    EXPECT_TRUE(doc_.IsModified());
}

TEST_F(GauzeGroupDlgTest, NoGoesBackToTheDesignsTableSoALaterOkKeepsIt) {
    ClickCell(*dialog_, 3, 3);
    Press(dialog_->GetCodePad(), 1504);
    messages_.Answer(zt::IDNO);
    dialog_->Close();
    EXPECT_FALSE(dialog_->IsShown());
    // No discards the 4 by taking the design's table again. Were the copy zeroed instead, the OK
    // below would wipe the 3 in group 2.
    EXPECT_EQ(dialog_->GetWorkingCopy(), doc_.YarnTable());
    EXPECT_FALSE(doc_.IsModified());

    dialog_->Show();
    // The copy equals the design's table here, and OK marks the design modified only when the two
    // differ.
    Press(dialog_, wxID_OK);
    EXPECT_EQ(doc_.YarnTable()[GauzeCellOffset(2, 1, 1)], 3) << "the table is not cleared";
    EXPECT_FALSE(doc_.IsModified()) << "nothing differed";
}

TEST_F(GauzeGroupDlgTest, EscapeLeavesTheDialogOpenAndCancelDropsTheCopy) {
    EXPECT_TRUE(zt_test::SendKey(dialog_, WXK_ESCAPE));
    EXPECT_TRUE(dialog_->IsShown());

    // This leaves the pad open, so the Cancel that follows must hide both the dialog and its pad.
    ClickCell(*dialog_, 5, 0);
    Press(dialog_, wxID_CANCEL);
    EXPECT_FALSE(dialog_->IsShown());
    EXPECT_FALSE(dialog_->GetCodePad()->IsShown());
    dialog_->Show();
    ClickCell(*dialog_, 5, 0);
    Press(dialog_->GetCodePad(), 1502);
    EXPECT_EQ(Working(1, 5, 0), 2);
    Press(dialog_, wxID_CANCEL);
    EXPECT_EQ(doc_.YarnTable()[GauzeCellOffset(1, 5, 0)], 0);
    EXPECT_FALSE(doc_.IsModified());
    // Shown again it shows the design's table, which a later OK then keeps.
    dialog_->Show();
    EXPECT_EQ(Working(1, 5, 0), 0);
    EXPECT_EQ(dialog_->GetCellText(5, 0), "");
    // Had the dropped 2 survived in the hidden dialog's copy, this OK would write it into the
    // design.
    Press(dialog_, wxID_OK);
    EXPECT_EQ(doc_.YarnTable()[GauzeCellOffset(1, 5, 0)], 0);
    EXPECT_FALSE(doc_.IsModified());
}

class GauzeGroupCommandTest : public korvane_test::FrameWithDesign {
protected:
    Dlg* Open() {
        // EXPECT and not ASSERT, because a failing ASSERT returns without a value and cannot be
        // used in a function that returns a pointer. Callers check the result for null themselves.
        EXPECT_TRUE(zt::ui::SendCommand(36009, frame_));
        return frame_->GetActiveDocument()->GetGauzeGroupDlg();
    }
};

TEST_F(GauzeGroupCommandTest, OneDialogPerDesignKeptWhileHidden) {
    GetActiveDoc()->YarnTable()[GauzeCellOffset(1, 1, 0)] = 5;
    Dlg* dialog = Open();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->IsShown());
    // Owned by the main window: it stays in front of it, and so does a dialog opened later.
    EXPECT_EQ(dialog->GetParent(), frame_);
    EXPECT_EQ(dialog->GetCellText(1, 0), "5");

    Press(dialog, Dlg::IDC_NEXT);
    Press(dialog, wxID_CANCEL);
    EXPECT_FALSE(dialog->IsShown());
    // The command must find the hidden dialog again and show it, not build a second one.
    EXPECT_EQ(Open(), dialog);
    EXPECT_TRUE(dialog->IsShown());
    // The shown group outlives hiding, although the cells are taken from the design again on each
    // opening.
    EXPECT_EQ(dialog->GetCurGroup(), 2);

    Press(dialog, wxID_OK);
    EXPECT_EQ(GetActiveDoc()->YarnTable()[GauzeCellOffset(1, 1, 0)], 5);
}

// 纱嘴组设定: C = 5, 取消, and the command again shows the design's table, not the 5.
TEST_F(GauzeGroupCommandTest, CancelLeavesTheDesignsGroupsAsTheyWere) {
    Dlg* dialog = Open();
    ASSERT_NE(dialog, nullptr);
    ClickCell(*dialog, 1, 0);
    Press(dialog->GetCodePad(), 1505);
    ASSERT_EQ(dialog->GetCellText(1, 0), "5");
    Press(dialog, wxID_CANCEL);
    EXPECT_EQ(GetActiveDoc()->YarnTable()[GauzeCellOffset(1, 1, 0)], 0);
    EXPECT_FALSE(GetActiveDoc()->IsModified());

    EXPECT_EQ(Open(), dialog);
    EXPECT_EQ(dialog->GetCellText(1, 0), "");
    // The design's table as it is now, also when it changed while the dialog was hidden.
    Press(dialog, wxID_CANCEL);
    // Written straight into the design while the dialog is hidden, so the 7 can only appear if
    // reopening copies the table afresh.
    GetActiveDoc()->YarnTable()[GauzeCellOffset(1, 2, 0)] = 7;
    EXPECT_EQ(Open(), dialog);
    EXPECT_EQ(dialog->GetCellText(2, 0), "7");
    Press(dialog, wxID_CANCEL);
}

}  // namespace gauze_group_dlg_test
}  // namespace korvane

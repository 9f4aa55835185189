// The shadow dialog of the main frame: its start state, the stitch pictures of the code
// boxes, the keypad, and the direction buttons acting on the active design.

#include "korvane/dialogs/shadow_dlg.h"

#include <gtest/gtest.h>

#include <wx/generic/statbmpg.h>
#include <wx/image.h>
#include <wx/timer.h>

#include "korvane/dialogs/keypad_dlg.h"
#include "korvane/frame/tip_images.h"
#include "korvane/view/korvane_view.h"
#include "platform/ui/mfc/zt_router.h"
#include "tests/korvane/view/frame_with_design.h"
#include "tests/libs/number/modal_driver.h"
#include "tests/korvane/dialogs/keypad_script.h"

namespace korvane {
namespace shadow_dlg_test {

constexpr int kShadowCommand = 32941;

// Adds to the frame with an open design the ways to open the dialog, to find it again and to reach
// single cells of the active design.
class ShadowDlgTest : public korvane_test::FrameWithDesign {
protected:
    // Searches the frame's children, so it gives null until the dialog has been made.
    CShadowDlg* Dialog() const {
        for (wxWindow* child : frame_->GetChildren())
            if (auto* dialog = dynamic_cast<CShadowDlg*>(child)) return dialog;
        return nullptr;
    }
    // Sends the menu command through the frame's own event handling, so the path from command to
    // dialog is tested too. Called again, it gives back the same dialog.
    CShadowDlg* Open() {
        wxCommandEvent command(wxEVT_MENU, kShadowCommand);
        command.SetEventObject(frame_);
        frame_->GetEventHandler()->ProcessEvent(command);
        return Dialog();
    }
    // Coordinates count from 1 and the plane is stored row by row: cell (4, 6) is at 5 * stride +
    // 3. The result is a reference, so assigning to it changes the design itself.
    uint8_t& Cell(int32_t x, int32_t y) {
        CKorvaneDoc& doc = *GetActiveDoc();
        return doc.GetPlane(0)[static_cast<size_t>(y - 1) * doc.GetRowStride() + (x - 1)];
    }
};

std::vector<unsigned char> Pixels(const wxBitmap& bitmap) {
    // An invalid bitmap gives an empty vector, so two invalid ones compare as equal.
    if (!bitmap.IsOk()) return {};
    const wxImage image = bitmap.ConvertToImage();
    return std::vector<unsigned char>(image.GetData(), image.GetData() + image.GetWidth() * image.GetHeight() * 3);
}

// Setting a check box from code raises no event in wxWidgets, so the click is sent by hand after
// the state has changed. The dialog enables or disables the row's code boxes in answer to it.
void Toggle(wxWindow* dialog, int id) {
    zt::ui::CheckDlgButton(dialog, id, zt::ui::IsDlgButtonChecked(dialog, id) ? 0 : 1);
    wxWindow* box = zt::ui::FindDlgItem(dialog, id);
    wxCommandEvent click(wxEVT_CHECKBOX, id);
    click.SetEventObject(box);
    click.SetInt(static_cast<int>(zt::ui::IsDlgButtonChecked(dialog, id)));
    box->ProcessWindowEvent(click);
}

TEST_F(ShadowDlgTest, StartsClearedAndKeepsItsValuesWhenHidden) {
    CShadowDlg* dialog = Open();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->IsShown());
    for (int id = CShadowDlg::IDC_FIRST_CODE; id <= CShadowDlg::IDC_LAST_CODE; ++id) {
        EXPECT_EQ(zt::ui::GetDlgItemText(dialog, id), "0");
        EXPECT_FALSE(zt::ui::FindDlgItem(dialog, id)->IsEnabled());
    }
    EXPECT_EQ(zt::ui::GetDlgItemText(dialog, CShadowDlg::IDC_WIDTH), "1");
    EXPECT_EQ(zt::ui::GetDlgItemText(dialog, CShadowDlg::IDC_GAP), "0");

    Toggle(dialog, CShadowDlg::IDC_FIRST_ROW + 2);
    // Each row has three code boxes, so row 2 owns offsets 6 to 8.
    for (int k = 0; k < 3; ++k) EXPECT_TRUE(zt::ui::FindDlgItem(dialog, CShadowDlg::IDC_FIRST_CODE + 6 + k)->IsEnabled());
    EXPECT_FALSE(zt::ui::FindDlgItem(dialog, CShadowDlg::IDC_FIRST_CODE)->IsEnabled());
    zt::ui::SetDlgItemText(dialog, CShadowDlg::IDC_GAP, "3");
    // Cancel hides the dialog and keeps it, which is why the gap and the checked row are still
    // there when it is opened again.
    number_test::Press(dialog, wxID_CANCEL);
    EXPECT_FALSE(dialog->IsShown());
    EXPECT_EQ(Open(), dialog) << "one dialog for the frame";
    EXPECT_EQ(zt::ui::GetDlgItemText(dialog, CShadowDlg::IDC_GAP), "3");
    EXPECT_TRUE(zt::ui::IsDlgButtonChecked(dialog, CShadowDlg::IDC_FIRST_ROW + 2));

    number_test::Press(dialog, CShadowDlg::IDC_CLEAR);
    EXPECT_FALSE(zt::ui::IsDlgButtonChecked(dialog, CShadowDlg::IDC_FIRST_ROW + 2));
    // Clearing also disables the boxes of the row it unchecks.
    EXPECT_FALSE(zt::ui::FindDlgItem(dialog, CShadowDlg::IDC_FIRST_CODE + 6)->IsEnabled());
}

TEST_F(ShadowDlgTest, CodeBoxesShowTheirStitchAndTheKeypadEntersModulo256) {
    CShadowDlg* dialog = Open();
    ASSERT_NE(dialog, nullptr);
    // No row is checked here, so the box is disabled; its picture follows the text all the same.
    zt::ui::SetDlgItemText(dialog, CShadowDlg::IDC_FIRST_CODE, "17");
    EXPECT_EQ(Pixels(dialog->GetCodeImage(CShadowDlg::IDC_FIRST_CODE)->GetBitmap()),
              Pixels(LoadTipImage(kStitchImageFirst + 17, false)));
    // Rules out a comparison of two empty results: if the pictures failed to load, both would be
    // empty and this would fail.
    EXPECT_NE(Pixels(LoadTipImage(kStitchImageFirst + 17, false)), Pixels(LoadTipImage(kStitchImageFirst + 18, false)));
    // A number without a picture clears the old one instead of leaving the picture of 17.
    zt::ui::SetDlgItemText(dialog, CShadowDlg::IDC_FIRST_CODE, "999");
    EXPECT_FALSE(dialog->GetCodeImage(CShadowDlg::IDC_FIRST_CODE)->GetBitmap().IsOk());

    const int box = CShadowDlg::IDC_FIRST_CODE + 1;
    // A press on the picture opens the keypad, which is answered with 300. The box then holds 300
    // - 256 = 44, and its picture follows.
    EXPECT_TRUE(korvane_test::AnswerNextKeypad(300, [&] {
        wxMouseEvent press(wxEVT_LEFT_DOWN);
        press.SetEventObject(dialog->GetCodeImage(box));
        dialog->GetCodeImage(box)->ProcessWindowEvent(press);
    }));
    EXPECT_EQ(zt::ui::GetDlgItemText(dialog, box), "44");
    EXPECT_EQ(Pixels(dialog->GetCodeImage(box)->GetBitmap()), Pixels(LoadTipImage(kStitchImageFirst + 44, false)));
}

TEST_F(ShadowDlgTest, DirectionButtonsShadeTheActiveDesign) {
    CShadowDlg* dialog = Open();
    ASSERT_NE(dialog, nullptr);
    // A single cell with code 5 serves as the source of both shadows below.
    Cell(4, 6) = 5;
    const uint8_t undoBefore = GetActiveDoc()->UndoRing().GetUndoCount();
    // All rows unchecked: nothing changes, but the step is recorded.
    number_test::Press(dialog, CShadowDlg::IDC_FIRST_DIRECTION + static_cast<int>(kShadowTop));
    EXPECT_EQ(Cell(4, 5), 0);
    EXPECT_EQ(GetActiveDoc()->UndoRing().GetUndoCount(), undoBefore + 1);

    // Row 1 owns code boxes 3 to 5. Box 3 gets the code to look for, 5, and box 4 the code to
    // paint, 9.
    Toggle(dialog, CShadowDlg::IDC_FIRST_ROW + 1);
    zt::ui::SetDlgItemText(dialog, CShadowDlg::IDC_FIRST_CODE + 3, "5");
    zt::ui::SetDlgItemText(dialog, CShadowDlg::IDC_FIRST_CODE + 4, "9");
    zt::ui::SetDlgItemText(dialog, CShadowDlg::IDC_WIDTH, "2");
    zt::ui::SetDlgItemText(dialog, CShadowDlg::IDC_GAP, "1");
    number_test::Press(dialog, CShadowDlg::IDC_FIRST_DIRECTION + static_cast<int>(kShadowTop));
    // With a gap of 1 and a width of 2, the shadow of the cell at y = 6 skips y = 5, fills 4 and
    // 3, and stops before 2. Upwards means smaller y.
    EXPECT_EQ(Cell(4, 5), 0);
    EXPECT_EQ(Cell(4, 4), 9);
    EXPECT_EQ(Cell(4, 3), 9);
    EXPECT_EQ(Cell(4, 2), 0);
    // The right shadow runs towards smaller x: by the same gap and width it skips x = 3 and fills
    // 2 and 1.
    number_test::Press(dialog, CShadowDlg::IDC_FIRST_DIRECTION + static_cast<int>(kShadowRight));
    EXPECT_EQ(Cell(2, 6), 9);
    EXPECT_EQ(Cell(1, 6), 9);
}

}  // namespace shadow_dlg_test
}  // namespace korvane

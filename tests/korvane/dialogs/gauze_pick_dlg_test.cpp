/*
 * Checks the layout of a dialog of sixteen numbered buttons and what each way of ending it leaves
 * behind. The first test inspects a freshly built dialog without showing it. The second runs it
 * modally, presses one button and compares the end code and the picked index. Both keep the dialog
 * on the heap until Destroy(), so the index can still be read once the modal loop is over.
 */
#include "korvane/dialogs/gauze_pick_dlg.h"

#include <gtest/gtest.h>
#include <wx/button.h>

#include "tests/libs/number/modal_driver.h"

namespace gauze_pick_dlg_test {

using korvane::CGauzePickDlg;
using number_test::Press;
using number_test::RunModal;

TEST(CGauzePickDlgTest, CarrierButtonsStandInTwoColumnsWithoutACaption) {
    auto* dialog = new CGauzePickDlg;
    EXPECT_EQ(dialog->GetId(), CGauzePickDlg::IDD);
    EXPECT_FALSE(dialog->HasFlag(wxCAPTION));
    // The labels skip 9 and 10 while the ids run on without a gap: i = 7 is "8" and i = 8 is "11".
    const char* labels[] = {"1", "2", "3", "4", "5", "6", "7", "8", "11", "12", "13", "14", "15", "16", "17", "18"};
    for (int i = 0; i < 16; ++i) {
        wxWindow* button = dialog->GetDlgItem(CGauzePickDlg::IDC_FIRST_CARRIER + i);
        ASSERT_NE(button, nullptr) << i;
        EXPECT_EQ(button->GetLabel(), labels[i]);
        // "11".."18" stand to the right of "1".."8", row by row.
        wxWindow* partner = dialog->GetDlgItem(CGauzePickDlg::IDC_FIRST_CARRIER + i % 8);
        // For i = 10 the partner is 10 % 8 = 2, so "13" must be level with "3" and right of it.
        if (i >= 8) {
            EXPECT_GT(button->GetPosition().x, partner->GetPosition().x) << i;
            EXPECT_EQ(button->GetPosition().y, partner->GetPosition().y) << i;
        } else if (i > 0) {
            wxWindow* above = dialog->GetDlgItem(CGauzePickDlg::IDC_FIRST_CARRIER + i - 1);
            EXPECT_EQ(button->GetPosition().x, above->GetPosition().x) << i;
            EXPECT_GT(button->GetPosition().y, above->GetPosition().y) << i;
        }
    }
    ASSERT_NE(dialog->GetDlgItem(wxID_CANCEL), nullptr);
    EXPECT_EQ(dialog->GetDlgItem(wxID_CANCEL)->GetLabel(), wxString::FromUTF8("取消"));
    dialog->Destroy();
}

TEST(CGauzePickDlgTest, AButtonEndsWithOkAndLeavesItsIndex) {
    struct Case {
        int button;
        int result;
        int index;
    };
    // The index is the button's id less 1501, and -1 stands for no pick.
    const Case cases[] = {
        {1501, wxID_OK, 0},
        {1510, wxID_OK, 9},  // "12"
        {1516, wxID_OK, 15},
        {wxID_CANCEL, wxID_CANCEL, -1},
    };
    for (const Case& c : cases) {
        auto* dialog = new CGauzePickDlg;
        EXPECT_EQ(RunModal(dialog, [&] { Press(dialog, c.button); }), c.result) << c.button;
        EXPECT_EQ(dialog->GetPickedIndex(), c.index) << c.button;
        dialog->Destroy();
    }
}

}  // namespace gauze_pick_dlg_test

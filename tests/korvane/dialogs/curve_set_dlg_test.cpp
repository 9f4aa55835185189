/*
 * Runs the curve-mode dialog modally against a scratch zt.ini and checks three things together:
 * the button shown, the [CURVESET] MODEL key afterwards, and the mode read back from the class.
 * That mode is static and outlives a dialog, so each test sets it to 0 at the end; the second test
 * relies on finding 0 at its start.
 */
#include "korvane/dialogs/curve_set_dlg.h"

#include <gtest/gtest.h>

#include "platform/ui/mfc/zt_dialog_items.h"
#include "platform/win/message_box.h"
#include "platform/win/profile.h"
#include "tests/libs/number/modal_driver.h"
#include "tests/support/program_folder.h"

namespace curve_set_dlg_test {

using korvane::CCurveSetDlg;
using zt::ui::BST_CHECKED;

TEST(CCurveSetDlgTest, OpensOnTheStoredModeAndOkKeepsAModeLeftAsShown) {
    struct Case {
        const char* stored;  // [CURVESET] MODEL; null: none
        // A stored 5 or -1 checks neither button, yet OK leaves the key as it was and sets mode 1.
        bool twoChecked;
        bool manyChecked;
        const char* written;  // after OK; "" none
        int mode;             // the tool's mode after OK
    };
    const Case cases[] = {
        {nullptr, true, false, "", 0}, {"0", true, false, "0", 0}, {"1", false, true, "1", 1},
        {"5", false, false, "5", 1},  // neither button: not two points
        {"-1", false, false, "-1", 1},
    };
    for (const Case& c : cases) {
        zt_test::ScopedProgramFolder program;
        if (c.stored) {
            ASSERT_TRUE(program.WriteIni(std::string("[CURVESET]\nMODEL=") + c.stored + "\n"));
        }
        // 7 is no mode expected below, so a dialog that failed to set the mode on OK would be
        // noticed.
        CCurveSetDlg::SetCurveMode(7);
        auto* dialog = new CCurveSetDlg;
        bool two = false, many = false;
        const int result = number_test::RunModal(dialog, [&] {
            two = dialog->IsDlgButtonChecked(CCurveSetDlg::IDC_TWO_POINTS) == BST_CHECKED;
            many = dialog->IsDlgButtonChecked(CCurveSetDlg::IDC_MANY_POINTS) == BST_CHECKED;
            number_test::Press(dialog, zt::IDOK);
        });
        dialog->Destroy();
        const std::string label = c.stored ? c.stored : "none";
        EXPECT_EQ(result, wxID_OK) << label;
        EXPECT_EQ(two, c.twoChecked) << label;
        EXPECT_EQ(many, c.manyChecked) << label;
        EXPECT_EQ(zt::GetPrivateProfileString("CURVESET", "MODEL", "", program / "zt.ini"), c.written) << label;
        EXPECT_EQ(CCurveSetDlg::GetCurveMode(), c.mode) << label;
    }
    CCurveSetDlg::SetCurveMode(0);
}

TEST(CCurveSetDlgTest, TheChoiceIsTakenOnOkAndCancelChangesNothing) {
    zt_test::ScopedProgramFolder program;
    ASSERT_TRUE(program.WriteIni("[CURVESET]\nMODEL=0\n"));
    EXPECT_EQ(CCurveSetDlg::GetCurveMode(), 0);  // two points until the dialog is confirmed
    // Cancel comes first: the key must still be 0 when the second dialog opens, and OK then turns
    // it into 1.
    for (const int button : {zt::IDCANCEL, zt::IDOK}) {
        auto* dialog = new CCurveSetDlg;
        number_test::RunModal(dialog, [&] {
            dialog->CheckRadioButton(CCurveSetDlg::IDC_TWO_POINTS, CCurveSetDlg::IDC_MANY_POINTS,
                                     CCurveSetDlg::IDC_MANY_POINTS);
            number_test::Press(dialog, button);
        });
        dialog->Destroy();
        const bool ok = button == zt::IDOK;
        EXPECT_EQ(zt::GetPrivateProfileString("CURVESET", "MODEL", "", program / "zt.ini"), ok ? "1" : "0");
        EXPECT_EQ(CCurveSetDlg::GetCurveMode(), ok ? 1 : 0);
    }
    CCurveSetDlg::SetCurveMode(0);
}

}  // namespace curve_set_dlg_test

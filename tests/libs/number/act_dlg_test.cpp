/*
 * Runs a dialog of ten radio buttons modally and checks that the chosen button's offset becomes
 * its value. A script captured by reference acts while ShowModal is running: it reads titles and
 * labels, checks a button and presses OK or Cancel. The expectations follow once the loop has
 * ended, while the dialog object still exists, and Destroy comes last because the value and the
 * controls are read from that object.
 */
#include "libs/number/act_dlg.h"

#include <gtest/gtest.h>

#include "platform/win/message_box.h"
#include "tests/libs/number/modal_driver.h"
#include "tests/support/gui_harness.h"

namespace act_dlg_test {

using number::CActDlg;
using number_test::Press;
using number_test::RunModal;

// The radio buttons have consecutive ids, so a choice's value is its id minus kFirst: 1004 gives
// 4.
constexpr int kFirst = 1000;
constexpr int kLast = 1009;

TEST(CActDlgTest, ChosenPairIsTheValueAndIsCheckedNextTime) {
    auto* dialog = new CActDlg(250, 150);
    int checkedOnOpening = 0;
    wxPoint placedAt;
    std::string title, label;
    int result = RunModal(dialog, [&] {
        // The move may take effect only after events are processed, so the position is awaited
        // before it is read.
        zt_test::PumpUntil([&] { return dialog->GetScreenPosition() == wxPoint(250, 150); });
        placedAt = dialog->GetScreenPosition();
        title = dialog->GetTitle().utf8_string();
        checkedOnOpening = dialog->GetCheckedRadioButton(kFirst, kLast);
        label = dialog->GetDlgItemText(1004);
        dialog->CheckRadioButton(kFirst, kLast, 1004);
        Press(dialog, zt::IDOK);
    });
    EXPECT_EQ(result, wxID_OK);
    EXPECT_EQ(placedAt, wxPoint(250, 150));
    EXPECT_EQ(title, "动作");
    EXPECT_EQ(checkedOnOpening, kFirst);
    EXPECT_EQ(label, "翻针,接针");
    EXPECT_EQ(dialog->GetValue(), 4);

    // Opened again, the last choice is checked; Cancel keeps the value.
    result = RunModal(dialog, [&] {
        checkedOnOpening = dialog->GetCheckedRadioButton(kFirst, kLast);
        // Were Cancel to take this choice, the value would become 9; the 4 expected below shows it
        // is dropped.
        dialog->CheckRadioButton(kFirst, kLast, 1009);
        Press(dialog, zt::IDCANCEL);
    });
    EXPECT_EQ(result, wxID_CANCEL);
    EXPECT_EQ(checkedOnOpening, 1004);
    EXPECT_EQ(dialog->GetValue(), 4);
    dialog->Destroy();
}

TEST(CActDlgTest, PairLabels) {
    auto* dialog = new CActDlg;
    const char* labels[] = {"空,空",   "编织,空",   "编织,吊目", "翻针,空",  "翻针,接针",
                            "编织,接针", "空,吊目", "编织,粗目", "空,接针", "挑半目,空"};
    for (int i = 0; i < 10; ++i) EXPECT_EQ(dialog->GetDlgItemText(kFirst + i), labels[i]);
    EXPECT_EQ(dialog->GetDlgItemText(zt::IDOK), "确定");
    EXPECT_EQ(dialog->GetDlgItemText(zt::IDCANCEL), "取消");
    dialog->Destroy();
}

// A position with a coordinate of 0 or less is no position: the dialog opens where one
// made without a position does.
TEST(CActDlgTest, PositionNeedsBothCoordinatesAboveZero) {
    // Takes over the dialog: it is run, measured, cancelled and destroyed here, so a caller can
    // pass a new one without keeping the pointer.
    auto openedAt = [](CActDlg* dialog) {
        wxPoint at;
        number_test::RunModal(dialog, [&] {
            // No target position is known here to wait for, so the window gets a fixed time to
            // settle.
            zt_test::PumpFor(50);
            at = dialog->GetScreenPosition();
            number_test::Press(dialog, zt::IDCANCEL);
        });
        dialog->Destroy();
        return at;
    };
    const wxPoint unplaced = openedAt(new CActDlg);
    // If the default place happened to be (600, 400), the last expectation would pass even with
    // the position ignored.
    EXPECT_NE(unplaced, wxPoint(600, 400));
    EXPECT_EQ(openedAt(new CActDlg(0, 400)), unplaced);
    EXPECT_EQ(openedAt(new CActDlg(600, -1)), unplaced);
    EXPECT_EQ(openedAt(new CActDlg(600, 400)), wxPoint(600, 400));
}

}  // namespace act_dlg_test

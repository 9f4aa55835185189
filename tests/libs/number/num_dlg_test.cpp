/*
 * Tests the number dialog from its keys to its stored result. Most tests press buttons by sending
 * their click events directly and read the display after each stage; one moves the real pointer
 * and clicks. The value lives in the dialog object, so it outlasts ShowModal and is carried into
 * the next opening until Destroy.
 */
#include "libs/number/num_dlg.h"

#include <gtest/gtest.h>
#include <wx/stattext.h>
#include <wx/uiaction.h>

#include "libs/number/core/keypad.h"
#include "platform/win/message_box.h"
#include "tests/libs/number/modal_driver.h"
#include "tests/support/gui_harness.h"

namespace num_dlg_test {

using number::CNumDlg;
using number::KeypadDigitId;
using number_test::Press;
using number_test::RunModal;

TEST(CNumDlgTest, KeysEditTheShownValueAndOkKeepsIt) {
    auto* dialog = new CNumDlg("织针数", 300, 200);
    // Taken before the dialog runs, so the comparison below can show that placing it at a given
    // position left its size alone.
    const wxSize fitted = dialog->GetSize();
    std::string title;
    wxPoint placedAt;
    wxSize placedSize;
    std::vector<std::string> shown;
    const int result = RunModal(dialog, [&] {
        // Position and size are read only after the move has arrived; before that they could
        // describe the window's earlier place.
        zt_test::PumpUntil([&] { return dialog->GetScreenPosition() == wxPoint(300, 200); });
        placedAt = dialog->GetScreenPosition();
        placedSize = dialog->GetSize();
        title = dialog->GetTitle().utf8_string();
        shown.push_back(dialog->GetDlgItemText(number::kKeypadDisplay));
        // The display passes through 1, 12 and -12 before it reaches -123; only the last is
        // recorded.
        for (int id : {KeypadDigitId(1), KeypadDigitId(2), number::kKeypadNegate, KeypadDigitId(3)}) Press(dialog, id);
        shown.push_back(dialog->GetDlgItemText(number::kKeypadDisplay));
        Press(dialog, number::kKeypadBackspace);
        shown.push_back(dialog->GetDlgItemText(number::kKeypadDisplay));
        Press(dialog, zt::IDOK);
    });
    EXPECT_EQ(result, wxID_OK);
    EXPECT_EQ(title, "织针数");
    EXPECT_EQ(placedAt, wxPoint(300, 200));
    EXPECT_EQ(placedSize, fitted);  // moved, not resized
    EXPECT_EQ(shown, (std::vector<std::string>{"0", "-123", "-12"}));
    EXPECT_EQ(dialog->GetResult(), -12);
    dialog->Destroy();
}

TEST(CNumDlgTest, PressBeyondTheCapLeavesTheDisplay) {
    auto* dialog = new CNumDlg;
    std::string atCap, afterRefused, afterClear;
    const int result = RunModal(dialog, [&] {
        // Ten digits that end exactly on the largest accepted value.
        for (char c : std::string("2147483647")) Press(dialog, KeypadDigitId(c - '0'));
        atCap = dialog->GetDlgItemText(number::kKeypadDisplay);
        // One more digit would need 21474836470, so the press must leave both the value and its
        // text alone.
        Press(dialog, KeypadDigitId(0));
        afterRefused = dialog->GetDlgItemText(number::kKeypadDisplay);
        // Clear still works at the cap, where each further digit is refused.
        Press(dialog, number::kKeypadClear);
        afterClear = dialog->GetDlgItemText(number::kKeypadDisplay);
        Press(dialog, KeypadDigitId(8));
        Press(dialog, zt::IDCANCEL);
    });
    EXPECT_EQ(result, wxID_CANCEL);
    EXPECT_EQ(atCap, "2147483647");
    EXPECT_EQ(afterRefused, "2147483647");
    EXPECT_EQ(afterClear, "0");
    // A dialog made without arguments has an empty title.
    EXPECT_EQ(dialog->GetTitle(), "");
    dialog->Destroy();
}

TEST(CNumDlgTest, OpenedAgainShowsTheValueItHolds) {
    auto* dialog = new CNumDlg;
    // The first run leaves 4 in the dialog.
    RunModal(dialog, [&] {
        Press(dialog, KeypadDigitId(4));
        Press(dialog, zt::IDOK);
    });
    std::string shown;
    RunModal(dialog, [&] {
        shown = dialog->GetDlgItemText(number::kKeypadDisplay);
        // The digit is appended to the value kept from the first run, 4 * 10 + 2 = 42; a pad that
        // started afresh would give 2.
        Press(dialog, KeypadDigitId(2));
        Press(dialog, zt::IDOK);
    });
    EXPECT_EQ(shown, "4");
    EXPECT_EQ(dialog->GetResult(), 42);
    dialog->Destroy();
}

TEST(CNumDlgTest, PadLayoutAndLabels) {
    auto* dialog = new CNumDlg("x", 100, 100);
    // Shown without a modal loop: the checks only read the controls, so no script has to run.
    dialog->Show();
    // Positions are relative to the dialog, and only their order is compared, so fonts and themes
    // may change the distances.
    auto at = [&](int digit) { return dialog->GetDlgItem(KeypadDigitId(digit))->GetPosition(); };
    // 7 8 9 / 4 5 6 / 1 2 3 / 0
    for (int row : {7, 4, 1}) {
        // Here row is the leftmost digit of its line: 7 stands for 7, 8 and 9, which must share
        // one height and run from left to right.
        EXPECT_EQ(at(row).y, at(row + 1).y);
        EXPECT_EQ(at(row + 1).y, at(row + 2).y);
        EXPECT_LT(at(row).x, at(row + 1).x);
        EXPECT_LT(at(row + 1).x, at(row + 2).x);
    }
    EXPECT_LT(at(7).y, at(4).y);
    EXPECT_LT(at(4).y, at(1).y);
    EXPECT_LT(at(1).y, at(0).y);
    // The 0 key starts in the column of 1, one line below it.
    EXPECT_EQ(at(1).x, at(0).x);
    for (int d = 0; d <= 9; ++d) EXPECT_EQ(dialog->GetDlgItemText(KeypadDigitId(d)), std::to_string(d));
    EXPECT_EQ(dialog->GetDlgItemText(number::kKeypadBackspace), "后退");
    EXPECT_EQ(dialog->GetDlgItemText(number::kKeypadClear), "清除");
    EXPECT_EQ(dialog->GetDlgItemText(number::kKeypadNegate), "+/-");
    EXPECT_EQ(dialog->GetDlgItemText(zt::IDOK), "确定");
    EXPECT_EQ(dialog->GetDlgItemText(zt::IDCANCEL), "取消");

    // The cast shows that the display is a static text; the assertion below stops the test before
    // a null pointer is used.
    auto* display = dynamic_cast<wxStaticText*>(dialog->GetDlgItem(number::kKeypadDisplay));
    ASSERT_NE(display, nullptr);
    EXPECT_TRUE(display->HasFlag(wxALIGN_RIGHT));
    EXPECT_EQ(display->GetBorder(), wxBORDER_SUNKEN);
    dialog->Destroy();
}

// Real clicks through the X server reach the pad's handler.
TEST(CNumDlgTest, ServerClicksOnTheDigits) {
    auto* dialog = new CNumDlg("x", 400, 300);
    const int result = RunModal(dialog, [&] {
        // The pointer is aimed at screen coordinates, so the window has to be in its final place
        // before the first click.
        zt_test::PumpUntil([&] { return dialog->GetScreenPosition() == wxPoint(400, 300); });
        wxUIActionSimulator sim;
        for (int digit : {5, 0}) {
            wxWindow* key = dialog->GetDlgItem(KeypadDigitId(digit));
            // The middle of the key keeps the click away from its edges.
            zt_test::MovePointerTo(key, wxPoint(key->GetClientSize().x / 2, key->GetClientSize().y / 2));
            sim.MouseClick();
            // A server click comes back later as an event, so each one is awaited before the next:
            // first 5, then 5 * 10 + 0 = 50. This also relies on GetResult following the keys
            // while the dialog is still open.
            zt_test::PumpUntil([&] { return dialog->GetResult() == (digit == 5 ? 5 : 50); });
        }
        Press(dialog, zt::IDOK);
    });
    EXPECT_EQ(result, wxID_OK);
    EXPECT_EQ(dialog->GetResult(), 50);
    dialog->Destroy();
}

}  // namespace num_dlg_test

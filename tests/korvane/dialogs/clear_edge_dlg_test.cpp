// The clear-edge settings dialog: what it shows for [ClearEdge], what OK writes and what
// it refuses.

#include "korvane/dialogs/clear_edge_dlg.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "korvane/document/clear_edge.h"
#include "korvane/settings/zt_settings.h"
#include "platform/win/message_box.h"
#include "tests/korvane/dialogs/click_control.h"
#include "tests/libs/number/modal_driver.h"
#include "tests/support/gui_harness.h"
#include "tests/support/program_folder.h"

namespace korvane {
namespace clear_edge_dlg_test {

using Dlg = CClearEdgeDlg;
using number_test::Press;
using number_test::RunModal;

// The order matters twice: it is the order in which OK writes the Act keys to a fresh file, and it
// fixes the digit positions in Fields. "1011111", for example, means that only IDC_ACT2 is clear.
constexpr int kChecks[] = {Dlg::IDC_ACT1, Dlg::IDC_ACT2,  Dlg::IDC_ACT4,  Dlg::IDC_ACT5,
                           Dlg::IDC_ACT17, Dlg::IDC_ACT0, Dlg::IDC_ACT187};

// "Range Yrange DesColor" and one 1 or 0 per check box, in the order of kChecks.
std::string Fields(const Dlg& dialog) {
    std::string text = dialog.GetDlgItemText(Dlg::IDC_RANGE) + " " + dialog.GetDlgItemText(Dlg::IDC_YRANGE) + " " +
                       dialog.GetDlgItemText(Dlg::IDC_DES_COLOR) + " ";
    for (int id : kChecks) text += dialog.IsDlgButtonChecked(id) ? "1" : "0";
    return text;
}

TEST(ClearEdgeDlgTest, WithoutZtIniItShowsWhatTheClearEdgeReadsAndOkWritesEveryKeyInOrder) {
    zt_test::ScopedProgramFolder program;
    auto* dialog = new Dlg;
    std::string shown;
    const int result = RunModal(dialog, [&] {
        shown = Fields(*dialog);
        Press(dialog, wxID_OK);
    });
    dialog->Destroy();
    EXPECT_EQ(result, wxID_OK);
    EXPECT_EQ(shown, "3 1 1 1111111");
    // The operation reads the same values from the keys written ("后集" as 1, no longer 187).
    EXPECT_EQ(zt_test::ReadTextFile(program / "zt.ini"),
              "[ClearEdge]\r\nRange=3\r\nYrange=1\r\nAct1=1\r\nAct2=1\r\nAct4=1\r\nAct5=1\r\n"
              "Act17=1\r\nAct0=1\r\nAct187=1\r\nDesColor=1\r\n");
    // The stored 1 is only a flag. The action number comes from the key's name, so Act187=1 still
    // yields 187.
    EXPECT_EQ(GetClearActs(), (std::vector<int>{1, 2, 4, 5, 17, 0, 187}));
}

// Range is missing and shows its default 3, Yrange=07 shows as 7, and Act2=0 clears the second
// box. Act0=5 and Act187=187 are both ticked, since a value other than 0 counts as on; hence "3 7
// 16 1011111".
TEST(ClearEdgeDlgTest, StoredValuesShowAsReadAndOkRewritesEveryKeyInPlace) {
    zt_test::ScopedProgramFolder program;
    ASSERT_TRUE(program.WriteIni("[ClearEdge]\r\nDesColor=16\r\nAct187=187\r\nAct2=0\r\nYrange=07\r\nAct0=5\r\n"));
    auto* dialog = new Dlg;
    std::string shown;
    const int result = RunModal(dialog, [&] {
        shown = Fields(*dialog);
        dialog->SetDlgItemText(Dlg::IDC_RANGE, "5");
        // Click flips the box, so Act17, ticked by default, is written as 0.
        korvane_test::Click(dialog, Dlg::IDC_ACT17);
        Press(dialog, wxID_OK);
    });
    dialog->Destroy();
    EXPECT_EQ(result, wxID_OK);
    EXPECT_EQ(shown, "3 7 16 1011111");
    // Keys already in the file keep their lines and get plain values, so 187 and 5 become 1 and 07
    // becomes 7. The missing ones follow at the end in the usual writing order, starting with
    // Range.
    EXPECT_EQ(zt_test::ReadTextFile(program / "zt.ini"),
              "[ClearEdge]\r\nDesColor=16\r\nAct187=1\r\nAct2=0\r\nYrange=7\r\nAct0=1\r\n"
              "Range=5\r\nAct1=1\r\nAct4=1\r\nAct5=1\r\nAct17=0\r\n");
    EXPECT_EQ(GetClearActs(), (std::vector<int>{1, 4, 5, 0, 187}));
}

TEST(ClearEdgeDlgTest, ATargetCodeOutsideAByteIsRefusedAtItsEditAndNothingIsWritten) {
    // The second file already holds 300, so a bad stored value must survive a refused OK just as
    // an absent one does.
    for (const char* ini : {"", "[ClearEdge]\r\nDesColor=300\r\n"}) {
        SCOPED_TRACE(ini);
        zt_test::ScopedProgramFolder program;
        ASSERT_TRUE(program.WriteIni(ini));
        zt::ScriptedMessageBoxes boxes;
        auto* dialog = new Dlg;
        bool stayedOpen = false;
        bool focusOnTarget = false;
        std::string fileMeanwhile;
        const int result = RunModal(dialog, [&] {
            // Changes a second setting as well, so that a partial save would show in the file and
            // in the flag checked at the end.
            korvane_test::Click(dialog, Dlg::IDC_ACT187);
            dialog->SetDlgItemText(Dlg::IDC_DES_COLOR, "300");
            Press(dialog, wxID_OK);
            stayedOpen = dialog->IsModal();
            // Focus may arrive only after further events are handled, so it is polled for.
            focusOnTarget = zt_test::PumpUntil(
                [&] { return wxWindow::FindFocus() == dialog->GetDlgItem(Dlg::IDC_DES_COLOR); });
            // Read while the dialog is still open, which separates what the refused OK did from
            // what Cancel does.
            fileMeanwhile = zt_test::ReadTextFile(program / "zt.ini");
            Press(dialog, wxID_CANCEL);
        });
        dialog->Destroy();
        EXPECT_EQ(result, wxID_CANCEL);
        EXPECT_TRUE(stayedOpen);
        EXPECT_TRUE(focusOnTarget);
        EXPECT_EQ(fileMeanwhile, ini);
        EXPECT_EQ(zt_test::ReadTextFile(program / "zt.ini"), ini);
        ASSERT_EQ(boxes.shown.size(), 1u);
        EXPECT_EQ(boxes.shown[0].text, "请输入一个介于 0 和 255 之间的整数。");
        EXPECT_EQ(boxes.shown[0].caption, "信息");
        // Neither starting file has Act187, so true is the default and the unticked box never
        // reached the settings.
        EXPECT_TRUE(TheSettings().Flag(setting::kClearEdgeAct187));
    }
}

}  // namespace clear_edge_dlg_test
}  // namespace korvane

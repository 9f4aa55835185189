/*
 * Runs the rocking dialog modally, checks its buttons by id and compares the encoded value after
 * OK. Opening the dialog puts the rack choice back to "空", while the other choices stay as they
 * were left. A script therefore has to choose its rack on each run, and repeated runs on one
 * object show what is carried over.
 */
#include "libs/number/rock_dlg.h"

#include <gtest/gtest.h>

#include "platform/win/message_box.h"
#include "tests/libs/number/modal_driver.h"
#include "tests/support/gui_harness.h"

namespace rock_dlg_test {

using number::CRockDlg;
using number_test::Press;
using number_test::RunModal;
using zt::ui::BST_CHECKED;

// The ids do not follow the meaning: "空" excludes the racks, yet its id comes after those of the
// speeds.
constexpr int kNone = 1026;
constexpr int kL1 = 1007;
constexpr int kMedium = 1024;
constexpr int kRightOverOne = 1017;
constexpr int kT = 1023;

TEST(CRockDlgTest, CheckedChoiceIsEncoded) {
    auto* dialog = new CRockDlg(320, 180);
    bool noneOnOpening = false;
    wxPoint placedAt;
    std::string title;
    const int result = RunModal(dialog, [&] {
        zt_test::PumpUntil([&] { return dialog->GetScreenPosition() == wxPoint(320, 180); });
        placedAt = dialog->GetScreenPosition();
        title = dialog->GetTitle().utf8_string();
        // Read before the script checks anything, so it shows the state that opening produced.
        noneOnOpening = dialog->IsDlgButtonChecked(kNone) == BST_CHECKED;
        // This has to turn "空" off as well, since a rack beside "空" does not count towards the
        // value.
        dialog->CheckDlgButton(kL1, BST_CHECKED);
        dialog->CheckDlgButton(kMedium, BST_CHECKED);
        dialog->CheckDlgButton(kRightOverOne, BST_CHECKED);
        Press(dialog, zt::IDOK);
    });
    EXPECT_EQ(result, wxID_OK);
    EXPECT_EQ(placedAt, wxPoint(320, 180));
    EXPECT_EQ(title, "摇床");
    EXPECT_TRUE(noneOnOpening);
    EXPECT_EQ(dialog->GetValue(), 0xE041u);
    dialog->Destroy();
}

// A dialog used twice with the same choice gives the same value: each OK encodes the
// choice afresh instead of adding it to the last one.
TEST(CRockDlgTest, SecondOkGivesTheSameValue) {
    auto* dialog = new CRockDlg;
    bool racksClearedOnOpening[2] = {};
    // Both passes use the same dialog, and the reference stores each pass's opening state in its
    // own element.
    for (bool& cleared : racksClearedOnOpening) {
        RunModal(dialog, [&] {
            cleared = dialog->IsDlgButtonChecked(kNone) == BST_CHECKED &&
                      dialog->IsDlgButtonChecked(kL1) != BST_CHECKED;
            dialog->CheckDlgButton(kL1, BST_CHECKED);
            dialog->CheckDlgButton(kT, BST_CHECKED);
            Press(dialog, zt::IDOK);
        });
        // L1 gives 0xC001 and T 0x800. Adding the second choice to the first would give 0x19002.
        EXPECT_EQ(dialog->GetValue(), 0xC801u);
    }
    EXPECT_TRUE(racksClearedOnOpening[0]);
    EXPECT_TRUE(racksClearedOnOpening[1]);

    // "空" with "T" (still checked from before) encodes only the kind.
    RunModal(dialog, [&] { Press(dialog, zt::IDOK); });
    // Opening put the rack back to "空", so the 0xC001 of L1 is gone and only T's 0x800 is left.
    EXPECT_EQ(dialog->GetValue(), 0x800u);
    dialog->Destroy();
}

TEST(CRockDlgTest, Labels) {
    auto* dialog = new CRockDlg;
    // L3 is 1009 but L4 is 1012, so the ids of the left racks cannot be computed from L1's alone.
    const std::pair<int, const char*> labels[] = {
        {1026, "空"}, {1000, "R1"}, {1006, "R7"}, {1007, "L1"}, {1009, "L3"}, {1012, "L4"}, {1015, "L7"},
        {1020, "*"}, {1021, "+"}, {1022, "-"}, {1023, "T"}, {1024, "中速"}, {1025, "低速"},
        {1016, "右摇超过1/2针"}, {1017, "右摇超过1针"}, {1018, "左摇超过1/2"}, {1019, "左摇超过1针"},
        {zt::IDOK, "确定"}, {zt::IDCANCEL, "取消"},
    };
    for (const auto& [id, label] : labels) EXPECT_EQ(dialog->GetDlgItemText(id), label) << id;
    dialog->Destroy();
}

}  // namespace rock_dlg_test

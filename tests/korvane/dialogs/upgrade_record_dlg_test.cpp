/*
 * Runs the upgrade notes dialog against three states of the program folder's Rcd entry: a readable
 * file, no entry, and a folder in its place. Each test prepares the folder and the message box
 * recorder first, then a shared helper shows the dialog modally, copies its list and destroys it.
 * The tests compare the copied lines and the recorded boxes.
 */
#include "korvane/dialogs/upgrade_record_dlg.h"

#include <filesystem>

#include <gtest/gtest.h>
#include <wx/listbox.h>

#include "platform/win/message_box.h"
#include "tests/libs/number/modal_driver.h"
#include "tests/support/program_folder.h"

namespace upgrade_record_dlg_test {

using korvane::CUpgradeRecordDlg;

std::vector<std::string> ShownLines() {
    auto* dialog = new CUpgradeRecordDlg;
    std::vector<std::string> lines;
    number_test::RunModal(dialog, [&] {
        auto* list = static_cast<wxListBox*>(dialog->GetDlgItem(CUpgradeRecordDlg::IDC_RECORDS));
        for (unsigned i = 0; i < list->GetCount(); ++i) lines.push_back(list->GetString(i).utf8_string());
        number_test::Press(dialog, zt::IDOK);
    });
    EXPECT_EQ(dialog->GetTitle().utf8_string(), "升级记录");
    dialog->Destroy();
    return lines;
}

TEST(CUpgradeRecordDlgTest, ListsTheNotesSorted) {
    zt_test::ScopedProgramFolder program;
    // The note b is stored ahead of a, so the expected order has to come from sorting.
    ASSERT_TRUE(zt_test::WriteBinaryFile(program / "Rcd", {2, 0, 0, 0, 'b', 0, 2, 0, 0, 0, 'a', 0}));
    zt::ScriptedMessageBoxes boxes;
    EXPECT_EQ(ShownLines(), (std::vector<std::string>{"a", "b"}));
    EXPECT_TRUE(boxes.shown.empty());
}

TEST(CUpgradeRecordDlgTest, MissingFileListsNothingAndSaysNothing) {
    zt_test::ScopedProgramFolder program;
    zt::ScriptedMessageBoxes boxes;
    EXPECT_TRUE(ShownLines().empty());
    EXPECT_TRUE(boxes.shown.empty());
}

TEST(CUpgradeRecordDlgTest, AnUnreadableFileIsNamed) {
    zt_test::ScopedProgramFolder program;
    std::filesystem::create_directory(program / "Rcd");  // there, but no file to read
    zt::ScriptedMessageBoxes boxes;
    EXPECT_TRUE(ShownLines().empty());
    // An ASSERT, because the lines below index the first box and must not run on an empty list.
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].text, "无法读取升级记录: " + (program / "Rcd"));
    EXPECT_EQ(boxes.shown[0].caption, "信息");
    EXPECT_EQ(boxes.shown[0].type, zt::MB_OK | zt::MB_ICONWARNING);
}

}  // namespace upgrade_record_dlg_test

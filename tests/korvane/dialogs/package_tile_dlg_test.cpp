/*
 * Runs the package tile dialog modally over a temporary program folder and checks what it lists,
 * shows and stores. The tests go through RunDialog, which takes a snapshot of the controls before
 * the test's change and reads the settings once the modal run is over, so one Outcome holds both
 * the opening state and the result. The fixture puts its files in the folder before a dialog is
 * built; the last test uses a bare folder instead.
 */
#include "korvane/dialogs/package_tile_dlg.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <wx/combobox.h>

#include "platform/win/atomic_file.h"
#include "platform/win/message_box.h"
#include "tests/libs/number/modal_driver.h"
#include "tests/support/program_folder.h"

namespace package_tile_dlg_test {

using korvane::CPackageTileDlg;
using number_test::Press;
using number_test::RunModal;

struct Outcome {
    int result = 0;
    std::vector<std::string> listed;
    // The start values of selected, leftToRight and writeOptions are the opposite of what the
    // first test expects, so a script that did not run cannot pass for a correct opening state.
    int selected = -1;
    std::string spacingShown;
    bool leftToRight = false;
    bool writeOptions = true;
    korvane::PackageTileSettings settings;
};

// Reads the controls as the dialog opens, runs `change`, then presses `button`.
Outcome RunDialog(const std::function<void(CPackageTileDlg&)>& change, int button = zt::IDOK) {
    auto* dialog = new CPackageTileDlg;
    Outcome out;
    out.result = RunModal(dialog, [&] {
        auto* combo = dynamic_cast<wxComboBox*>(dialog->GetDlgItem(CPackageTileDlg::IDC_MODULE));
        for (unsigned i = 0; i < combo->GetCount(); ++i) out.listed.push_back(combo->GetString(i).utf8_string());
        out.selected = combo->GetSelection();
        out.spacingShown = dialog->GetDlgItemText(CPackageTileDlg::IDC_SPACING);
        out.leftToRight = dialog->IsDlgButtonChecked(CPackageTileDlg::IDC_LEFT_TO_RIGHT) != 0;
        out.writeOptions = dialog->IsDlgButtonChecked(CPackageTileDlg::IDC_WRITE_OPTIONS) != 0;
        change(*dialog);
        Press(dialog, button);
    });
    // Read between the end of the modal run and Destroy(), because the settings belong to the
    // dialog.
    out.settings = dialog->GetSettings();
    dialog->Destroy();
    return out;
}

class CPackageTileDlgTest : public ::testing::Test {
protected:
    CPackageTileDlgTest() {
        // Written out of order and with one foreign extension: the expected list is "a", "b",
        // without extensions and without c.txt.
        for (const char* name : {"b.mdl", "a.mdl", "c.txt"})
            zt::WriteFileAtomic(program_ / (std::string("Package/") + name), std::string_view("x"));
    }
    // Members are initialised before the constructor body runs, so the folder exists when the
    // files are written.
    zt_test::ScopedProgramFolder program_{{"Package"}};
};

TEST_F(CPackageTileDlgTest, ListsTheModulesAndPreselectsTheFirst) {
    const Outcome out = RunDialog([](CPackageTileDlg&) {});
    EXPECT_EQ(out.result, wxID_OK);
    EXPECT_EQ(out.listed, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(out.selected, 0);
    EXPECT_EQ(out.spacingShown, "1");
    EXPECT_TRUE(out.leftToRight);
    EXPECT_FALSE(out.writeOptions);
    EXPECT_EQ(out.settings.name, "a");
    EXPECT_EQ(out.settings.gap, 1);
    EXPECT_FALSE(out.settings.mirrored);
    EXPECT_FALSE(out.settings.writeOptions);
}

TEST_F(CPackageTileDlgTest, OkStoresTheChoices) {
    const Outcome out = RunDialog([](CPackageTileDlg& dialog) {
        // Index 1 is "b" in the list checked above.
        dynamic_cast<wxComboBox*>(dialog.GetDlgItem(CPackageTileDlg::IDC_MODULE))->SetSelection(1);
        dialog.CheckRadioButton(CPackageTileDlg::IDC_LEFT_TO_RIGHT, CPackageTileDlg::IDC_RIGHT_TO_LEFT,
                                CPackageTileDlg::IDC_RIGHT_TO_LEFT);
        dialog.CheckDlgButton(CPackageTileDlg::IDC_WRITE_OPTIONS, true);
        dialog.SetDlgItemText(CPackageTileDlg::IDC_SPACING, "");
    });
    EXPECT_EQ(out.settings.name, "b");
    EXPECT_EQ(out.settings.gap, 0);  // an empty spacing stores 0
    EXPECT_TRUE(out.settings.mirrored);
    EXPECT_TRUE(out.settings.writeOptions);
}

TEST_F(CPackageTileDlgTest, CancelStoresNothing) {
    const Outcome out = RunDialog([](CPackageTileDlg& dialog) { dialog.SetDlgItemText(CPackageTileDlg::IDC_SPACING, "7"); },
                            zt::IDCANCEL);
    EXPECT_EQ(out.result, wxID_CANCEL);
    // The list already showed "a" as selected, yet the name stays empty: a preselection counts
    // once OK is pressed. The gap likewise keeps its default 1, not the typed 7.
    EXPECT_TRUE(out.settings.name.empty());
    EXPECT_EQ(out.settings.gap, 1);
}

TEST(CPackageTileDlgEmpty, AMissingLibraryLeavesTheListEmpty) {
    // Made without the "Package" entry that the fixture passes.
    zt_test::ScopedProgramFolder program;
    const Outcome out = RunDialog([](CPackageTileDlg&) {});
    EXPECT_TRUE(out.listed.empty());
    EXPECT_EQ(out.result, wxID_OK);
    EXPECT_TRUE(out.settings.name.empty());
}

}  // namespace package_tile_dlg_test

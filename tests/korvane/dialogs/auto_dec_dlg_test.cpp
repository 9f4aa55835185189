// The narrowing table's dialog: what it shows of the table, what OK stores in the table
// and in Src/zt.dec (22 raw bytes), and a file that cannot be written.

#include "korvane/dialogs/auto_dec_dlg.h"

#include <gtest/gtest.h>

#include <wx/choice.h>
#include <wx/combobox.h>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "korvane/document/dec_table.h"
#include "platform/win/atomic_file.h"
#include "platform/win/message_box.h"
#include "tests/libs/number/modal_driver.h"
#include "tests/support/program_folder.h"
#include "tests/support/read_all.h"

namespace korvane {
namespace auto_dec_dlg_test {

namespace fs = std::filesystem;
using number_test::Press;
using number_test::RunModal;
using Bytes = std::vector<uint8_t>;
using Dlg = CAutoDecDlg;

class AutoDecDlgTest : public ::testing::Test {
protected:
    // The table is the program's one: each test starts from zeros and leaves them.
    AutoDecDlgTest() { GetDecTable() = {}; }
    ~AutoDecDlgTest() override { GetDecTable() = {}; }

    std::string FilePath() const { return program_ / "Src/zt.dec"; }
    // Runs the dialog with `script` and returns how it ended.
    int Run(const std::function<void(Dlg&)>& script) {
        auto* dialog = new Dlg;
        const int result = RunModal(dialog, [&] {
            script(*dialog);
            Press(dialog, wxID_OK);
        });
        dialog->Destroy();
        return result;
    }
    static wxComboBox& Combo(Dlg& dialog, int id) {
        return *dynamic_cast<wxComboBox*>(dialog.GetDlgItem(id));
    }
    static wxChoice& Choice(Dlg& dialog, int id) {
        return *dynamic_cast<wxChoice*>(dialog.GetDlgItem(id));
    }

    zt_test::ScopedProgramFolder program_{"Src"};
    zt::ScriptedMessageBoxes messages_;
};

TEST_F(AutoDecDlgTest, OpensOnTheTableAndOkKeepsWhatHasNoItemAsNoSelection) {
    tagDECTABLE& table = GetDecTable();
    table.kind = {0, 1, 2, kDecNoSelection, 0, 0, 0};
    table.selvedge = {5, 9, 0, 0, 0, 0, 0};
    table.stolen = {3, kDecNoSelection, 0, 0, 0, 0, 0};
    table.widening = 200;
    std::vector<std::string> shown;
    EXPECT_EQ(
        Run([&](Dlg& d) {
            for (int i = 0; i < 4; ++i)
                shown.push_back(Combo(d, Dlg::IDC_KIND_FIRST + i).GetValue().utf8_string());
            EXPECT_EQ(Combo(d, Dlg::IDC_KIND_FIRST + 3).GetSelection(), wxNOT_FOUND);
            shown.push_back(Combo(d, Dlg::IDC_SELVEDGE_FIRST).GetValue().utf8_string());
            shown.push_back(Combo(d, Dlg::IDC_SELVEDGE_FIRST + 1).GetValue().utf8_string());
            EXPECT_EQ(Combo(d, Dlg::IDC_SELVEDGE_FIRST + 1).GetSelection(), wxNOT_FOUND);
            shown.push_back(Choice(d, Dlg::IDC_STOLEN_FIRST).GetStringSelection().utf8_string());
            EXPECT_EQ(Choice(d, Dlg::IDC_STOLEN_FIRST + 1).GetSelection(), wxNOT_FOUND);
            shown.push_back(d.GetDlgItemText(Dlg::IDC_WIDENING));
        }),
        wxID_OK);
    EXPECT_EQ(shown, (std::vector<std::string>{"编织收针", "提花收针", "前后翻", "", "5", "", "3",
                                               "200"}));
    // No selection is stored as 255; the empty selvedge box as 0.
    const Bytes want = {0, 1, 2, 255, 0, 0, 0, 5, 0, 0, 0, 0, 0, 0, 3, 255, 0, 0, 0, 0, 0, 200};
    EXPECT_EQ(zt_test::ReadAll(FilePath()), want);
    EXPECT_EQ(GetDecTable().selvedge[1], 0);
    EXPECT_TRUE(messages_.shown.empty());
}

TEST_F(AutoDecDlgTest, NineTypedAsSelvedgeIsStoredAndReopensWithoutSelectionAndText) {
    EXPECT_EQ(Run([](Dlg& d) {
                  d.SetDlgItemText(Dlg::IDC_SELVEDGE_FIRST + 2, "9");
                  Combo(d, Dlg::IDC_KIND_FIRST + 1).SetSelection(1);
                  Choice(d, Dlg::IDC_STOLEN_FIRST + 6).SetSelection(3);
              }),
              wxID_OK);
    const Bytes want = {0, 1, 0, 0, 0, 0, 0, 0, 0, 9, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 3, 0};
    EXPECT_EQ(zt_test::ReadAll(FilePath()), want);
    EXPECT_EQ(GetDecTable().selvedge[2], 9);

    // The next start reads the file.
    GetDecTable() = {};
    ASSERT_TRUE(LoadDecFile());
    int selection = 0;
    std::string text = "?";
    std::string kind;
    Run([&](Dlg& d) {
        selection = Combo(d, Dlg::IDC_SELVEDGE_FIRST + 2).GetSelection();
        text = Combo(d, Dlg::IDC_SELVEDGE_FIRST + 2).GetValue().utf8_string();
        kind = Combo(d, Dlg::IDC_KIND_FIRST + 1).GetValue().utf8_string();
    });
    EXPECT_EQ(selection, wxNOT_FOUND);
    EXPECT_EQ(text, "");
    EXPECT_EQ(kind, "提花收针");
}

TEST_F(AutoDecDlgTest, TypedCountsRoundTripAsRawBytes) {
    // 10, 13 and 26 are line and end-of-file characters to a text stream. A count is
    // its leading digits; one above a byte stays the largest byte.
    const char* typed[kDecWidths] = {"10", "13", "26", "", "12abc", " 4", "300"};
    Run([&](Dlg& d) {
        for (int i = 0; i < kDecWidths; ++i)
            d.SetDlgItemText(Dlg::IDC_SELVEDGE_FIRST + i, typed[i]);
        d.SetDlgItemText(Dlg::IDC_WIDENING, "26");
    });
    const Bytes want = {0, 0, 0, 0, 0, 0, 0, 10, 13, 26, 0, 12, 4, 255, 0, 0, 0, 0, 0, 0, 0, 26};
    EXPECT_EQ(zt_test::ReadAll(FilePath()), want);
    const tagDECTABLE stored = GetDecTable();
    tagDECTABLE back;
    ASSERT_TRUE(LoadDecFile(back));
    EXPECT_EQ(back, stored);
    EXPECT_EQ(back.widening, 26);

    std::string widening;
    Run([&](Dlg& d) { widening = d.GetDlgItemText(Dlg::IDC_WIDENING); });
    EXPECT_EQ(widening, "26");
}

TEST_F(AutoDecDlgTest, CancelChangesNeitherTableNorFile) {
    GetDecTable().widening = 3;
    auto* dialog = new Dlg;
    EXPECT_EQ(RunModal(dialog,
                       [&] {
                           dialog->SetDlgItemText(Dlg::IDC_WIDENING, "7");
                           Combo(*dialog, Dlg::IDC_KIND_FIRST).SetSelection(2);
                           Press(dialog, wxID_CANCEL);
                       }),
              wxID_CANCEL);
    dialog->Destroy();
    tagDECTABLE want;
    want.widening = 3;
    EXPECT_EQ(GetDecTable(), want);
    EXPECT_FALSE(fs::exists(FilePath()));
}

TEST_F(AutoDecDlgTest, AFailedSaveIsToldAndLosesNothing) {
    // The file's place is taken by a folder: the write cannot replace it.
    fs::create_directories(FilePath());
    ASSERT_TRUE(zt_test::WriteBinaryFile(FilePath() + "/keep", Bytes{1, 2, 3}));
    EXPECT_EQ(Run([](Dlg& d) { d.SetDlgItemText(Dlg::IDC_WIDENING, "6"); }), wxID_OK);
    ASSERT_EQ(messages_.shown.size(), 1u);
    EXPECT_EQ(messages_.shown[0].text, DecFilePath() + "\n保存文件失败");
    EXPECT_EQ(messages_.shown[0].caption, "信息");
    EXPECT_EQ(messages_.shown[0].type, zt::MB_OK | zt::MB_ICONERROR);
    // The table holds the values for the signs to use; the folder is as it was.
    EXPECT_EQ(GetDecTable().widening, 6);
    EXPECT_TRUE(fs::is_directory(FilePath()));
    EXPECT_EQ(zt_test::ReadAll(FilePath() + "/keep"), (Bytes{1, 2, 3}));
    EXPECT_EQ(std::distance(fs::directory_iterator(program_ / "Src"), fs::directory_iterator{}), 1);
}

}  // namespace auto_dec_dlg_test
}  // namespace korvane

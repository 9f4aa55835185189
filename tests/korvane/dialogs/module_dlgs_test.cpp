/*
 * Drives the import and export module dialogs through real modal runs, with module files written
 * into a scoped program folder. Each run takes a script that works the controls while the dialog
 * is modal; the outcome is then read from the dialog, the scripted message boxes and the files on
 * disk. The dialogs are created with new and released with Destroy, so their placement or path has
 * to be fetched before that call. Message boxes are recorded by the fixture, and answers to
 * questions must be queued before the press that raises them.
 */
#include <gtest/gtest.h>
#include <wx/choice.h>
#include <wx/listbox.h>
#include <wx/scrolbar.h>

#include "korvane/controls/stitch_preview.h"
#include "korvane/dialogs/export_module_dlg.h"
#include "korvane/dialogs/import_module_dlg.h"
#include "korvane/document/module_file.h"
#include "platform/win/message_box.h"
#include "platform/win/profile.h"
#include "tests/libs/number/modal_driver.h"
#include "tests/support/gui_harness.h"
#include "tests/support/program_folder.h"

namespace module_dlgs_test {

using korvane::CExportModuleDlg;
using korvane::CImportModuleDlg;
using number_test::Press;
using number_test::RunModal;

// A module of width × height codes with its strip rows.
void WriteModule(const std::string& path, int width, int height) {
    korvane::ModuleFile module;
    module.pattern = {static_cast<uint16_t>(width), static_cast<uint16_t>(height),
                      std::vector<uint8_t>(static_cast<size_t>(width) * height, 1)};
    // The strip is 130 codes wide with one row for each pattern row, so a 40 × 30 module holds
    // 1200 pattern bytes and 3900 strip bytes.
    module.options = {130, static_cast<uint16_t>(height), std::vector<uint8_t>(130u * height, 0)};
    // A failed ASSERT returns from this helper but not from the test that called it.
    ASSERT_TRUE(korvane::WriteModuleFile(path, module));
}

// The cast gives null when the control has another class, so T must match what the dialog creates.
template <typename T>
T* Item(wxWindow* dialog, int id) {
    return dynamic_cast<T*>(zt::ui::FindDlgItem(dialog, id));
}

// A choice of the list or the combo as the control reports it.
void Choose(wxWindow* dialog, int id, int index) {
    wxWindow* item = zt::ui::FindDlgItem(dialog, id);
    wxEventType type = wxEVT_NULL;
    // SetSelection sends no event in wxWidgets, so the matching event is built below; without it
    // the dialog would not learn of the choice.
    if (auto* list = dynamic_cast<wxListBox*>(item)) {
        list->SetSelection(index);
        type = wxEVT_LISTBOX;
    } else if (auto* choice = dynamic_cast<wxChoice*>(item)) {
        choice->SetSelection(index);
        type = wxEVT_CHOICE;
    }
    wxCommandEvent event(type, id);
    event.SetEventObject(item);
    event.SetInt(index);
    item->ProcessWindowEvent(event);
}

// A bar as the designer reads it: shown, its range 1..max and its position.
struct Bar {
    bool shown;
    int max;
    int position;
};
Bar ReadBar(wxWindow* dialog, int id) {
    auto* bar = Item<wxScrollBar>(dialog, id);
    // wxScrollBar counts thumb positions from 0 and the tests count from 1: a thumb at 4 reads as
    // position 5.
    return {bar->IsShown(), bar->GetRange(), bar->GetThumbPosition() + 1};
}

class ImportModuleDlg : public ::testing::Test {
protected:
    ImportModuleDlg() : program_{"Rib/Custom", "Module/Other"} {}
    // Runs the dialog with `script`; the script ends it or it is cancelled.
    int Run(const std::function<void(CImportModuleDlg*)>& script) {
        auto* dialog = new CImportModuleDlg;
        const int result = RunModal(dialog, [&] {
            script(dialog);
            // A script that pressed OK has already ended the loop, hence the test. A failed ASSERT
            // leaves just the script, so this cancel still closes the dialog and the run cannot
            // hang.
            if (dialog->IsModal()) Press(dialog, zt::IDCANCEL);
        });
        // Copied before Destroy, so the tests can check the placement once the dialog is gone.
        placement_ = dialog->GetPlacement();
        dialog->Destroy();
        return result;
    }

    zt_test::ScopedProgramFolder program_;
    zt::ScriptedMessageBoxes boxes_;
    korvane::ModulePlacement placement_;
};

TEST_F(ImportModuleDlg, ChosenModuleSetsTheSizesAndTheScrollBars) {
    WriteModule(program_ / "Rib/Custom/big.mdl", 40, 30);
    WriteModule(program_ / "Rib/Custom/small.mdl", 20, 10);
    Run([&](CImportModuleDlg* dialog) {
        auto* list = Item<wxListBox>(dialog, CImportModuleDlg::IDC_MODULE_LIST);
        ASSERT_EQ(list->GetCount(), 2u);
        EXPECT_EQ(list->GetSelection(), wxNOT_FOUND);
        EXPECT_FALSE(ReadBar(dialog, CImportModuleDlg::IDC_HSCROLL).shown);

        Choose(dialog, CImportModuleDlg::IDC_MODULE_LIST, 0);
        const Bar h = ReadBar(dialog, CImportModuleDlg::IDC_HSCROLL);
        const Bar v = ReadBar(dialog, CImportModuleDlg::IDC_VSCROLL);
        EXPECT_TRUE(h.shown);
        // Positions 1 to 11 stand for first columns 0 to 10, which fits 30 of the 40 columns being
        // in view. The vertical range of 6 likewise fits 25 of 30 rows.
        EXPECT_EQ(h.max, 11);
        EXPECT_EQ(h.position, 1);
        EXPECT_TRUE(v.shown);
        EXPECT_EQ(v.max, 6);
        // The vertical bar runs against the row count: first row 0 is the bottom, at position 6,
        // and first row 1 gives position 5.
        EXPECT_EQ(v.position, 6);
        EXPECT_EQ(dialog->GetDlgItemText(CImportModuleDlg::IDC_WIDTH), "40");
        EXPECT_EQ(dialog->GetDlgItemText(CImportModuleDlg::IDC_HEIGHT), "30");

        // A page right moves four columns; a line up scrolls one row up from the bottom.
        auto* preview = Item<korvane::CStitchPreview>(dialog, CImportModuleDlg::IDC_PREVIEW);
        // The event carries no position, so the dialog has to work out the move from the event
        // type.
        wxScrollEvent page(wxEVT_SCROLL_PAGEDOWN, CImportModuleDlg::IDC_HSCROLL);
        Item<wxScrollBar>(dialog, CImportModuleDlg::IDC_HSCROLL)->ProcessWindowEvent(page);
        EXPECT_EQ(preview->GetFirstColumn(), 4);
        EXPECT_EQ(ReadBar(dialog, CImportModuleDlg::IDC_HSCROLL).position, 5);
        wxScrollEvent up(wxEVT_SCROLL_LINEUP, CImportModuleDlg::IDC_VSCROLL);
        Item<wxScrollBar>(dialog, CImportModuleDlg::IDC_VSCROLL)->ProcessWindowEvent(up);
        EXPECT_EQ(preview->GetFirstRow(), 1);
        EXPECT_EQ(ReadBar(dialog, CImportModuleDlg::IDC_VSCROLL).position, 5);

        Choose(dialog, CImportModuleDlg::IDC_MODULE_LIST, 1);
        EXPECT_EQ(dialog->GetDlgItemText(CImportModuleDlg::IDC_WIDTH), "20");
        EXPECT_EQ(dialog->GetDlgItemText(CImportModuleDlg::IDC_HEIGHT), "10");
        // 20 × 10 fits the preview whole, so both bars left from the larger module must be hidden
        // again.
        EXPECT_FALSE(ReadBar(dialog, CImportModuleDlg::IDC_HSCROLL).shown);
        EXPECT_FALSE(ReadBar(dialog, CImportModuleDlg::IDC_VSCROLL).shown);
    });
    EXPECT_TRUE(boxes_.shown.empty());
}

TEST_F(ImportModuleDlg, OkWithoutASelectionAsksForOne) {
    WriteModule(program_ / "Rib/Custom/a.mdl", 2, 2);
    bool stayed = false;
    // The refused OK leaves the dialog open and Run then cancels it, which is why the result is
    // wxID_CANCEL.
    EXPECT_EQ(Run([&](CImportModuleDlg* dialog) {
                  Press(dialog, zt::IDOK);
                  stayed = dialog->IsModal();
              }),
              wxID_CANCEL);
    EXPECT_TRUE(stayed);
    ASSERT_EQ(boxes_.shown.size(), 1u);
    EXPECT_EQ(boxes_.shown[0].text, "请选择一个模块");
    EXPECT_EQ(boxes_.shown[0].caption, "信息");
}

TEST_F(ImportModuleDlg, DeleteKeyRemovesTheSelectedModuleOnlyFromTheList) {
    for (const char* name : {"a", "b", "c"}) WriteModule(program_ / ("Rib/Custom/" + std::string(name) + ".mdl"), 2, 2);
    Run([&](CImportModuleDlg* dialog) {
        auto* list = Item<wxListBox>(dialog, CImportModuleDlg::IDC_MODULE_LIST);
        // In the width edit the key only edits the text.
        Choose(dialog, CImportModuleDlg::IDC_MODULE_LIST, 0);
        // Module a is selected here, so a Delete that reached the list would lower the count to 2.
        zt_test::SendKey(zt::ui::FindDlgItem(dialog, CImportModuleDlg::IDC_WIDTH), WXK_DELETE);
        EXPECT_EQ(list->GetCount(), 3u);

        zt_test::SendKey(list, WXK_DELETE);  // a: the same position, now b
        ASSERT_EQ(list->GetCount(), 2u);
        EXPECT_EQ(list->GetSelection(), 0);
        EXPECT_EQ(list->GetString(0), "b");
        // The list is now b, c, so index 1 is c. Once it is removed no entry moves into its place,
        // and the selection is cleared.
        Choose(dialog, CImportModuleDlg::IDC_MODULE_LIST, 1);
        zt_test::SendKey(list, WXK_DELETE);  // c, the last entry: none selected
        ASSERT_EQ(list->GetCount(), 1u);
        EXPECT_EQ(list->GetSelection(), wxNOT_FOUND);
    });
    // The key deletes the module's file as well as its list entry: a and c are gone from the
    // folder, and b, which was not deleted, stays.
    EXPECT_FALSE(std::filesystem::exists(program_ / "Rib/Custom/a.mdl"));
    EXPECT_TRUE(std::filesystem::exists(program_ / "Rib/Custom/b.mdl"));
    EXPECT_FALSE(std::filesystem::exists(program_ / "Rib/Custom/c.mdl"));
}

TEST_F(ImportModuleDlg, ExecuteHandsOnTheModuleAndKeepsWriteOpt) {
    WriteModule(program_ / "Module/Other/m.mdl", 4, 3);
    EXPECT_EQ(Run([&](CImportModuleDlg* dialog) {
                  EXPECT_FALSE(dialog->IsDlgButtonChecked(CImportModuleDlg::IDC_WRITE_OPT));
                  Choose(dialog, CImportModuleDlg::IDC_CATEGORY, 12);
                  // Changing the category selects the first module of the new list, unlike opening
                  // the dialog, which selects none.
                  EXPECT_EQ(Item<wxListBox>(dialog, CImportModuleDlg::IDC_MODULE_LIST)->GetSelection(), 0);
                  // A width of 0 is refused with a warning and the last width kept.
                  dialog->SetDlgItemText(CImportModuleDlg::IDC_WIDTH, "0");
                  dialog->SetDlgItemText(CImportModuleDlg::IDC_HEIGHT, "9");
                  dialog->CheckDlgButton(CImportModuleDlg::IDC_WRITE_OPT, 1);
                  Press(dialog, zt::IDOK);
              }),
              wxID_OK);
    EXPECT_EQ(placement_.path, program_ / "Module/Other/m.mdl");
    // The module's own width, since the typed 0 was refused. The height of 9 is taken as typed,
    // without scaling the width to match.
    EXPECT_EQ(placement_.width, 4);
    EXPECT_EQ(placement_.height, 9);
    ASSERT_EQ(boxes_.shown.size(), 1u);
    EXPECT_EQ(boxes_.shown[0].text, "宽度必须大于0");
    // The check box state is stored in zt.ini.
    EXPECT_EQ(zt::GetPrivateProfileString("Module", "WriteOpt", "", program_ / "zt.ini"), "1");
}

class ExportModuleDlg : public ::testing::Test {
protected:
    ExportModuleDlg() : program_{"Rib/Custom"} {}
    zt_test::ScopedProgramFolder program_;
    zt::ScriptedMessageBoxes boxes_;
};

TEST_F(ExportModuleDlg, NamesThatAreNoPlainFileNamesAreRefused) {
    auto* dialog = new CExportModuleDlg;
    std::vector<bool> stayed;
    RunModal(dialog, [&] {
        // An empty name and ".." name no file, while the two with a slash would lead outside the
        // library folder or into a subfolder.
        for (const char* name : {"", "..", "../x", "a/b"}) {
            dialog->SetDlgItemText(CExportModuleDlg::IDC_NAME, name);
            Press(dialog, zt::IDOK);
            stayed.push_back(dialog->IsModal());
        }
        Press(dialog, zt::IDCANCEL);
    });
    EXPECT_EQ(stayed, std::vector<bool>(4, true));
    ASSERT_EQ(boxes_.shown.size(), 4u);
    EXPECT_EQ(boxes_.shown[3].text, "输入模块名称");
    EXPECT_EQ(boxes_.shown[3].caption, "信息");
    // The mask keeps the icon bits of the type, so the button bits do not affect the comparison.
    EXPECT_EQ(boxes_.shown[3].type & 0xF0, zt::MB_ICONERROR);
    EXPECT_EQ(dialog->GetPath(), "");
    dialog->Destroy();
}

TEST_F(ExportModuleDlg, AnExistingNameAsksAndNoKeepsTheTypedName) {
    WriteModule(program_ / "Rib/Custom/rib.mdl", 1, 1);
    auto* dialog = new CExportModuleDlg;
    // Answers are used in the order queued: No for the first OK, Yes for the second.
    boxes_.Answer(zt::IDNO);
    boxes_.Answer(zt::IDYES);
    bool stayed = false;
    std::string typed;
    EXPECT_EQ(RunModal(dialog, [&] {
                  dialog->SetDlgItemText(CExportModuleDlg::IDC_NAME, "rib");
                  Press(dialog, zt::IDOK);
                  stayed = dialog->IsModal();
                  typed = dialog->GetDlgItemText(CExportModuleDlg::IDC_NAME);
                  // Pressed again just when the No kept the dialog open, with the name still in
                  // the box.
                  if (stayed) Press(dialog, zt::IDOK);
              }),
              wxID_OK);
    EXPECT_TRUE(stayed);
    EXPECT_EQ(typed, "rib");
    ASSERT_EQ(boxes_.shown.size(), 2u);
    // The question names the file with its extension, although "rib" was typed without one.
    EXPECT_EQ(boxes_.shown[0].text, "rib.mdl已经存在,是否覆盖?");
    EXPECT_EQ(dialog->GetPath(), program_ / "Rib/Custom/rib.mdl");
    dialog->Destroy();
}

TEST_F(ExportModuleDlg, ANewNameInTheChosenLibrary) {
    auto* dialog = new CExportModuleDlg;
    EXPECT_EQ(RunModal(dialog, [&] {
                  dialog->SetDlgItemText(CExportModuleDlg::IDC_NAME, "new");
                  // No event is sent here, unlike in Choose, so the dialog must read the library
                  // from the control itself when OK is pressed.
                  Item<wxChoice>(dialog, CExportModuleDlg::IDC_CATEGORY)->SetSelection(11);
                  Press(dialog, zt::IDOK);
              }),
              wxID_OK);
    EXPECT_EQ(dialog->GetPath(), program_ / "Package/new.mdl");
    EXPECT_TRUE(boxes_.shown.empty());
    dialog->Destroy();
}

}  // namespace module_dlgs_test

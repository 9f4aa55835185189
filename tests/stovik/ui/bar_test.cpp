// The dialog bar in its pane: the choice of the locate and statistics dialogs, and the
// model and efficiency labels.

#include <gtest/gtest.h>

#include <wx/combobox.h>
#include <string>
#include <utility>

#include "platform/ui/mfc/zt_dialog_items.h"
#include "platform/ui/mfc/zt_main_frame.h"
#include "stovik/ui/dialog_calculate.h"
#include "stovik/ui/dialog_location.h"
#include "stovik/ui/dropdown_list.h"
#include "tests/libs/number/modal_driver.h"
#include "tests/stovik/core/control_line_bytes.h"
#include "tests/stovik/ui/stovik_windows.h"
#include "tests/support/gui_harness.h"

namespace bar_test {

using stovik::CDropdownList;

std::string Text(wxWindow* dialog, int id) { return zt::ui::GetDlgItemText(dialog, id); }

// The titles of a list's two columns, "first|second".
std::string Headers(const wxListCtrl& list) {
    wxListItem first, second;
    first.SetMask(wxLIST_MASK_TEXT);
    second.SetMask(wxLIST_MASK_TEXT);
    list.GetColumn(0, first);
    list.GetColumn(1, second);
    return first.GetText().utf8_string() + "|" + second.GetText().utf8_string();
}

// The user picks entry `index` of the bar's combo.
void Choose(CDropdownList* bar, int index) {
    wxComboBox* combo = bar->Choice();
    combo->SetSelection(index);
    wxCommandEvent event(wxEVT_COMBOBOX, combo->GetId());
    event.SetEventObject(combo);
    event.SetInt(index);
    combo->ProcessWindowEvent(event);
}

TEST(StovikBar, MadeOnceAndFitsItsPane) {
    stovik_test::StovikWindows windows;
    CDropdownList* bar = windows.Count0()->GetBar();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(stovik::FindDropdownBar(), bar);
    EXPECT_TRUE(bar->IsShown());
    EXPECT_EQ(bar->GetSize(), windows.Count0()->GetClientSize());
    // A second initial update (a new document) keeps the bar.
    windows.Count0()->OnInitialUpdate();
    EXPECT_EQ(windows.Count0()->GetBar(), bar);

    // The middle column narrows: the last one takes the room, the bar with it.
    const int before = windows.Count0()->GetClientSize().x;
    windows.Splitter()->SetColumnWidth(1, 500);
    windows.Splitter()->RecalcLayout();
    ASSERT_TRUE(zt_test::PumpUntil([&] { return windows.Count0()->GetClientSize().x > before; }));
    EXPECT_TRUE(
        zt_test::PumpUntil([&] { return bar->GetSize() == windows.Count0()->GetClientSize(); }));
}

TEST(StovikBar, StartsOnTheFirstChoiceWhichNeitherTheWheelNorAnArrowKeyTurns) {
    stovik_test::StovikWindows windows;
    CDropdownList* bar = windows.Count0()->GetBar();
    wxComboBox* combo = bar->Choice();
    ASSERT_EQ(combo->GetCount(), 3u);
    EXPECT_EQ(combo->GetString(0).utf8_string(), "请选择");
    EXPECT_EQ(combo->GetString(1).utf8_string(), "定位");
    EXPECT_EQ(combo->GetString(2).utf8_string(), "统计");
    EXPECT_EQ(combo->GetSelection(), 0);
    EXPECT_EQ(Text(bar, CDropdownList::IDC_MODEL), "机型：ZT-611");
    EXPECT_EQ(Text(bar, CDropdownList::IDC_EFFICIENCY), "效率：0.9999");

    for (wxWindow* target : {static_cast<wxWindow*>(combo), static_cast<wxWindow*>(bar)}) {
        for (int rotation : {-120, 120}) {
            wxMouseEvent wheel(wxEVT_MOUSEWHEEL);
            wheel.SetEventObject(target);
            wheel.m_wheelRotation = rotation;
            wheel.m_wheelDelta = 120;
            // Handled, so that the toolkit's own combo does not turn either.
            EXPECT_TRUE(target->ProcessWindowEvent(wheel));
        }
    }
    // Nor do the keys that move a closed list's choice: a choice opens its dialog, and
    // an arrow key must not open one by accident.
    for (const int key : {WXK_UP, WXK_DOWN, WXK_PAGEUP, WXK_PAGEDOWN, WXK_HOME, WXK_END}) {
        wxKeyEvent down(wxEVT_KEY_DOWN);
        down.SetEventObject(combo);
        down.m_keyCode = key;
        EXPECT_TRUE(combo->ProcessWindowEvent(down)) << key;
    }
    zt_test::PumpFor(50);
    EXPECT_EQ(combo->GetSelection(), 0);
    EXPECT_EQ(bar->LocateDialog(), nullptr);
    EXPECT_EQ(bar->StatisticsDialog(), nullptr);

    // "请选择" opens nothing.
    Choose(bar, CDropdownList::kChooseNothing);
    EXPECT_EQ(bar->LocateDialog(), nullptr);
    EXPECT_EQ(bar->StatisticsDialog(), nullptr);
}

TEST(StovikBar, LabelsNameTheModelAndTheEfficiency) {
    stovik_test::StovikWindows windows;
    CDropdownList* bar = windows.Count0()->GetBar();
    // Without lines (an empty program) both keep what they show.
    bar->ShowLabels(0x02000000, 100, 0);
    EXPECT_EQ(Text(bar, CDropdownList::IDC_MODEL), "机型：ZT-611");
    EXPECT_EQ(Text(bar, CDropdownList::IDC_EFFICIENCY), "效率：0.9999");

    bar->ShowLabels(0x21000000, 100, 200);  // controller type 2, whatever the kind
    EXPECT_EQ(Text(bar, CDropdownList::IDC_MODEL), "机型：T2.06");
    EXPECT_EQ(Text(bar, CDropdownList::IDC_EFFICIENCY), "编织效率：0.5000");
    bar->ShowLabels(0x07000000, 2, 3);  // controller type 0, machine kind 7
    EXPECT_EQ(Text(bar, CDropdownList::IDC_MODEL), "机型：ZT-XXX");
    EXPECT_EQ(Text(bar, CDropdownList::IDC_EFFICIENCY), "编织效率：0.6667");
}

TEST(StovikBar, EachStatisticsChoiceShowsTheOneDialogRefilled) {
    stovik_test::StovikWindows windows;
    CDropdownList* bar = windows.Count0()->GetBar();
    Choose(bar, CDropdownList::kChooseStatistics);
    stovik::CDialogCalculate* dialog = bar->StatisticsDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->IsShown());
    EXPECT_EQ(bar->Choice()->GetSelection(), CDropdownList::kChooseStatistics);
    zt::ui::ZtListCtrl* carriers = dialog->CarrierList();
    zt::ui::ZtListCtrl* empty = dialog->EmptyRowList();
    ASSERT_EQ(carriers->GetColumnCount(), 2);
    ASSERT_EQ(empty->GetColumnCount(), 2);
    EXPECT_EQ(Headers(*carriers), "纱嘴|纱嘴起始位置");
    EXPECT_EQ(Headers(*empty), "序号|空行号");
    EXPECT_EQ(carriers->GetColumnWidth(0), 50);
    EXPECT_EQ(empty->GetColumnWidth(1), 100);

    // One empty line left from an earlier program; 确定 hides the dialog.
    const std::vector<tagCNTLINE> lines =
        stovik_test::ToLines(std::vector<stovik_test::LineBytes>(1));
    dialog->FillEmptyRows(lines);
    dialog->FillTotals(lines, 1, 5);
    ASSERT_EQ(empty->GetItemCount(), 1);
    number_test::Press(dialog, wxID_OK);
    EXPECT_FALSE(dialog->IsShown());

    // Chosen again: the same dialog, its columns once, filled from the panel's program
    // (none here), so every figure reads 0.
    Choose(bar, CDropdownList::kChooseStatistics);
    EXPECT_EQ(bar->StatisticsDialog(), dialog);
    EXPECT_TRUE(dialog->IsShown());
    EXPECT_EQ(carriers->GetColumnCount(), 2);
    EXPECT_EQ(empty->GetItemCount(), 0);
    for (int id = stovik::CDialogCalculate::IDC_LINES;
         id <= stovik::CDialogCalculate::IDC_RACK_RIGHT; ++id)
        EXPECT_EQ(Text(dialog, id), "0") << id;
}

TEST(StovikBar, EachLocateChoiceShowsTheOneDialogAsItWasLeft) {
    stovik_test::StovikWindows windows;
    CDropdownList* bar = windows.Count0()->GetBar();
    Choose(bar, CDropdownList::kChooseLocate);
    stovik::CDialogLocation* dialog = bar->LocateDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->IsShown());
    EXPECT_EQ(bar->StatisticsDialog(), nullptr);
    number_test::Press(dialog, stovik::CDialogLocation::kDigitIds[4]);
    number_test::Press(dialog, stovik::CDialogLocation::kDigitIds[5]);
    number_test::Press(dialog, stovik::CDialogLocation::IDC_CANCEL);
    EXPECT_FALSE(dialog->IsShown());

    Choose(bar, CDropdownList::kChooseLocate);
    EXPECT_EQ(bar->LocateDialog(), dialog);
    EXPECT_TRUE(dialog->IsShown());
    EXPECT_EQ(dialog->FieldText(), "45");
}

// The frame's active view is where the keyboard goes back to.
TEST(StovikBar, ConfirmingADialogMakesTheBarsPaneTheActiveView) {
    auto* frame = new zt::ui::ZtMainFrame(nullptr, wxID_ANY, "Stovik");
    auto* splitter =
        new zt::ui::ZtSplitterGrid(frame, wxID_ANY, 2, 3, wxPoint(0, 0), wxSize(600, 400));
    auto* pane = new stovik::CCount0(splitter, nullptr);
    auto* other = new zt::ui::ZtView(splitter, wxID_ANY, nullptr);
    splitter->SetPane(0, 2, pane);
    splitter->SetPane(1, 1, other);
    stovik::SetMainSplitter(splitter);
    pane->OnInitialUpdate();
    CDropdownList* bar = pane->GetBar();
    const std::pair<wxDialog*, int> dialogs[] = {
        {bar->ShowStatistics(), wxID_CANCEL},
        {bar->ShowLocate(), stovik::CDialogLocation::IDC_CANCEL}};
    for (const auto& [dialog, cancel] : dialogs) {
        frame->SetActiveView(other);
        dialog->Show();
        number_test::Press(dialog, cancel);
        EXPECT_FALSE(dialog->IsShown());
        EXPECT_EQ(frame->GetActiveView(), other);
        dialog->Show();
        number_test::Press(dialog, wxID_OK);
        EXPECT_FALSE(dialog->IsShown());
        EXPECT_EQ(frame->GetActiveView(), pane);
    }
    stovik::SetMainSplitter(nullptr);
    frame->Destroy();
    zt_test::PumpUntil([] { return wxTopLevelWindows.IsEmpty(); }, 2000);
}

}  // namespace bar_test

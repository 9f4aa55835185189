// The statistics dialog filled from a program's control lines.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/mfc/zt_dialog_items.h"
#include "stovik/ui/dialog_calculate.h"
#include "tests/stovik/core/control_line_bytes.h"
#include "tests/support/gui_harness.h"

namespace statistics_dialog_test {

using stovik::CDialogCalculate;
using stovik_test::LineBytes;

// 200 lines; 7, 50 and 200 name no needle row. Line 1 (from the left) brings carriers
// 1 and 8 on system 1, line 2 (from the right) carrier 10 on system 2 in the
// sixteen-carrier form. Line 3 racks 3 needles to the left, line 4 2 to the right.
std::vector<tagCNTLINE> Program() {
    std::vector<LineBytes> bytes(200, LineBytes{});
    for (int line = 1; line <= 200; ++line) {
        if (line == 7 || line == 50 || line == 200) continue;
        zt::PutU16LE(bytes[static_cast<size_t>(line - 1)].data() + 10 * (line % 8),
                     static_cast<uint16_t>(line));
    }
    bytes[0][80] = 0x80;
    bytes[0][81] = 0x81;
    bytes[1][98] = 0xAA;
    bytes[1][83] = 0x40;
    bytes[2][100] = 0xC0;
    bytes[2][101] = 3;
    bytes[3][100] = 0x80;
    bytes[3][101] = 2;
    return stovik_test::ToLines(bytes);
}

std::vector<std::string> Rows(const zt::ui::ZtListCtrl& list) {
    std::vector<std::string> rows;
    for (long row = 0; row < list.GetItemCount(); ++row)
        rows.push_back(list.GetItemText(row, 0) + " " + list.GetItemText(row, 1));
    return rows;
}

TEST(StovikStatisticsDialog, ListsAndTotalsOfTheProgram) {
    auto* dialog = new CDialogCalculate(nullptr);
    const std::vector<tagCNTLINE> lines = Program();
    // The bar gives the lists their two columns.
    for (zt::ui::ZtListCtrl* list : {dialog->EmptyRowList(), dialog->CarrierList()}) {
        list->AppendColumn("0");
        list->AppendColumn("1");
    }
    // What an earlier program left goes.
    dialog->EmptyRowList()->InsertItem(0, "9");
    dialog->CarrierList()->InsertItem(0, "9");

    dialog->FillEmptyRows(lines);
    dialog->FillCarriers(lines, 1);
    dialog->FillTotals(lines, 1, 100);
    EXPECT_EQ(Rows(*dialog->EmptyRowList()), (std::vector<std::string>{"1 7", "2 50", "3 200"}));
    // Carrier 10 is shown as 12.
    EXPECT_EQ(Rows(*dialog->CarrierList()), (std::vector<std::string>{"8 左边", "12 右边"}));
    const std::pair<int, std::string> totals[] = {
        {CDialogCalculate::IDC_LINES, "200"},       {CDialogCalculate::IDC_EMPTY, "3"},
        {CDialogCalculate::IDC_SHARE, "1.50"},      {CDialogCalculate::IDC_CARRIERS, "2"},
        {CDialogCalculate::IDC_EFFICIENCY, "0.50"}, {CDialogCalculate::IDC_RACK_LEFT, "3"},
        {CDialogCalculate::IDC_RACK_RIGHT, "2"},
    };
    for (const auto& [id, text] : totals) {
        EXPECT_EQ(zt::ui::GetDlgItemText(dialog, id), text) << id;
        wxWindow* field = zt::ui::FindDlgItem(dialog, id);
        ASSERT_NE(field, nullptr);
        EXPECT_FALSE(field->IsEnabled()) << id;
    }
    dialog->Destroy();
    zt_test::PumpFor(10);
}

}  // namespace statistics_dialog_test

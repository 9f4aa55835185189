// The dynamic density dialog lists the control rows with a density section and, for a
// clicked one, the needle ranges of each cam system.

#include "stovik/ui/dialog_density.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "platform/ui/mfc/zt_list_ctrl.h"
#include "platform/win/message_box.h"
#include "stovik/core/stovik_doc.h"
#include "tests/libs/number/modal_driver.h"
#include "tests/stovik/core/control_line_bytes.h"
#include "tests/support/gui_harness.h"

namespace density_dialog_test {

using stovik::CDialogDensity;
using Rows = std::vector<std::vector<std::string>>;

// Ten needles × two rows: row 1 holds needles 3-8, row 2 needles 2-9. Line 1 names row
// 1 in half-block 0, nothing in 2 and row 2 in 4. Its section: slots 0, 1 (hidden by
// 0), 2 and 4; a second section belongs to line 0, which names no row.
stovik::CStovikDoc SmallDocument() {
    stovik::CStovikDoc doc;
    doc.m_nWidth = 10;
    doc.m_nHeight = 2;
    doc.m_pRows.assign(20, 0);
    for (int n = 3; n <= 8; ++n) doc.m_pRows[static_cast<size_t>(n - 1)] = 1;
    for (int n = 2; n <= 9; ++n) doc.m_pRows[static_cast<size_t>(10 + n - 1)] = 2;
    stovik_test::LineBytes line{};
    zt::PutU16LE(line.data() + 0, 1);
    zt::PutU16LE(line.data() + 40, 2);
    doc.m_pLines = stovik_test::ToLines({line});
    // Per section a marker, then per entry: needle (LE), two zero bytes, slot, density.
    struct Entry {
        uint8_t needle, slot, density;
    };
    auto section = [&](std::initializer_list<Entry> entries) {
        std::vector<uint8_t>& data = *doc.m_pDstData;
        data.insert(data.end(), {0xFF, 0xFF, 0xFF, 0xFF});
        for (const Entry& e : entries)
            data.insert(data.end(), {e.needle, 0, 0, 0, e.slot, e.density});
    };
    doc.m_pDstData.emplace();
    section({{3, 0, 40}, {5, 0, 41}, {4, 1, 99}, {3, 2, 50}, {2, 4, 60}});
    section({{4, 0, 10}});
    doc.m_pSectTable = {{1, 5}, {0, 1}};
    return doc;
}

Rows ListRows(const zt::ui::ZtListCtrl& list) {
    Rows rows;
    for (long r = 0; r < list.GetItemCount(); ++r) {
        rows.emplace_back();
        for (int c = 0; c < list.GetColumnCount(); ++c)
            rows.back().push_back(list.GetItemText(r, c));
    }
    return rows;
}

std::vector<std::string> Headers(const zt::ui::ZtListCtrl& list) {
    std::vector<std::string> headers;
    for (int c = 0; c < list.GetColumnCount(); ++c) {
        wxListItem item;
        item.SetMask(wxLIST_MASK_TEXT);
        list.GetColumn(c, item);
        headers.push_back(item.GetText().utf8_string());
    }
    return headers;
}

// A click on row `row` of the list: the press selects the row (the list's own work), the
// release over the list is what the dialog answers.
void ClickRow(zt::ui::ZtListCtrl& list, long row) {
    wxRect cell;
    ASSERT_TRUE(list.GetCellRect(row, 1, cell));
    list.SetItemState(row, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
    zt_test::SendMouse(list.MainWindow(), wxEVT_LEFT_UP,
                       cell.GetPosition() + wxPoint(3, cell.height / 2) - list.MainWindow()->GetPosition());
}

TEST(CDialogDensityTest, ListsTheSectionsAndTheRangesOfAClickedRow) {
    const stovik::CStovikDoc doc = SmallDocument();
    auto* dialog = new CDialogDensity(doc, nullptr);
    auto& rowList =
        *dynamic_cast<zt::ui::ZtListCtrl*>(dialog->GetDlgItem(CDialogDensity::IDC_ROWS));
    auto& detailList =
        *dynamic_cast<zt::ui::ZtListCtrl*>(dialog->GetDlgItem(CDialogDensity::IDC_DETAILS));
    std::vector<std::string> rowHeaders, detailHeaders;
    Rows rows, beforeClick;
    std::vector<Rows> details;
    const int result = number_test::RunModal(dialog, [&] {
        zt_test::PumpUntil([&] { return dialog->IsShownOnScreen(); });
        rowHeaders = Headers(rowList);
        detailHeaders = Headers(detailList);
        rows = ListRows(rowList);
        beforeClick = ListRows(detailList);
        for (long row : {0L, 1L, 0L}) {
            ClickRow(rowList, row);
            details.push_back(ListRows(detailList));
        }
        number_test::Press(dialog, zt::IDOK);
    });
    EXPECT_EQ(result, wxID_OK);
    EXPECT_EQ(dialog->GetTitle().utf8_string(), "动态度目");
    EXPECT_EQ(rowHeaders, (std::vector<std::string>{"   #   ", "行"}));
    EXPECT_EQ(detailHeaders,
              (std::vector<std::string>{"   #   ", " 系统 ", " 开始 ", " 结束 ", " 度目 "}));
    EXPECT_EQ(rows, (Rows{{"1", "1"}, {"2", "0"}}));
    EXPECT_TRUE(beforeClick.empty());
    const Rows line1{
        {"1", "1", "3", "4", "40"},
        {"2", "1", "5", "8", "41"},  // to the last needle of row 1
        {"3", "2", "3", "8", "50"},  // half-block 2 names no row: the position before
        {"4", "3", "2", "9", "60"},  // to the last needle of row 2
    };
    const Rows line0{{"1", "1", "0", "4", "10"}};  // no control row: from position 0
    EXPECT_EQ(details, (std::vector<Rows>{line1, line0, line1}));
    dialog->Destroy();
}

TEST(CDialogDensityTest, WithoutDensityFileNothingIsListed) {
    stovik::CStovikDoc doc = SmallDocument();
    doc.m_pDstData.reset();
    auto* dialog = new CDialogDensity(doc, nullptr);
    auto& rowList =
        *dynamic_cast<zt::ui::ZtListCtrl*>(dialog->GetDlgItem(CDialogDensity::IDC_ROWS));
    long rowCount = -1;
    number_test::RunModal(dialog, [&] {
        rowCount = rowList.GetItemCount();
        number_test::Press(dialog, zt::IDOK);
    });
    EXPECT_EQ(rowCount, 0);
    dialog->Destroy();
}

}  // namespace density_dialog_test

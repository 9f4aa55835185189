// The carrier separation dialog: its list, the in-place edit of the wide carriers, the
// values OK refuses, "清除", and command 32922 applying the answer to the strip.

#include "korvane/dialogs/gauze_split_dlg.h"

#include <gtest/gtest.h>

#include <wx/app.h>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "korvane/app/korvane_document.h"
#include "korvane/document/korvane_doc.h"
#include "platform/ui/mfc/zt_cell_edit.h"
#include "platform/ui/mfc/zt_list_ctrl.h"
#include "platform/ui/mfc/zt_router.h"
#include "platform/win/message_box.h"
#include "tests/korvane/controls/list_cells.h"
#include "tests/korvane/view/frame_with_design.h"
#include "tests/libs/number/modal_driver.h"
#include "ulmo/model/zt_opt.h"

namespace korvane {
namespace gauze_split_dlg_test {

using number_test::Press;
using Bytes = std::vector<uint8_t>;
using Dlg = CGauzeSplitDlg;

// A double click on the wide-carrier cell of `row`, then `typed` key by key.
void TypeWide(Dlg& dialog, long row, const std::string& typed) {
    // Column 1 holds the wide carriers. The double click opens the edit over the cell before the
    // typist sends its keys to it; with an empty `typed` the cell is only opened.
    zt_test::SendDoubleClick(dialog.GetList()->MainWindow(), list_test::CellPoint(dialog.GetList(), row, 1));
    list_test::Typist typist(dialog.GetEdit());
    for (const char key : typed) typist.Type(key);
}

class GauzeSplitDlgTest : public ::testing::Test {
protected:
    // Runs the dialog over `carriers` with `script`; returns how it ended (the script
    // ends it) and leaves the wide carriers in wide_.
    int Run(const Bytes& carriers, const std::function<void(Dlg&)>& script) {
        auto* dialog = new Dlg;
        // The carriers go in before the modal loop starts, so the script finds the list already
        // filled.
        dialog->SetGauzeList(carriers);
        const int result = number_test::RunModal(dialog, [&] { script(*dialog); });
        // Read between the end of the loop and Destroy(), because the dialog is the only holder of
        // the answer.
        wide_ = dialog->GetWideCarriers();
        dialog->Destroy();
        return result;
    }

    // Records the message boxes in `shown`, so a script can go on after a refusal and the test can
    // check the texts later.
    zt::ScriptedMessageBoxes messages_;
    // One byte for each carrier handed to Run(), in the same order; 0 means no wide carrier.
    Bytes wide_;
};

TEST_F(GauzeSplitDlgTest, ListsTheCarriersWithEmptyWideCarriers) {
    std::vector<std::string> cells;
    std::vector<std::string> headings;
    Run({1, 3, 12}, [&](Dlg& d) {
        zt::ui::ZtListCtrl* list = d.GetList();
        for (int c = 0; c < 2; ++c) {
            wxListItem column;
            // The mask names the fields asked of GetColumn; the checks below read text, width and
            // alignment, so the three flags belong together.
            column.SetMask(wxLIST_MASK_TEXT | wxLIST_MASK_FORMAT | wxLIST_MASK_WIDTH);
            list->GetColumn(c, column);
            headings.push_back(column.GetText().utf8_string() + "/" + std::to_string(column.GetWidth()));
            EXPECT_EQ(column.GetAlign(), wxLIST_FORMAT_CENTRE);
        }
        for (long r = 0; r < list->GetItemCount(); ++r)
            cells.push_back(list->GetItemText(r, 0) + "|" + list->GetItemText(r, 1));
        EXPECT_FALSE(d.GetEdit()->IsShown());
        Press(&d, wxID_OK);
    });
    EXPECT_EQ(headings, (std::vector<std::string>{"纱嘴/50", "分离的宽纱嘴/100"}));
    EXPECT_EQ(cells, (std::vector<std::string>{"1|", "3|", "12|"}));
    // Carriers without an entry still take their place in the answer: three carriers give three
    // zeros, not an empty list.
    EXPECT_EQ(wide_, (Bytes{0, 0, 0}));
}

TEST_F(GauzeSplitDlgTest, SeventeenAndThreeHundredAreRefusedAndTheDialogStays) {
    std::vector<bool> openAfterOk;
    const int result = Run({2, 5}, [&](Dlg& d) {
        // Row 1 is carrier 5, and 17 is the first value above the accepted range of 1 to 16.
        TypeWide(d, 1, "17");
        EXPECT_EQ(d.GetEditRow(), 1);
        EXPECT_EQ(d.GetList()->GetItemText(1, 1), "17");
        Press(&d, wxID_OK);
        // A refused OK shows in IsModal(): the loop is still running after the button was pressed.
        openAfterOk.push_back(d.IsModal());
        TypeWide(d, 1, "300");  // 44 in its low byte: refused all the same
        Press(&d, wxID_OK);
        openAfterOk.push_back(d.IsModal());
        // Opening the cell again and typing replaces the old text instead of extending it, which
        // is why 16 arrives in the end and not a longer number.
        TypeWide(d, 1, "16");
        TypeWide(d, 0, "x7");  // digits only
        EXPECT_EQ(d.GetList()->GetItemText(0, 1), "7");
        Press(&d, wxID_OK);
    });
    EXPECT_EQ(result, wxID_OK);
    EXPECT_EQ(openAfterOk, (std::vector<bool>{true, true}));
    // Three presses of OK but two boxes: the last one finds 7 and 16, accepts both and ends the
    // dialog.
    ASSERT_EQ(messages_.shown.size(), 2u);
    for (const zt::ScriptedMessageBoxes::Shown& shown : messages_.shown) {
        EXPECT_EQ(shown.text, "请输入正确的纱嘴值(1-16)");
        EXPECT_EQ(shown.caption, "IDS_ZT_10000");
        EXPECT_EQ(shown.type, zt::MB_OK | zt::MB_ICONINFORMATION);
    }
    // The answer follows the rows, not the order of typing; row 1 was filled before row 0.
    EXPECT_EQ(wide_, (Bytes{7, 16}));
}

TEST_F(GauzeSplitDlgTest, TheEditStandsOnlyOnTheWideColumnAndAClickPutsItAway) {
    Run({4, 6}, [&](Dlg& d) {
        zt::ui::ZtListCtrl* list = d.GetList();
        // Column 0 shows the carriers themselves and can't be edited, so the edit stays hidden and
        // the edit row stays at -1.
        zt_test::SendDoubleClick(list->MainWindow(), list_test::CellPoint(list, 0, 0));
        EXPECT_FALSE(d.GetEdit()->IsShown());
        EXPECT_EQ(d.GetEditRow(), -1);

        // The text is set in the list directly, so the 9 found in the edit below must have been
        // loaded from the cell on opening.
        list->SetItemText(0, 1, "9");
        zt_test::SendDoubleClick(list->MainWindow(), list_test::CellPoint(list, 0, 1));
        ASSERT_TRUE(d.GetEdit()->IsShown());
        EXPECT_EQ(d.GetEdit()->Text(), "9");
        wxRect cell;
        list->GetCellRect(0, 1, cell);
        // The edit starts one pixel further right and is one pixel narrower, so its right end
        // stays on the cell's. A cell at x 50 with width 100 gives x 51 and width 99, both ending
        // at 150. The height loses one pixel at the bottom.
        EXPECT_EQ(d.GetEdit()->GetRect(), wxRect(cell.x + 1, cell.y, cell.width - 1, cell.height - 1));

        zt_test::SendClick(list->MainWindow(), list_test::CellPoint(list, 1, 0));
        EXPECT_FALSE(d.GetEdit()->IsShown());
        EXPECT_EQ(d.GetEditRow(), -1);
        // Emptied, an entry means none.
        TypeWide(d, 0, "");
        // The cell follows the edit at once, without waiting for OK or for the edit to close.
        d.GetEdit()->Clear();
        EXPECT_EQ(list->GetItemText(0, 1), "");
        Press(&d, wxID_OK);
    });
    EXPECT_EQ(wide_, (Bytes{0, 0}));
}

TEST_F(GauzeSplitDlgTest, ClearEmptiesEveryEntryAndTheCloseBoxIsNoOk) {
    std::vector<std::string> after;
    const int result = Run({1, 2}, [&](Dlg& d) {
        TypeWide(d, 0, "3");
        TypeWide(d, 1, "4");
        // The edit is still open on row 1 here, so clearing has to put it away as well as empty
        // the cells.
        Press(&d, Dlg::IDC_CLEAR);
        after = {d.GetList()->GetItemText(0, 1), d.GetList()->GetItemText(1, 1)};
        EXPECT_FALSE(d.GetEdit()->IsShown());
        // A valid entry is left standing before the close, so the zeros in the answer come from
        // the missing OK and not from empty cells.
        TypeWide(d, 1, "5");
        d.Close();
    });
    EXPECT_EQ(result, wxID_CANCEL);
    EXPECT_EQ(after, (std::vector<std::string>{"", ""}));
    EXPECT_EQ(wide_, (Bytes{0, 0})) << "nothing taken without OK";
}

class SplitGauzeCommandTest : public korvane_test::FrameWithDesign {
protected:
    // Start of strip row r. The rows lie one after another, kStripStride bytes apart, and the
    // ZT_OPT constants are offsets within one row. The caller must keep r within the strip, as
    // nothing here checks it.
    uint8_t* Row(int r) const { return GetActiveDoc()->GetOptData() + r * kStripStride; }
};

TEST_F(SplitGauzeCommandTest, OkWritesTheWideCarriersInOneUndoStep) {
    // Rows 0-2: carrier 3 in system 1, carrier 5 in system 2, carrier 3 in system 2;
    // an old wide carrier 9 everywhere.
    const uint8_t gauze1[] = {3, 0, 0};
    const uint8_t gauze2[] = {0, 5, 3};
    for (int r = 0; r < 3; ++r) {
        Row(r)[ZT_OPT::kGauze1] = gauze1[r];
        Row(r)[ZT_OPT::kGauze2] = gauze2[r];
        // The 9 in both columns makes a written 0 distinguishable from a byte the command left
        // alone.
        Row(r)[ZT_OPT::kWideGauze1] = Row(r)[ZT_OPT::kWideGauze2] = 9;
    }
    // The rows were written behind the document's back; with the flag cleared here, the modified
    // state checked at the end belongs to the command.
    GetActiveDoc()->SetModifiedFlag(false);
    std::vector<std::string> listed;
    // Queued before the command is sent, because SendCommand doesn't return until the dialog has
    // ended. The dialog's own event loop runs the script.
    wxTheApp->CallAfter([&] {
        for (wxWindow* window : wxTopLevelWindows) {
            auto* dialog = dynamic_cast<Dlg*>(window);
            // The frame is a top-level window too, so anything that isn't this dialog in its modal
            // loop is passed over.
            if (dialog == nullptr || !dialog->IsModal()) continue;
            for (long r = 0; r < dialog->GetList()->GetItemCount(); ++r)
                listed.push_back(dialog->GetList()->GetItemText(r, 0));
            TypeWide(*dialog, 0, "12");  // carrier 3; carrier 5 left empty
            Press(dialog, wxID_OK);
        }
    });
    EXPECT_TRUE(zt::ui::SendCommand(32922, frame_));
    // Carrier 3 stands in rows 0 and 2 but is listed once.
    EXPECT_EQ(listed, (std::vector<std::string>{"3", "5"}));
    // Carrier 3 gets 12 in row 0 through system 1 and in row 2 through system 2. Carrier 5 in row
    // 1 had no entry, and that overwrites its old 9 with 0.
    EXPECT_EQ((Bytes{Row(0)[ZT_OPT::kWideGauze1], Row(1)[ZT_OPT::kWideGauze2], Row(2)[ZT_OPT::kWideGauze2]}),
              (Bytes{12, 0, 12}));
    EXPECT_EQ((Bytes{Row(0)[ZT_OPT::kWideGauze2], Row(1)[ZT_OPT::kWideGauze1]}), (Bytes{9, 9}))
        << "the other system's column is not that carrier's";
    EXPECT_TRUE(GetActiveDoc()->IsModified());
    ASSERT_TRUE(GetActiveDoc()->UndoRing().CanUndo());
}

TEST_F(SplitGauzeCommandTest, CancelChangesNothing) {
    // One carrier in the strip gives the dialog a row to type into.
    Row(0)[ZT_OPT::kGauze1] = 2;
    GetActiveDoc()->SetModifiedFlag(false);
    wxTheApp->CallAfter([&] {
        for (wxWindow* window : wxTopLevelWindows) {
            auto* dialog = dynamic_cast<Dlg*>(window);
            if (dialog == nullptr || !dialog->IsModal()) continue;
            TypeWide(*dialog, 0, "4");
            dialog->Close();  // the close box: the dialog has no Cancel button
        }
    });
    // The command counts as handled even when its dialog is cancelled.
    EXPECT_TRUE(zt::ui::SendCommand(32922, frame_));
    EXPECT_EQ(Row(0)[ZT_OPT::kWideGauze1], 0);
    EXPECT_FALSE(GetActiveDoc()->IsModified());
    EXPECT_FALSE(GetActiveDoc()->UndoRing().CanUndo());
}

}  // namespace gauze_split_dlg_test
}  // namespace korvane

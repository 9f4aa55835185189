/*
 * Clicks cells of a real CColorCellList in a shown frame and checks the current row and the
 * messages that reach its host. A click outside column 0 opens a modal carrier picker, so the
 * fixture runs a timer that finds the picker, counts it and presses a button in it. A test
 * therefore sets pickerButton before it clicks, then pumps events until the message arrives or the
 * picker has gone.
 */
#include "korvane/controls/color_cell_list.h"

#include <gtest/gtest.h>
#include <wx/frame.h>
#include <wx/timer.h>

#include "korvane/dialogs/gauze_pick_dlg.h"
#include "tests/korvane/controls/list_cells.h"
#include "tests/libs/number/modal_driver.h"

namespace color_cell_list_test {

using korvane::CColorCellList;
using korvane::CGauzePickDlg;

// The carrier picker on the screen, if one runs modally.
CGauzePickDlg* RunningPicker() {
    for (wxWindow* window : wxTopLevelWindows) {
        auto* picker = dynamic_cast<CGauzePickDlg*>(window);
        // The modal check passes over a picker that exists but is not running, which could not be
        // answered by a button.
        if (picker != nullptr && picker->IsModal()) return picker;
    }
    return nullptr;
}

class CColorCellListTest : public testing::Test {
protected:
    void SetUp() override {
        frame = new wxFrame(nullptr, wxID_ANY, "cells");
        list = new CColorCellList(frame, 1412, wxPoint(0, 0), wxSize(400, 300));
        for (int c = 0; c < 3; ++c) list->InsertColumn(c, "col", wxLIST_FORMAT_LEFT, 80);
        for (int r = 0; r < 6; ++r) list->InsertItem(r, std::to_string(r + 1));
        list->SetHost(&host);
        ASSERT_TRUE(zt_test::ShowAt(frame, wxRect(100, 100, 400, 300)));
        // Presses the picker's button `pickerButton` whenever the picker runs; a picker
        // that should not run is cancelled and counted.
        watcher.Bind(wxEVT_TIMER, [this](wxTimerEvent&) {
            // The picker waits in its own event loop, where timer events still arrive, so the
            // answer can come from here while the test is held up.
            if (CGauzePickDlg* picker = RunningPicker()) {
                ++pickersShown;
                number_test::Press(picker, pickerButton);
            }
        });
        watcher.Start(20);
    }
    void TearDown() override {
        // Stopped first, so that no tick looks for pickers while the frame goes. The list is a
        // child of the frame and is destroyed with it.
        watcher.Stop();
        frame->Destroy();
    }

    wxFrame* frame = nullptr;
    CColorCellList* list = nullptr;
    zt::MessageRecorder host;
    wxTimer watcher;
    int pickerButton = wxID_CANCEL;
    int pickersShown = 0;
};

TEST_F(CColorCellListTest, ColumnZeroMakesTheRowCurrentAndOpensNoPicker) {
    EXPECT_EQ(list->GetCurRow(), -1);
    zt_test::SendClick(list->MainWindow(), list_test::CellPoint(list, 4, 0));
    EXPECT_EQ(list->GetCurRow(), 4);
    // Ten periods of the 20 ms timer, time enough for an unwanted picker to be noticed.
    zt_test::PumpFor(200);
    EXPECT_EQ(pickersShown, 0);
    EXPECT_TRUE(host.sent.empty());
}

TEST_F(CColorCellListTest, PickedCarrierReachesTheHostWithRowAndColumn) {
    pickerButton = 1510;  // "12", index 9
    zt_test::SendClick(list->MainWindow(), list_test::CellPoint(list, 4, 2));
    EXPECT_EQ(list->GetCurRow(), 4);
    ASSERT_TRUE(zt_test::PumpUntil([&] { return !host.sent.empty(); }));
    EXPECT_EQ(pickersShown, 1);
    ASSERT_EQ(host.sent.size(), 1u);
    EXPECT_EQ(host.sent[0].msg, zt::WM_USER + 107);
    // The row is in the high 16 bits and the column in the low 16: row 4, column 2 gives 262146.
    EXPECT_EQ(host.sent[0].wParam, (4u << 16) | 2u);
    EXPECT_EQ(host.sent[0].lParam, 9);
}

TEST_F(CColorCellListTest, CancelledPickerSendsNothingAndAPressBelowTheRowsClearsTheRow) {
    pickerButton = wxID_CANCEL;
    zt_test::SendClick(list->MainWindow(), list_test::CellPoint(list, 1, 1));
    // The count rises before the button is pressed, so the wait also needs the picker to be gone.
    ASSERT_TRUE(zt_test::PumpUntil([&] { return pickersShown == 1 && RunningPicker() == nullptr; }));
    EXPECT_TRUE(host.sent.empty());
    EXPECT_EQ(list->GetCurRow(), 1);

    // Five pixels above the lower edge, which is below the last row as long as the six rows do not
    // fill the window.
    zt_test::SendClick(list->MainWindow(), wxPoint(40, list->MainWindow()->GetClientSize().y - 5));
    EXPECT_EQ(list->GetCurRow(), -1);
    list->SetCurRow(3);
    EXPECT_EQ(list->GetCurRow(), 3);
    zt_test::PumpFor(100);
    EXPECT_EQ(pickersShown, 1);
}

}  // namespace color_cell_list_test

// The design's back-jacquard window: command 36011, the grid at the table's size, a
// click toggling a cell, and "改变尺寸" with the size dialog.

#include "korvane/dialogs/tflw_user_wnd.h"

#include <gtest/gtest.h>

#include <wx/app.h>
#include <wx/timer.h>
#include <wx/toplevel.h>
#include <functional>
#include <string>
#include <vector>

#include "korvane/app/korvane_document.h"
#include "korvane/dialogs/tflw_size_dlg.h"
#include "korvane/view/core/back_jqd_grid.h"
#include "platform/ui/mfc/zt_router.h"
#include "tests/korvane/view/frame_with_design.h"
#include "tests/libs/number/modal_driver.h"
#include "tests/support/gui_harness.h"

namespace korvane {
namespace tflw_user_wnd_test {

constexpr int kTflwUserCommand = 36011;
constexpr int kCell = kBackJqdCellPixels;

// Opens the window through its menu command, as the program does, and reads results from two
// sides: the table in the document and the pixels on the screen.
class TflwUserWndTest : public korvane_test::FrameWithDesign {
protected:
    CTflwUserWnd* Open() {
        EXPECT_TRUE(zt::ui::SendCommand(kTflwUserCommand, frame_));
        // The window is fetched from the document, which hands back the same one when the command
        // is sent again.
        return frame_->GetActiveDocument()->GetTflwUserWnd();
    }
    CKorvaneDoc& Doc() const { return *GetActiveDoc(); }
    // The pixel shown at a client point of the window.
    static uint32_t Shown(CTflwUserWnd* window, wxPoint client) {
        const wxPoint screen = zt_test::ScreenPoint(window, client);
        return zt_test::SampleScreen(screen.x, screen.y);
    }
    // Painting follows a change only once events are handled, so the pixel is polled while the
    // loop runs instead of being read once.
    static bool ShowsSoon(CTflwUserWnd* window, wxPoint client, uint32_t pixel) {
        return zt_test::PumpUntil([&] { return Shown(window, client) == pixel; });
    }
    // "改变尺寸" with the size dialog answered by `script`; returns how the dialog ended.
    static int ChangeSize(CTflwUserWnd* window, const std::function<void(CTflwSizeDlg&)>& script) {
        // Stays -1 if no modal size dialog was found or the script left it open, so it differs
        // from each result the tests expect.
        int result = -1;
        wxTimer guard;
        // Guards against a hang: if the script does not end the dialog, the timer aborts it and
        // the test fails instead of blocking the run.
        guard.Bind(wxEVT_TIMER, [](wxTimerEvent&) {
            for (wxWindow* top : wxTopLevelWindows)
                if (auto* dialog = dynamic_cast<CTflwSizeDlg*>(top); dialog && dialog->IsModal())
                    dialog->EndModal(wxID_ABORT);
        });
        guard.StartOnce(zt_test::kHangLimitMs);
        // Queued before the command is sent, because ProcessWindowEvent below does not return
        // while the dialog is modal. The dialog's own event loop runs this call. The captured
        // locals stay valid, since this function is still waiting at that point.
        wxTheApp->CallAfter([&] {
            for (wxWindow* top : wxTopLevelWindows) {
                auto* dialog = dynamic_cast<CTflwSizeDlg*>(top);
                if (dialog == nullptr || !dialog->IsModal()) continue;
                script(*dialog);
                // Read right after the script, as the script is expected to have ended the dialog
                // by then.
                result = dialog->IsModal() ? -1 : dialog->GetReturnCode();
            }
        });
        wxCommandEvent command(wxEVT_MENU, CTflwUserWnd::ID_CHANGE_SIZE);
        command.SetEventObject(window);
        window->ProcessWindowEvent(command);
        guard.Stop();
        return result;
    }
    // Fills in both fields and presses OK. A refused size leaves the dialog open, and the caller
    // then has to end it.
    static void Answer(CTflwSizeDlg& dialog, const char* width, const char* height) {
        dialog.SetDlgItemText(CTflwSizeDlg::IDC_WIDTH, width);
        dialog.SetDlgItemText(CTflwSizeDlg::IDC_HEIGHT, height);
        number_test::Press(&dialog, wxID_OK);
    }
};

TEST_F(TflwUserWndTest, NewDesignShowsAnEmptySixteenBySixteenGrid) {
    CTflwUserWnd* window = Open();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->IsShown());
    // Owned by the main window: it stays in front of it, and so does a dialog opened later.
    EXPECT_EQ(window->GetParent(), frame_);
    EXPECT_EQ(Doc().GetBackJqdWidth(), 16);
    EXPECT_EQ(Doc().GetBackJqdHeight(), 16);
    EXPECT_EQ(Doc().GetBackJqd(), std::vector<uint8_t>(256, 0));
    // Each cell takes 16 pixels and 10 more are added in both directions: 16 * 16 + 10 = 266, with
    // the caption on top of the height.
    EXPECT_EQ(window->GetSize(), wxSize(266, 266 + window->GetCaptionHeight()));
    ASSERT_TRUE(zt_test::ShowAt(window, wxRect(wxPoint(100, 100), window->GetSize())));
    // Grid lines at both ends of the table, cells empty.
    for (const wxPoint line :
         {wxPoint(0, 40), wxPoint(16 * kCell, 40), wxPoint(40, 0), wxPoint(40, 16 * kCell)})
        EXPECT_TRUE(ShowsSoon(window, line, kBackJqdGridColor)) << line.x << "," << line.y;
    // The middle of the lowest left cell, 8 pixels in from its left and bottom lines, so no grid
    // line is sampled.
    EXPECT_TRUE(ShowsSoon(window, wxPoint(8, 16 * kCell - 8), kBackJqdOffColor));
}

TEST_F(TflwUserWndTest, ClickOnTheLowestLeftCellTogglesRowZeroColumnZero) {
    CTflwUserWnd* window = Open();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(zt_test::ShowAt(window, wxRect(wxPoint(100, 100), window->GetSize())));
    // Cleared first so that the flag checked below can come only from the click.
    Doc().SetModifiedFlag(false);
    // Row 0 is the bottom row of the grid, so the cell for table entry 0 lies at the largest y,
    // not at the top.
    const wxPoint lowestLeft(8, 16 * kCell - 8);
    zt_test::SendClick(window, lowestLeft);
    std::vector<uint8_t> want(256, 0);
    want[0] = 1;
    EXPECT_EQ(Doc().GetBackJqd(), want);
    EXPECT_TRUE(Doc().IsModified());
    EXPECT_TRUE(ShowsSoon(window, lowestLeft, kBackJqdOnColor));

    zt_test::SendClick(window, lowestLeft);
    EXPECT_EQ(Doc().GetBackJqd(), std::vector<uint8_t>(256, 0));
    EXPECT_TRUE(ShowsSoon(window, lowestLeft, kBackJqdOffColor));

    // Still inside the window, which is 10 pixels wider than the grid, but past the last column:
    // such a click must change no cell.
    zt_test::SendClick(window, wxPoint(16 * kCell + 3, 5));  // right of the grid
    EXPECT_EQ(Doc().GetBackJqd(), std::vector<uint8_t>(256, 0));
}

TEST_F(TflwUserWndTest, ResizeToTenByFourEmptiesTheTableAndFitsTheWindow) {
    CTflwUserWnd* window = Open();
    ASSERT_NE(window, nullptr);
    zt_test::SendClick(window, wxPoint(8, 8));  // row 15, column 0
    // The top row on the screen is row 15 of the table, so its first cell is entry 15 * 16 = 240.
    // Setting it first makes the emptying below visible.
    ASSERT_EQ(Doc().GetBackJqd()[15 * 16], 1);

    std::vector<std::string> started;
    EXPECT_EQ(ChangeSize(window,
                         [&](CTflwSizeDlg& dialog) {
                             // Taken before the answer is typed, to show that the dialog opens on
                             // the table's present size.
                             started = {dialog.GetDlgItemText(CTflwSizeDlg::IDC_WIDTH),
                                        dialog.GetDlgItemText(CTflwSizeDlg::IDC_HEIGHT)};
                             Answer(dialog, "10", "4");
                         }),
              wxID_OK);
    EXPECT_EQ(started, (std::vector<std::string>{"16", "16"}));
    EXPECT_EQ(Doc().GetBackJqdWidth(), 10);
    EXPECT_EQ(Doc().GetBackJqdHeight(), 4);
    EXPECT_EQ(Doc().GetBackJqd(), std::vector<uint8_t>(40, 0));
    // The same sum as for the full grid: 10 * 16 + 10 = 170 and 4 * 16 + 10 = 74, plus the
    // caption.
    EXPECT_EQ(window->GetSize(), wxSize(170, 74 + window->GetCaptionHeight()));
}

TEST_F(TflwUserWndTest, SizeOutsideItsRangeIsRefusedAndCancelKeepsTheTable) {
    CTflwUserWnd* window = Open();
    ASSERT_NE(window, nullptr);
    // Marks a cell, so that a table emptied by the refused size would differ from the copy taken
    // next.
    zt_test::SendClick(window, wxPoint(8, 8));
    const std::vector<uint8_t> before = Doc().GetBackJqd();
    EXPECT_EQ(ChangeSize(window,
                         [&](CTflwSizeDlg& dialog) {
                             // 65 is one above the largest width. OK must report that and keep the
                             // dialog up, which is why the script cancels it afterwards.
                             Answer(dialog, "65", "4");
                             EXPECT_TRUE(dialog.IsModal()) << "the dialog stays open";
                             number_test::Press(&dialog, wxID_CANCEL);
                         }),
              wxID_CANCEL);
    ASSERT_EQ(messages_.shown.size(), 1u);
    EXPECT_NE(messages_.shown[0].text.find("64"), std::string::npos) << messages_.shown[0].text;
    EXPECT_EQ(Doc().GetBackJqd(), before);
    EXPECT_EQ(window->GetSize(), wxSize(266, 266 + window->GetCaptionHeight()));
}

// Closing only hides the window. The table is changed while it is hidden, and the command must
// bring back the same window without resetting the size or the marked cell.
TEST_F(TflwUserWndTest, ClosingHidesAndTheCommandShowsTheSameWindowOnAKeptTable) {
    CTflwUserWnd* window = Open();
    ASSERT_NE(window, nullptr);
    window->Close();
    EXPECT_FALSE(window->IsShown());
    Doc().SetBackJqdSize(20, 8);
    Doc().BackJqd()[3] = 1;
    EXPECT_EQ(Open(), window);
    EXPECT_TRUE(window->IsShown());
    EXPECT_EQ(Doc().GetBackJqdWidth(), 20);
    EXPECT_EQ(Doc().GetBackJqd()[3], 1);
}

}  // namespace tflw_user_wnd_test
}  // namespace korvane

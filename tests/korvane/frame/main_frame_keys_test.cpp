// The main frame's keys on a design and the document's tool commands in the program.

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/dialog.h>
#include <wx/menu.h>
#include <wx/textctrl.h>
#include <wx/timer.h>

#include "korvane/app/korvane_document.h"
#include "korvane/dialogs/color_stack_dlg.h"
#include "korvane/dialogs/replace_color_dlg.h"
#include "korvane/document/doc_edit.h"
#include "korvane/view/bit_map.h"
#include "korvane/view/core/select_box.h"
#include "korvane/view/korvane_view.h"
#include "korvane/view/layer_tab_dlg.h"
#include "korvane/view/opt_view.h"
#include "platform/ui/mfc/zt_router.h"
#include "platform/win/profile.h"
#include "tests/korvane/view/frame_with_design.h"
#include "tests/support/gui_harness.h"

namespace main_frame_keys_test {

using korvane::CKorvaneView;
using korvane::COptView;
using zt_test::SendKey;

// Drives the main frame's keys and the document's tool commands through a running frame that has
// one design open. The tests send keys or commands to a view or to the frame, then read the result
// from the document, from zt.ini, from the menus or from the painted pattern. SetUp needs the base
// fixture's page first, because both view pointers are taken from it. They belong to that one
// page, whereas Doc() follows whichever design is active.
class FrameKeys : public korvane_test::FrameWithDesign {
protected:
    // A fatal assertion in the base SetUp leaves only that function, so the check for it has to
    // come before page_ is used.
    void SetUp() override {
        FrameWithDesign::SetUp();
        if (HasFatalFailure()) return;
        pattern_ = dynamic_cast<CKorvaneView*>(page_->GetView(4));
        strip_ = dynamic_cast<COptView*>(page_->GetView(8));
        ASSERT_NE(pattern_, nullptr);
        ASSERT_NE(strip_, nullptr);
        // Commands reach the design through its active view: the pattern view from the
        // start.
        ASSERT_EQ(page_->GetActiveView(), pattern_);
    }

    // The active document is looked up at every call, so after a new design opens this returns the
    // new one. With no design open there is nothing to dereference, so it must not be called then.
    korvane::CKorvaneDoc& Doc() { return frame_->GetActiveDocument()->Doc(); }

    // The four [InsertDelSet] keys as one text each.
    std::vector<std::string> Counts() const {
        // The file is read again at every call, so a count shows as soon as the frame has written
        // it. The default "-" tells a key that was never written from one holding a number.
        std::vector<std::string> values;
        for (const char* key : {"InsertRowNum", "InsertColNum", "DelRowNum", "DelColNum"})
            values.push_back(
                zt::GetPrivateProfileString("InsertDelSet", key, "-", program_ / "zt.ini"));
        return values;
    }

    // The update state of command `id` as the frame's route gives it.
    wxUpdateUIEvent Update(int id) {
        // The event goes through the frame's handler at once, as an idle update would, and is
        // returned by value with whatever the handlers set. A command that nobody ticks comes back
        // unchecked.
        wxUpdateUIEvent update(id);
        update.SetEventObject(frame_);
        frame_->GetEventHandler()->ProcessEvent(update);
        return update;
    }

    CKorvaneView* pattern_ = nullptr;
    COptView* strip_ = nullptr;
};

// Digits typed while Ctrl stays down are appended to one number: 1, then 2, then 0 gives 1, 12 and
// 120. All four settings take the same number after each digit, not just when Ctrl goes up.
TEST_F(FrameKeys, CtrlDigitsWriteTheCountUntilCtrlGoesUp) {
    const std::vector<std::pair<int, std::string>> steps = {{'1', "1"}, {'2', "12"}, {'0', "120"}};
    for (const auto& [key, count] : steps) {
        EXPECT_TRUE(SendKey(pattern_, key, wxMOD_CONTROL));
        EXPECT_EQ(Counts(), std::vector<std::string>(4, count));
    }
    // Releasing Ctrl starts the count over.
    SendKey(pattern_, WXK_CONTROL, wxMOD_CONTROL);
    EXPECT_TRUE(SendKey(pattern_, '5', wxMOD_CONTROL));
    // Had the count gone on, this would read 1205.
    EXPECT_EQ(Counts(), std::vector<std::string>(4, "5"));
    // So does any key going up without Ctrl; numeric-pad digits count as digits.
    SendKey(pattern_, WXK_SHIFT, wxMOD_SHIFT);
    EXPECT_TRUE(SendKey(pattern_, WXK_NUMPAD3, wxMOD_CONTROL));
    EXPECT_TRUE(SendKey(pattern_, '4', wxMOD_CONTROL));
    // The 3 and the 4 form a new number; without the reset by Shift the result would be 534.
    EXPECT_EQ(Counts(), std::vector<std::string>(4, "34"));
}

// Without Ctrl a digit is a colour code. The 7 replaces the 40 set beforehand, in the bar and in
// the document alike, and the insert and delete counts stay unwritten.
TEST_F(FrameKeys, ADigitTypesTheColourCodeWithTheBarHidden) {
    korvane::CColorToolBar* bar = frame_->GetColorToolBar();
    ASSERT_FALSE(bar->IsShown());
    bar->SetCurCode(40);
    EXPECT_TRUE(SendKey(pattern_, '7'));
    EXPECT_EQ(bar->GetCurCode(), 7);
    EXPECT_EQ(frame_->GetActiveDocument()->GetCurColorCode(), 7);
    EXPECT_EQ(Counts(), std::vector<std::string>(4, "-"));
}

TEST_F(FrameKeys, LettersSelectToolsAndCtrlLettersRunTheirCommands) {
    EXPECT_TRUE(SendKey(pattern_, 'L'));
    EXPECT_EQ(Doc().GetCurTool(), 4);  // "画线"
    EXPECT_TRUE(SendKey(pattern_, 'F', wxMOD_CONTROL));
    EXPECT_EQ(Doc().GetCurTool(), 28);  // "边框"
    EXPECT_TRUE(SendKey(strip_, 'P'));
    EXPECT_EQ(Doc().GetCurTool(), 3);  // "画点", from the strip view too

    // Ctrl+A goes to the frame's command route, Ctrl+E to the document alone.
    std::vector<int> reached;
    // The recorder does not call Skip(), so the event ends here and the command's own handler does
    // not run after it. Just the arrival and the order of the two ids are checked.
    const auto record = [&](wxCommandEvent& event) { reached.push_back(event.GetId()); };
    frame_->GetActiveDocument()->Bind(wxEVT_MENU, record, 32882);
    frame_->GetActiveDocument()->Bind(wxEVT_MENU, record, 36033);
    EXPECT_TRUE(SendKey(pattern_, 'A', wxMOD_CONTROL));
    EXPECT_TRUE(SendKey(pattern_, 'E', wxMOD_CONTROL));
    EXPECT_EQ(reached, (std::vector<int>{32882, 36033}));

    // Alt keys are the menus'.
    EXPECT_FALSE(SendKey(pattern_, 'L', wxMOD_ALT));
    // Still the point tool from the P above; had Alt+L been taken as L, it would be 4.
    EXPECT_EQ(Doc().GetCurTool(), 3);
}

TEST_F(FrameKeys, SelectAllBoxesTheWholeCanvasAndCancelDropsTheBox) {
    wxMenuBar* bar = frame_->GetMenuBar();
    // Menu items take their enabled state from update events, so these are sent by hand before the
    // state is read.
    for (size_t i = 0; i < bar->GetMenuCount(); ++i) bar->GetMenu(i)->UpdateUI(frame_);
    for (int id : {32882, 32883}) {
        ASSERT_NE(bar->FindItem(id), nullptr) << id;
        EXPECT_TRUE(bar->IsEnabled(id)) << id;
    }
    korvane::CSelectBox& box = pattern_->GetSelectBox();
    // Compares the box in cells, counted from 0, with the whole canvas. The start and end points
    // checked further down count from 1 instead, so they run from (1, 1) to (width, height).
    const auto covers = [&] {
        const korvane::DocRect cells = box.GetCells();
        return box.IsValid() && cells.col == 0 && cells.row == 0 &&
               cells.cols == Doc().GetWidth() && cells.rows == Doc().GetHeight();
    };
    // The box's white frame shows at once on the right border of the top-left cell.
    ASSERT_EQ(pattern_->GetScrollTarget(), wxPoint(0, 0));
    // The last pixel column of the first cell, halfway down: with cells of 20 pixels that is (19,
    // 10). It names the right place only while the view is scrolled to the origin, hence the
    // assertion before it.
    const wxPoint corner(Doc().GetCellSize() - 1, Doc().GetCellSize() / 2);
    const auto Command = [&](int id) {
        wxCommandEvent event(wxEVT_MENU, id);
        event.SetEventObject(frame_);
        frame_->GetEventHandler()->ProcessEvent(event);
    };
    // Reads the frame painted last, so a change shows after a repaint; the checks on it therefore
    // pump events until the colour is there.
    const auto framePixel = [&] { return pattern_->LastFrame().At(corner.x, corner.y); };
    const uint32_t unboxed = framePixel();
    // The box's size shows in the status bar at once, before the pointer moves.
    const auto boxPane = [&] { return frame_->GetStatusBar()->GetStatusText(4).utf8_string(); };
    const std::string wholeCanvas =
        "圈选区大小: " + std::to_string(Doc().GetWidth()) + ", " + std::to_string(Doc().GetHeight());
    struct Case {
        const char* how;
        std::function<void()> select;
    };
    // Both ways must end in the same state. Each pass cancels its selection, so the second starts
    // from the unboxed canvas as well.
    const Case cases[] = {
        {"menu", [&] { Command(32882); }},
        {"Ctrl+A", [&] { EXPECT_TRUE(SendKey(pattern_, 'A', wxMOD_CONTROL)); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        c.select();
        EXPECT_TRUE(covers());
        EXPECT_EQ(box.GetStartPoint().x, 1);
        EXPECT_EQ(box.GetStartPoint().y, 1);
        EXPECT_EQ(box.GetEndPoint().x, Doc().GetWidth());
        EXPECT_EQ(box.GetEndPoint().y, Doc().GetHeight());
        EXPECT_EQ(boxPane(), wholeCanvas);
        EXPECT_TRUE(zt_test::PumpUntil([&] { return framePixel() == draw::kWhite; }));
        Command(32883);
        EXPECT_EQ(boxPane(), "圈选区大小: 0, 0");
        EXPECT_FALSE(box.IsValid());
        EXPECT_EQ(box.GetStartPoint().x, -1);
        EXPECT_EQ(box.GetEndPoint().y, -1);
        EXPECT_TRUE(zt_test::PumpUntil([&] { return framePixel() == unboxed; }));
    }
}

// The pattern view is tried with OK and with Cancel, the strip view with Cancel. The view that had
// the focus must get it back, or the zoom key at the end would go elsewhere.
TEST_F(FrameKeys, AfterADialogClosesTheViewThatHadTheFocusZoomsWithF12WithoutAClick) {
    const struct {
        wxWindow* view;
        int button;
    } cases[] = {{pattern_, wxID_OK}, {pattern_, wxID_CANCEL}, {strip_, wxID_CANCEL}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.view == pattern_ ? "pattern view" : "strip view");
        c.view->SetFocus();
        ASSERT_TRUE(zt_test::PumpUntil([&] { return wxWindow::FindFocus() == c.view; }));
        // A dialog of the frame's, shown modally and closed once its edit has the focus.
        wxDialog dialog(frame_, wxID_ANY, "dialog");
        auto* edit = new wxTextCtrl(&dialog, wxID_ANY);
        wxTimer guard;  // never leave a test inside a modal loop
        guard.Bind(wxEVT_TIMER, [&](wxTimerEvent&) { dialog.EndModal(wxID_ABORT); });
        guard.StartOnce(zt_test::kHangLimitMs);
        // Queued before ShowModal, this runs inside the modal loop. It waits until the edit really
        // holds the focus, since otherwise the view might never have lost it and the test would
        // show nothing about getting it back.
        wxTheApp->CallAfter([&] {
            edit->SetFocus();
            zt_test::PumpUntil([&] { return wxWindow::FindFocus() == edit; });
            dialog.EndModal(c.button);
        });
        // The guard timer ends the dialog with wxID_ABORT, so a stuck focus change fails here
        // instead of hanging.
        ASSERT_EQ(dialog.ShowModal(), c.button);
        guard.Stop();
        ASSERT_TRUE(zt_test::PumpUntil([&] { return wxWindow::FindFocus() == c.view; }));
        // The key goes where a person's key would: to the focused window.
        const int before = Doc().GetCellSize();
        // The key depends on the size at hand, as each pass changes it: F12 below 20, F11 from 20
        // up, so that the size has room to change.
        SendKey(wxWindow::FindFocus(), before < 20 ? WXK_F12 : WXK_F11);
        EXPECT_NE(Doc().GetCellSize(), before);
    }
}

// The focus is put on the first design's strip view beforehand, so finding it on the new pattern
// view must be the work of opening the design.
TEST_F(FrameKeys, ANewDesignsPatternViewHasTheFocusAndZoomsWithF11WithoutAClick) {
    strip_->SetFocus();
    ASSERT_TRUE(zt_test::PumpUntil([&] { return wxWindow::FindFocus() == strip_; }));
    wxCommandEvent newDesign(wxEVT_MENU, 57600);
    newDesign.SetEventObject(frame_);
    frame_->GetEventHandler()->ProcessEvent(newDesign);
    ASSERT_EQ(frame_->GetClient()->GetPageCount(), 2u);
    auto* page = dynamic_cast<korvane::CChildFrame*>(frame_->GetActiveChildFrame());
    ASSERT_NE(page, nullptr);
    ASSERT_NE(page, page_);
    wxWindow* view = page->GetView(4);
    ASSERT_TRUE(zt_test::PumpUntil([&] { return wxWindow::FindFocus() == view; }));
    // Doc() now means the new design, and the size read here is that of the page holding the
    // focus.
    const int before = Doc().GetCellSize();
    SendKey(wxWindow::FindFocus(), before > 1 ? WXK_F11 : WXK_F12);
    EXPECT_NE(Doc().GetCellSize(), before);
}

// Closing the design takes its views along, so from here the keys go to the frame itself. With no
// document to act on, a tool letter, a digit, the comma and Page Down must all be reported as
// unhandled.
TEST_F(FrameKeys, WithoutADesignKeysPassOn) {
    wxCommandEvent close(wxEVT_MENU, 57602);
    close.SetEventObject(frame_);
    frame_->GetEventHandler()->ProcessEvent(close);
    ASSERT_EQ(frame_->GetClient()->GetPageCount(), 0u);
    for (int key : {int('L'), int('5'), int(','), int(WXK_PAGEDOWN)}) {
        EXPECT_FALSE(frame_->TranslateToolKey(key, false)) << key;
        EXPECT_FALSE(SendKey(frame_, key)) << key;
    }
}

// The frame's own key translation must refuse both letters, yet sending them to the pattern view
// works, so undo and redo are reached by another way than the tool keys.
TEST_F(FrameKeys, UndoAndRedoKeysAreTheViewsAccelerators) {
    EXPECT_FALSE(frame_->TranslateToolKey('Z', true));
    EXPECT_FALSE(frame_->TranslateToolKey('Y', true));
    {
        // The edit is opened before the cell changes, so its undo step holds the old 0. Undo
        // brings back 0 and redo 9.
        korvane::DocEdit edit(Doc(), korvane::kUndoFlagPlane0);
        Doc().GetPlane(0)[0] = 9;
        edit.Commit();
    }
    EXPECT_TRUE(SendKey(pattern_, 'Z', wxMOD_CONTROL));
    EXPECT_EQ(Doc().GetPlane(0)[0], 0);
    EXPECT_TRUE(SendKey(pattern_, 'Y', wxMOD_CONTROL));
    EXPECT_EQ(Doc().GetPlane(0)[0], 9);
}

TEST_F(FrameKeys, PageKeysPageTheStripAndACommaClearsIt) {
    const int first = strip_->GetCurSect();
    EXPECT_TRUE(SendKey(pattern_, WXK_PAGEDOWN));
    const int next = strip_->GetCurSect();
    EXPECT_NE(next, first);
    EXPECT_TRUE(SendKey(pattern_, WXK_PAGEUP));
    EXPECT_EQ(strip_->GetCurSect(), first);

    uint8_t* strip = Doc().GetOptData();
    strip[3] = 5;
    // One byte near the start and one in the eighth row are set, so a clear that stopped after the
    // first row would leave the second one behind.
    strip[korvane::kStripStride * 7 + 100] = 9;
    EXPECT_TRUE(SendKey(pattern_, ','));
    EXPECT_EQ(std::count(strip, strip + Doc().GetOptSize(), 0),
              static_cast<long>(Doc().GetOptSize()));
}

// A key-letter file in the Src folder replaces the default letters when the frame starts.
class FrameKeysFromFile : public FrameKeys {
protected:
    // The frame reads the file while it starts, so it has to be written before the base SetUp
    // creates the frame. It holds a four-byte header and 26 letters, one per slot.
    void SetUp() override {
        std::vector<uint8_t> bytes = {1, 0, 0, 0};
        const std::string letters = "QLSCJRHEGDFTAZBKNWQIUYOMXV";  // slot 0 takes 'Q' from slot 18
        bytes.insert(bytes.end(), letters.begin(), letters.end());
        ASSERT_TRUE(zt_test::WriteBinaryFile(program_ / "Src/zt.ack", bytes));
        FrameKeys::SetUp();
    }
};

// Slots are searched from 0 up, so a letter standing twice belongs to the lower slot: Q selects
// tool 3 from slot 0, not tool 16 from slot 18. P stands in no slot of the file and is passed on.
TEST_F(FrameKeysFromFile, TheFilesLettersApplyAndSetToolKeysReplacesThem) {
    EXPECT_TRUE(SendKey(pattern_, 'Q'));
    EXPECT_EQ(Doc().GetCurTool(), 3);  // "画点"
    EXPECT_FALSE(SendKey(pattern_, 'P'));

    korvane::ToolKeyLetters letters = korvane::kDefaultToolKeys;
    // Replacing the table gives Q back to slot 18 and puts P into slots 0 and 1 at once, which
    // tests the same rule on a table set at run time.
    letters[1] = 'P';
    frame_->SetToolKeys(letters);
    EXPECT_TRUE(SendKey(pattern_, 'Q'));
    EXPECT_EQ(Doc().GetCurTool(), 16);  // "删除列", slot 18
    EXPECT_TRUE(SendKey(pattern_, 'P'));
    EXPECT_EQ(Doc().GetCurTool(), 3);  // slot 0 comes before slot 1
}

using DocumentCommands = FrameKeys;

// The command is sent to the layer pane and has to find its way to the document from there. The
// view's layer, the tab and the ticks must then agree on plane 1.
TEST_F(DocumentCommands, TheLayerCommandMakesItsPlaneCurrentAndMovesTheTab) {
    auto* pane = dynamic_cast<korvane::CBitMap*>(page_->GetView(6));
    ASSERT_NE(pane, nullptr);
    EXPECT_TRUE(zt::ui::SendCommand(32818, pane));
    EXPECT_EQ(pattern_->GetCurLayer(), 1);
    EXPECT_EQ(pane->GetLayerTabDlg()->GetTabCtrl()->GetCurSel(), 1);
    EXPECT_TRUE(Update(32818).GetChecked());
    EXPECT_FALSE(Update(32817).GetChecked());
}

TEST_F(DocumentCommands, TheMaskModeShowsAndHidesTheColourSelection) {
    // A tool other than 0 is set first, so that the switch to tool 0 and the remembered previous
    // tool can both be seen.
    Doc().SetCurTool(5);
    frame_->GetActiveDocument()->DoToolCommand(32807);  // "屏蔽颜色"
    korvane::CColorStackDlg* panel = pattern_->GetColorStackDlg();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->IsShown());
    EXPECT_EQ(Doc().GetCurTool(), 0);
    EXPECT_EQ(Doc().GetPrevTool(), 5);
    frame_->GetActiveDocument()->DoToolCommand(32807);
    EXPECT_FALSE(panel->IsShown());
}

// The two planes start with different codes, 7 and 3, so the copy shows as 7 in plane 1. A single
// undo must bring back the 3.
TEST_F(DocumentCommands, LayerCopiesCopyAWholePlaneAsOneUndoStep) {
    korvane::CKorvaneDoc& doc = Doc();
    doc.GetPlane(0)[0] = 7;
    doc.GetPlane(1)[0] = 3;
    EXPECT_TRUE(zt::ui::SendCommand(32822, frame_));  // "花样->引塔夏"
    EXPECT_EQ(doc.GetPlane(1)[0], 7);
    EXPECT_TRUE(doc.IsModified());
    EXPECT_TRUE(zt::ui::SendCommand(32720, frame_));
    EXPECT_EQ(doc.GetPlane(1)[0], 3);
}

TEST_F(DocumentCommands, UpdatesTickTheToolAndFollowTheUndoRing) {
    EXPECT_TRUE(SendKey(pattern_, 'L'));
    // GetSetChecked tells that a handler set the tick at all, GetChecked what it set.
    wxUpdateUIEvent line = Update(32787);
    EXPECT_TRUE(line.GetSetChecked());
    EXPECT_TRUE(line.GetChecked());
    EXPECT_FALSE(Update(32786).GetChecked());

    // The menus: a new design has nothing to undo; the paste tool's item is no switch
    // and takes no tick.
    wxMenuBar* bar = frame_->GetMenuBar();
    const auto updateMenus = [&] {
        for (size_t i = 0; i < bar->GetMenuCount(); ++i) bar->GetMenu(i)->UpdateUI(frame_);
    };
    frame_->GetActiveDocument()->DoToolCommand(32776);
    EXPECT_EQ(Doc().GetCurTool(), 1);
    updateMenus();
    EXPECT_FALSE(bar->IsEnabled(32720));
    EXPECT_FALSE(bar->IsEnabled(32721));
    {
        // Nothing changes between opening and committing, yet the commit counts as an undo step.
        // That enables Undo and leaves Redo disabled.
        korvane::DocEdit edit(Doc(), korvane::kUndoFlagPlane0);
        edit.Commit();
    }
    updateMenus();
    EXPECT_TRUE(bar->IsEnabled(32720));
    EXPECT_FALSE(bar->IsEnabled(32721));
}

// The same command opens and closes the dialog. Opening drops tool 11 for tool 0 and lists the
// codes found in the design; closing also clears the mode bit.
TEST_F(DocumentCommands, ReplaceColourShowsAndHidesTheDialog) {
    Doc().SetCurTool(11);
    frame_->GetActiveDocument()->DoToolCommand(32771);
    EXPECT_EQ(Doc().GetCurTool(), 0);
    korvane::CReplaceColorDlg* dialog = frame_->GetActiveDocument()->GetReplaceColorDlg();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->IsShown());
    EXPECT_EQ(dialog->GetSources(), std::vector<uint8_t>{0});  // the new design is all code 0
    frame_->GetActiveDocument()->DoToolCommand(32771);
    EXPECT_FALSE(dialog->IsShown());
    EXPECT_EQ(Doc().GetModeBits() & korvane::kModeReplaceColor, 0u);
}

}  // namespace main_frame_keys_test

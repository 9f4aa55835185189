// The main frame under Xvfb: its size, title, status panes and clock, disabled
// commands nobody handles, and designs opened, saved and closed as pages.

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <vector>

#include <gtest/gtest.h>

#include <map>
#include <sys/stat.h>
#include <wx/app.h>
#include <wx/display.h>
#include <wx/listbox.h>
#include <wx/menu.h>
#include <wx/radiobut.h>
#include <wx/utils.h>

#include <wx/clipbrd.h>

#include "korvane/app/korvane_app.h"
#include "korvane/app/korvane_document.h"
#include "korvane/compile/yarn_dumu.h"
#include "korvane/controls/color_label_list.h"
#include "korvane/controls/color_num_list.h"
#include "korvane/dialogs/about_dlg.h"
#include "korvane/dialogs/canvas_size_dlg.h"
#include "korvane/dialogs/color_stack_dlg.h"
#include "korvane/dialogs/replace_color_dlg.h"
#include "korvane/dialogs/upgrade_record_dlg.h"
#include "korvane/document/app_helpers.h"
#include "korvane/document/korvane_doc.h"
#include "korvane/document/project_file.h"
#include "korvane/frame/child_frame.h"
#include "korvane/frame/core/display_flags.h"
#include "korvane/frame/core/file_preview.h"
#include "korvane/frame/core/main_frame_presence.h"
#include "korvane/frame/core/mirror_pairs.h"
#include "korvane/frame/main_frame.h"
#include "korvane/frame/mdi_client.h"
#include "korvane/settings/zt_settings.h"
#include "korvane/view/korvane_view.h"
#include "platform/ui/dialog_runner.h"
#include "platform/ui/mfc/zt_dialog_items.h"
#include "platform/ui/mfc/zt_doc_manager.h"
#include "platform/win/message_box.h"
#include "platform/win/profile.h"
#include "platform/win/program_folder.h"
#include "tests/korvane/dialogs/click_control.h"
#include "tests/support/gui_harness.h"
#include "tests/support/program_folder.h"
#include "tests/support/temp_folder.h"

namespace korvane {
namespace main_frame_test {

using zt_test::PumpUntil;

// Runs each test against a real main frame whose program folder, settings and designs live in
// temporary folders. SetUp opens the frame and TearDown closes it. The frame reads its settings
// files when it is created and writes some back when it goes, so tests put files in place before
// opening and check the written ones after closing. A test that closes the frame itself has to
// open another before it ends, because TearDown closes through frame_. Message boxes are answered
// by messages_, which also records them for the checks.
class MainFrameTest : public ::testing::Test {
protected:
    void SetUp() override { Open(); }
    void TearDown() override { Close(); }

    // Creating the frame reads the settings, so the ini and the files in Src must be in place by
    // now. Waiting for the window matters to the tests that measure or click it.
    void Open() {
        frame_ = new CMainFrame();
        frame_->ShowMaximised();
        ASSERT_TRUE(PumpUntil([&] { return frame_->IsShownOnScreen(); }));
    }
    void Close() {
        // Nothing may be asked on the way out: answered with No.
        messages_.Answer(zt::IDNO);
        // The window is destroyed later by the event loop, so the events are pumped until the main
        // frame is gone. Until then its files may not be written. Afterwards frame_ points to
        // nothing usable before the next Open().
        frame_->Close(true);
        PumpUntil([] { return GetMainFrame() == nullptr; });
    }
    // A new frame over the program folder's settings `ini`.
    void ReopenWith(const std::string& ini) {
        // The old frame goes first: it writes settings back on its way out, and these would
        // otherwise land in the new ini.
        Close();
        ASSERT_TRUE(program_.WriteIni(ini));
        Open();
    }

    // A design of 12 x 6 cells with a pattern of its own, saved as <folder>/name.sch.
    std::string WriteDesign(const std::string& name) {
        // The codes run from 1 to 7 and begin again, so cells 0 and 7 both hold 1 and no cell
        // holds 0, the code of an untouched canvas. The project is written from a path without
        // suffix, and a .bmp picture is written beside the .sch.
        CKorvaneDoc doc;
        EXPECT_TRUE(doc.CreateCanvas(12, 6));
        for (size_t i = 0; i < doc.GetPlaneSize(); ++i) doc.GetPlane(0)[i] = static_cast<uint8_t>(i % 7 + 1);
        const std::string base = designs_ / name;
        EXPECT_EQ(WriteSchFile(doc, base), 1);
        return base + ".sch";
    }

    // Sends a menu command to the frame as a menu would.
    void Command(int id) {
        // The event is processed before this returns, so a caller can check the effect at once. A
        // command that shows a modal dialog returns once that dialog is closed, so its answer has
        // to be queued beforehand.
        wxCommandEvent event(wxEVT_MENU, id);
        event.SetEventObject(frame_);
        frame_->GetEventHandler()->ProcessEvent(event);
    }

    // The order of these members counts. The folder exists before the variable that names it and
    // is removed after the variable is restored, and all of them outlast the frame, which TearDown
    // has closed by then.
    zt_test::TempFolder config_;
    zt_test::ScopedEnv configHome_{"XDG_CONFIG_HOME", config_.Path()};
    zt_test::ScopedProgramFolder program_{"Src"};
    zt_test::TempFolder designs_;
    zt::ScriptedMessageBoxes messages_;
    CMainFrame* frame_ = nullptr;
};

TEST_F(MainFrameTest, FillsTheDisplayTitledWithoutADesign) {
    EXPECT_EQ(frame_->GetRect(), wxDisplay(0u).GetClientArea());
    EXPECT_EQ(frame_->GetTitle().utf8_string(), "PLAIVO");
    EXPECT_EQ(frame_->GetClient()->GetPageCount(), 0u);
    EXPECT_EQ(GetActiveDoc(), nullptr);
    EXPECT_TRUE(HasMainFrame());
}

TEST_F(MainFrameTest, SevenStatusPanesWithATickingClock) {
    wxStatusBar* status = frame_->GetStatusBar();
    ASSERT_EQ(status->GetFieldsCount(), 7);
    // A 0 marks a pane whose width is not fixed but has to hold the text listed for it below.
    const int widths[] = {200, 150, 0, 0, 0, 0, 304};
    // Panes 2-5 take their widest texts whole: five-digit rows and columns, the clock.
    const char* widest[] = {"",
                            "",
                            "行: 32767 列: 32767",
                            "宽: 32767 高: 32767",
                            "圈选区大小: 32767, 32767",
                            "2026-12-16 23:59:59",
                            ""};
    for (int i = 0; i < 7; ++i) {
        wxRect rect;
        ASSERT_TRUE(status->GetFieldRect(i, rect));
        if (widths[i] != 0) {
            // A few pixels of difference are allowed for the borders that the status bar's style
            // draws.
            EXPECT_NEAR(rect.width, widths[i], 4) << "pane " << i;
        } else {
            // The text must fit with 10 pixels to spare, measured in the font the bar really uses.
            EXPECT_GE(rect.width, status->GetTextExtent(wxString::FromUTF8(widest[i])).x + 10)
                << "pane " << i;
        }
    }
    EXPECT_EQ(status->GetStatusText(6).utf8_string(), "PLAIVO 电脑横机花型设计");
    const wxString before = status->GetStatusText(5);
    EXPECT_EQ(before.length(), 19u) << before;  // "%Y-%m-%d %H:%M:%S"
    // The clock shows whole seconds, so a wait of 1.5 seconds is sure to span a change.
    EXPECT_TRUE(PumpUntil([&] { return status->GetStatusText(5) != before; }, 1500));
}

TEST_F(MainFrameTest, CommandsNobodyHandlesShowDisabled) {
    wxMenuBar* bar = frame_->GetMenuBar();
    // Menus and tool bars learn their state from update events; both are asked here by hand, so
    // the checks do not depend on idle time.
    for (size_t i = 0; i < bar->GetMenuCount(); ++i) bar->GetMenu(i)->UpdateUI(frame_);
    frame_->GetStandardToolBar()->UpdateWindowUI(wxUPDATE_UI_RECURSE);
    EXPECT_FALSE(bar->IsEnabled(36003));  // not handled yet
    EXPECT_FALSE(frame_->GetStandardToolBar()->GetToolEnabled(36003));
    EXPECT_FALSE(bar->IsEnabled(57603));  // Save without a design
    // Open needs no design, unlike Save, so it is the item that shows the update did not simply
    // disable everything.
    EXPECT_TRUE(bar->IsEnabled(57601));
    EXPECT_TRUE(frame_->GetStandardToolBar()->GetToolEnabled(57601));
    EXPECT_TRUE(bar->IsChecked(59393));  // the status bar is shown
}

TEST_F(MainFrameTest, EachMenuGivesAnAccessKeyToOneItemOnly) {
    wxMenuBar* bar = frame_->GetMenuBar();
    for (size_t m = 0; m < bar->GetMenuCount(); ++m) {
        // The map starts empty for each menu, since the same access key may serve in two different
        // menus.
        std::map<wxChar, wxString> taken;
        for (const wxMenuItem* item : bar->GetMenu(m)->GetMenuItems()) {
            // The shortcut text after the tab is cut off, so that nothing in it is taken for an
            // access key.
            const wxString label = item->GetItemLabel().BeforeFirst('\t');
            const int amp = label.Find('&');
            // No ampersand, or one at the very end, means no access key; this also passes over
            // separators.
            if (amp == wxNOT_FOUND || static_cast<size_t>(amp) + 1 >= label.length()) continue;
            // Upper case makes &open and &Open clash, as they do for the person pressing the key.
            const wxChar key = wxToupper(label[static_cast<size_t>(amp) + 1]);
            // emplace keeps an earlier entry, so when the key is taken `fresh` is false and `at`
            // still holds the label that had it first, which the message then names.
            const auto [at, fresh] = taken.emplace(key, label);
            EXPECT_TRUE(fresh) << bar->GetMenuLabel(m).utf8_string() << ": " << at->second.utf8_string() << " and "
                               << label.utf8_string();
        }
    }
}

TEST_F(MainFrameTest, OpenSaveCloseReopenKeepsTheDesign) {
    const std::string path = WriteDesign("piece");
    CKorvaneDocument* document = frame_->OpenDocumentFile(path);
    ASSERT_NE(document, nullptr);
    EXPECT_EQ(frame_->GetTitle().utf8_string(), "PLAIVO - [piece.sch]");
    EXPECT_EQ(GetActiveDoc(), &document->Doc());
    // Opening it again (by another spelling of the path) brings the same page.
    EXPECT_EQ(frame_->OpenDocumentFile(designs_.Path() + "/./piece.sch"), document);
    EXPECT_EQ(frame_->GetClient()->GetPageCount(), 1u);

    CKorvaneDoc& doc = document->Doc();
    doc.GetPlane(0)[3] = 42;
    document->SetModifiedFlag();
    // A copy, because the document and its plane go when the page is closed below.
    const std::vector<uint8_t> edited(doc.GetPlane(0), doc.GetPlane(0) + doc.GetPlaneSize());
    // The design has a path already, so Save writes to it without a dialog. With nothing left
    // unsaved, the close after it asks nothing either.
    Command(57603);
    EXPECT_FALSE(document->IsModified());
    Command(57602);
    EXPECT_EQ(frame_->GetClient()->GetPageCount(), 0u);
    EXPECT_EQ(frame_->GetTitle().utf8_string(), "PLAIVO");
    EXPECT_TRUE(messages_.shown.empty());

    // The recent-file list reopens it.
    Command(57616);
    ASSERT_NE(GetActiveDoc(), nullptr);
    const CKorvaneDoc& reopened = *GetActiveDoc();
    EXPECT_EQ(reopened.GetWidth(), 12);
    EXPECT_EQ(reopened.GetHeight(), 6);
    // Comparing the whole plane shows that the 42 was stored and that no other cell moved.
    EXPECT_EQ(std::vector<uint8_t>(reopened.GetPlane(0), reopened.GetPlane(0) + reopened.GetPlaneSize()), edited);
}

// Once the canvas-size dialog is modal: checks the radio button `choice` and presses
// OK, or Cancel when choice is 0.
void AnswerCanvasSize(int choice) {
    // Must be called before the command that shows the dialog, because that command does not
    // return while the dialog is up. The queued call then runs inside the dialog's own loop.
    wxTheApp->CallAfter([choice] {
        for (wxWindow* window : wxTopLevelWindows) {
            auto* dialog = dynamic_cast<CCanvasSizeDlg*>(window);
            // Other top-level windows, the main frame among them, are passed over. If no such
            // dialog is up, nothing happens.
            if (dialog == nullptr || !dialog->IsModal()) continue;
            if (choice != 0) static_cast<wxRadioButton*>(zt::ui::FindDlgItem(dialog, choice))->SetValue(true);
            wxCommandEvent press(wxEVT_BUTTON, choice != 0 ? wxID_OK : wxID_CANCEL);
            press.SetEventObject(dialog);
            dialog->ProcessWindowEvent(press);
        }
    });
}

TEST_F(MainFrameTest, NewTakesItsSizeFromTheSettingsOrTheCanvasSizeDialog) {
    // With Auto=1 the size comes straight from the settings and no dialog is shown. Rows is the
    // height and Cols the width, so the design is 30 wide and 20 high, filled with code 5.
    ReopenWith("[NewDocument]\nAuto=1\nRows=20\nCols=30\nColor=5\n");
    Command(57600);
    ASSERT_NE(GetActiveDoc(), nullptr);
    EXPECT_EQ(GetActiveDoc()->GetWidth(), 30);
    EXPECT_EQ(GetActiveDoc()->GetHeight(), 20);
    EXPECT_EQ(GetActiveDoc()->GetPlane(0)[0], 5);
    EXPECT_EQ(frame_->GetTitle().utf8_string(), "PLAIVO - [Draw1]");

    // An empty ini has no [NewDocument] section, so the command asks for the size.
    ReopenWith("");
    AnswerCanvasSize(CCanvasSizeDlg::IDC_SIZE_512 + 1);  // "600×800"
    Command(57600);
    ASSERT_NE(GetActiveDoc(), nullptr);
    EXPECT_EQ(GetActiveDoc()->GetWidth(), 600);
    EXPECT_EQ(GetActiveDoc()->GetHeight(), 800);

    // A cancelled size makes no design.
    AnswerCanvasSize(0);
    Command(57600);
    // The one page is the 600 by 800 design made just before.
    EXPECT_EQ(frame_->GetClient()->GetPageCount(), 1u);
}

TEST_F(MainFrameTest, ACustomCanvasSizeTypedInTheDialogMakesADesignOfThatSize) {
    // Starting from a fixed size shows that the typed numbers win over the remembered choice.
    ReopenWith("[CanvasSize]\nIndex=2\n");  // "600×1024" checked
    wxTheApp->CallAfter([] {
        for (wxWindow* window : wxTopLevelWindows) {
            auto* dialog = dynamic_cast<CCanvasSizeDlg*>(window);
            if (dialog == nullptr || !dialog->IsModal()) continue;
            // A real click is needed, because setting a radio button's value from code sends no
            // event and the dialog would not learn of the change to a custom size.
            korvane_test::Click(dialog, CCanvasSizeDlg::IDC_SIZE_CUSTOM);
            dialog->SetDlgItemText(CCanvasSizeDlg::IDC_ROWS, "80");
            dialog->SetDlgItemText(CCanvasSizeDlg::IDC_COLS, "60");
            wxCommandEvent press(wxEVT_BUTTON, wxID_OK);
            press.SetEventObject(dialog);
            dialog->ProcessWindowEvent(press);
        }
    });
    Command(57600);
    ASSERT_NE(GetActiveDoc(), nullptr);
    // Rows and columns differ on purpose: 80 rows must become the height and 60 columns the width,
    // so a swap would show.
    EXPECT_EQ(GetActiveDoc()->GetHeight(), 80);
    EXPECT_EQ(GetActiveDoc()->GetWidth(), 60);
}

TEST_F(MainFrameTest, ADesignsPanesFitItsPage) {
    ASSERT_NE(frame_->OpenDocumentFile(WriteDesign("piece")), nullptr);
    wxWindow* page = frame_->GetClient()->GetPage(0);
    ASSERT_TRUE(PumpUntil([&] { return page->IsShownOnScreen(); }));
    // Everything is compared in screen coordinates, since a pane's own position is relative to its
    // parent and the panes need not share one.
    const wxRect visible(page->GetScreenPosition(), page->GetClientSize());
    // The bottom row of panes (the layer pane and the corner cells) is on the page,
    // not hidden below it.
    for (int n = 1; n <= 9; ++n) {
        const wxWindow* view = dynamic_cast<CChildFrame*>(page)->GetView(n);
        ASSERT_NE(view, nullptr) << n;
        EXPECT_TRUE(visible.Contains(wxRect(view->GetScreenPosition(), view->GetSize()))) << n;
    }
}

TEST_F(MainFrameTest, ATruncatedProjectShowsTheMessageAndNoPage) {
    const std::string path = WriteDesign("cut");
    // Half of the file is left, so it still begins like a project but ends before its data does.
    std::filesystem::resize_file(path, std::filesystem::file_size(path) / 2);
    EXPECT_EQ(frame_->OpenDocumentFile(path), nullptr);
    EXPECT_EQ(frame_->GetClient()->GetPageCount(), 0u);
    ASSERT_EQ(messages_.shown.size(), 1u);
    EXPECT_EQ(messages_.shown[0].caption, "信息");
    // The failed document must be gone from the manager as well, not just lack a page; a leftover
    // would still count as open.
    EXPECT_TRUE(frame_->GetDocManager().GetDocuments().empty());
}

TEST_F(MainFrameTest, AYesWhoseSaveFailsKeepsTheDesignOpen) {
    const std::string path = WriteDesign("gone");
    CKorvaneDocument* document = frame_->OpenDocumentFile(path);
    ASSERT_NE(document, nullptr);
    document->SetModifiedFlag();
    // Removing the folder makes the write fail whoever runs the test, while taking away the write
    // permission would not stop a privileged user.
    std::filesystem::remove_all(designs_.Path());  // the save cannot be written now
    messages_.Answer(zt::IDYES);
    Command(57602);
    // First comes the question whether to save, which names the file, then the failure with the
    // system's reason. The close has to stop there: the page stays and the design still counts as
    // modified, so nothing is lost.
    ASSERT_GE(messages_.shown.size(), 2u);
    EXPECT_EQ(messages_.shown[0].caption, "询问");
    EXPECT_NE(messages_.shown[0].text.find(path), std::string::npos) << messages_.shown[0].text;
    EXPECT_EQ(messages_.shown[1].text, "保存文件失败\nNo such file or directory");
    EXPECT_EQ(frame_->GetClient()->GetPageCount(), 1u);
    EXPECT_TRUE(document->IsModified());
}

TEST_F(MainFrameTest, CopyDataOpensAnExistingPathOnly) {
    const std::string path = WriteDesign("sent");
    // A path travels as its bytes with a closing zero, which is added here.
    const auto bytesOf = [](const std::string& text) {
        std::vector<uint8_t> bytes(text.begin(), text.end());
        bytes.push_back(0);
        return bytes;
    };
    // A path is opened once the message is answered: the events put off until then run.
    const auto send = [&](uint32_t dwData, const std::vector<uint8_t>& bytes) {
        frame_->OnCopyData(dwData, bytes);
        wxTheApp->ProcessPendingEvents();
    };
    // A path that does not exist is dropped without a message, unlike a damaged project, which
    // gets one.
    send(2, bytesOf(designs_ / "missing.sch"));
    EXPECT_EQ(frame_->GetClient()->GetPageCount(), 0u);
    // Two bytes make one course number, low byte first, so this is course 7.
    send(1, {7, 0});  // a course number: nothing to select yet
    EXPECT_EQ(frame_->GetClient()->GetPageCount(), 0u);
    send(2, bytesOf(path));
    EXPECT_EQ(frame_->GetClient()->GetPageCount(), 1u);
    EXPECT_TRUE(messages_.shown.empty());
}

TEST_F(MainFrameTest, CopyDataRefusesFoldersPipesAndOtherKindsOfFile) {
    const std::string design = WriteDesign("sent");
    std::filesystem::create_directories(designs_ / "folder.sch");
    // Opening a pipe for reading waits until somebody writes to it, so the kind of file has to be
    // checked before it is opened, or the program would stand still here.
    ASSERT_EQ(mkfifo((designs_ / "pipe.sch").c_str(), 0600), 0);
    // Beside the design: opened as a picture path, it would open the design's pictures.
    ASSERT_TRUE(zt_test::WriteTextFile(designs_ / "sent.txt", "notes"));
    // A complete copy of the design without the suffix: its contents would open, so it is the name
    // that gets it refused.
    std::filesystem::copy_file(design, designs_ / "sent");
    for (const char* name : {"folder.sch", "pipe.sch", "sent.txt", "sent"}) {
        SCOPED_TRACE(name);
        std::string text = designs_ / name;
        std::vector<uint8_t> bytes(text.begin(), text.end());
        bytes.push_back(0);
        frame_->OnCopyData(2, bytes);
        wxTheApp->ProcessPendingEvents();
        // Checked after each name, so the trace tells which of the four was let through.
        EXPECT_EQ(frame_->GetClient()->GetPageCount(), 0u);
    }
    EXPECT_TRUE(messages_.shown.empty());
}

TEST_F(MainFrameTest, TipShowDecidesWhichBarsShow) {
    // Reads the three bars that the flags control, in the order tools, paint, colour; the standard
    // bar is shown regardless.
    const auto shown = [&] {
        return std::vector<bool>{frame_->GetToolsToolBar()->IsShown(), frame_->GetPaintToolBar()->IsShown(),
                                 frame_->GetColorToolBar()->IsShown()};
    };
    EXPECT_EQ(shown(), (std::vector<bool>{false, false, false}));  // no [Tip] Show
    EXPECT_TRUE(frame_->GetStandardToolBar()->IsShown());
    // As unsigned bits this number is 0xC00000E3; the ini stores it as a signed decimal.
    ReopenWith("[Tip]\nShow=-1073741597\n");
    EXPECT_EQ(shown(), (std::vector<bool>{true, true, true}));
    // The two top bars share one row, the paint bar stands left, the colour bar below.
    EXPECT_EQ(frame_->GetStandardToolBar()->GetPosition().y, frame_->GetToolsToolBar()->GetPosition().y);
    EXPECT_GT(frame_->GetToolsToolBar()->GetPosition().x, frame_->GetStandardToolBar()->GetRect().GetRight());
    EXPECT_EQ(frame_->GetPaintToolBar()->GetSize(), wxSize(66, 396));
    EXPECT_EQ(frame_->GetPaintToolBar()->GetPosition().x, 0);
    EXPECT_EQ(frame_->GetColorToolBar()->GetSize(), wxSize(frame_->GetClientSize().x, 60));
    // GetBottom is the last row inside the rectangle, so one more gives the client height when the
    // bar ends exactly at the lower edge.
    EXPECT_EQ(frame_->GetColorToolBar()->GetRect().GetBottom() + 1, frame_->GetClientSize().y);

    // 32606 hides the tools bar, and the flags are written back when the frame goes.
    Command(32606);
    EXPECT_FALSE(frame_->GetToolsToolBar()->IsShown());
    Close();
    // Hiding the tools bar clears bit 5 and nothing else: 0xC00000E3 becomes 0xC00000C3.
    EXPECT_EQ(zt::GetPrivateProfileInt("Tip", "Show", 0, program_ / "zt.ini"), -1073741597 & ~(1 << 5));
    // TearDown closes the frame once more, so there has to be one.
    Open();
}

TEST_F(MainFrameTest, MirrorDrawingTwiceRestoresTheCentreLine) {
    // Both starting states are tried, because mirror drawing switches the centre line on and must
    // then give back whatever was there before.
    for (const bool centreLine : {false, true}) {
        // The command toggles, so it is sent only when the line is not yet in the state this pass
        // starts from.
        if (((frame_->ViewFlags() & kViewCenterLine) != 0) != centreLine) Command(32603);
        Command(32605);
        EXPECT_NE(frame_->ViewFlags() & kViewCenterLine, 0u);
        wxMenuBar* bar = frame_->GetMenuBar();
        bar->GetMenu(2)->UpdateUI(frame_);
        // While mirror drawing is on the line cannot be switched separately, so the state to be
        // restored cannot change in between.
        EXPECT_FALSE(bar->IsEnabled(32603));
        EXPECT_TRUE(bar->IsChecked(32605));
        Command(32605);
        EXPECT_EQ((frame_->ViewFlags() & kViewCenterLine) != 0, centreLine);
    }
}

TEST_F(MainFrameTest, AutoSaveWritesModifiedSavedDesignsOnly) {
    // Auto=1 lets the untitled design below open without the size dialog, which nobody would
    // answer here.
    ReopenWith("[Save]\nAutoTime=1\n[NewDocument]\nAuto=1\nRows=4\nCols=8\n");
    // AutoTime counts minutes and the timer milliseconds, so 1 becomes 60,000.
    EXPECT_EQ(frame_->GetTimerInterval(kAutoSaveTimer), 60'000u);
    const std::string path = WriteDesign("auto");
    CKorvaneDocument* saved = frame_->OpenDocumentFile(path);
    ASSERT_NE(saved, nullptr);
    saved->Doc().GetPlane(0)[0] = 99;
    saved->SetModifiedFlag();
    zt::ui::ZtDocument* untitled = frame_->GetDocManager().OpenNewDocument();
    ASSERT_NE(untitled, nullptr);
    // The untitled design is modified too but has no path, so saving it would mean asking for one.
    // The automatic save has to leave it alone and still modified.
    untitled->SetModifiedFlag();

    // Called directly, as the timer would do after a minute.
    frame_->AutoSaveAll();
    EXPECT_FALSE(saved->IsModified());
    EXPECT_TRUE(untitled->IsModified());
    // The file is read into a separate document, which shows that the change reached the disk.
    CKorvaneDoc reread;
    ASSERT_TRUE(OnOpenDocument(reread, path));
    EXPECT_EQ(reread.GetPlane(0)[0], 99);
    // Marked as unmodified so that closing the frame has nothing to ask about it.
    untitled->SetModifiedFlag(false);
}

TEST_F(MainFrameTest, AHugeAutoSaveIntervalWaitsAsLongAsATimerCan) {
    // 100,000 minutes in milliseconds overflow 32 bits into about 44 minutes.
    ReopenWith("[Save]\nAutoTime=100000\n");
    // 100,000 times 60,000 is 6,000,000,000, more than a signed 32-bit interval can hold. The
    // interval stops at that type's largest value, 2,147,483,647 milliseconds or nearly 25 days.
    EXPECT_EQ(frame_->GetTimerInterval(kAutoSaveTimer), 0x7FFFFFFFu);
}

// The frame follows its settings while it runs: a new auto-save interval restarts the
// timer, new display flags (the factory reset's) show their bars and are the ones the
// frame writes back when it goes.
TEST_F(MainFrameTest, TheAutoSaveIntervalAndTheDisplayFlagsFollowTheirSettings) {
    ReopenWith("[Save]\nAutoTime=1\n");
    // Setting the value is enough to restart the timer, even before the settings are saved.
    ASSERT_TRUE(TheSettings().SetInt(setting::kSaveAutoTime, 3));
    EXPECT_EQ(frame_->GetTimerInterval(kAutoSaveTimer), 180'000u);
    ASSERT_TRUE(SaveSettings());

    EXPECT_FALSE(frame_->GetToolsToolBar()->IsShown());
    // The factory reset changes the settings underneath the running frame, which has to show the
    // bars without being reopened.
    Command(32919);
    EXPECT_EQ(frame_->GetDisplayFlags(), 0xC00000E3u);
    EXPECT_TRUE(frame_->GetToolsToolBar()->IsShown());
    EXPECT_TRUE(frame_->GetPaintToolBar()->IsShown());
    EXPECT_TRUE(frame_->GetColorToolBar()->IsShown());
    // An interval of 0 means that no automatic save is running.
    EXPECT_EQ(frame_->GetTimerInterval(kAutoSaveTimer), 0u);  // [Save] AutoTime=0
    Close();
    // The same bits as 0xC00000E3 above, read back as a signed number. Had the frame kept its old
    // flags, it would have overwritten the reset ones here.
    EXPECT_EQ(zt::GetPrivateProfileInt("Tip", "Show", 0, program_ / "zt.ini"), -1073741597);
    Open();
}

TEST_F(MainFrameTest, StartUpSettingsAndTheMirrorPairsFile) {
    // The files are written while no frame is open. A closing frame writes zt.hmr itself and would
    // replace the one prepared here.
    Close();
    // A version-1 zt.hmr holds the first 42 pairs; the yarn table its 16 sections.
    std::vector<uint8_t> hmr = {1, 0, 0, 0};
    // 84 bytes for 42 pairs, with values from 200 to 249 that start over at i = 50.
    for (int i = 0; i < 84; ++i) hmr.push_back(static_cast<uint8_t>(200 + i % 50));
    std::ofstream(program_ / "Src/zt.hmr", std::ios::binary).write(reinterpret_cast<const char*>(hmr.data()), hmr.size());
    // The values leave out 10, so a table merely numbered from 1 to 16 would not pass for this
    // one.
    const std::vector<uint8_t> yarn = {1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 12, 13, 14, 15, 16, 17};
    std::ofstream(program_ / "Src/yarn_dumu", std::ios::binary).write(reinterpret_cast<const char*>(yarn.data()), yarn.size());
    // The table outlives the frame, so it is emptied first; what it holds after Open() must come
    // from the file.
    GetYarnDumu().fill(0);
    ASSERT_TRUE(program_.WriteIni(
        "[BMP]\nDESWIDTH=600\nDESHEIGHT=800\n[Compile]\nSHOE_KNIT=1\n[InitData]\nDECMISS=1\n"));
    Open();

    EXPECT_EQ(std::vector<uint8_t>(GetYarnDumu().begin(), GetYarnDumu().end()), yarn);
    EXPECT_EQ(TheFileDlgSettings().outputWidth, 600);
    EXPECT_EQ(TheFileDlgSettings().outputHeight, 800);
    EXPECT_NE(frame_->ViewFlags() & kViewShoeKnit, 0u);
    EXPECT_NE(frame_->ViewFlags() & kViewDecMiss, 0u);
    // Read at start only: a saved change waits for the next start.
    ASSERT_TRUE(TheSettings().SetInt(setting::kInitDataDecMiss, 0) && TheSettings().Save());
    EXPECT_NE(frame_->ViewFlags() & kViewDecMiss, 0u);
    const MirrorPairTable pairs = frame_->GetMirrorPairs();  // a copy: the frame goes below
    EXPECT_TRUE(std::equal(pairs.begin(), pairs.begin() + 84, hmr.begin() + 4));
    // A short file does not shorten the table: the pairs it lacks keep their built-in values.
    EXPECT_TRUE(std::equal(pairs.begin() + 84, pairs.end(), BuiltinMirrorPairs().begin() + 84));

    Close();
    std::ifstream in(program_ / "Src/zt.hmr", std::ios::binary);
    const std::vector<uint8_t> written((std::istreambuf_iterator<char>(in)), {});
    // The file is written in the newer form whatever it was read as: 4 bytes of header starting
    // with 2, then all 60 pairs in 120 bytes.
    ASSERT_EQ(written.size(), 124u);
    EXPECT_EQ(std::vector<uint8_t>(written.begin(), written.begin() + 4), (std::vector<uint8_t>{2, 0, 0, 0}));
    EXPECT_TRUE(std::equal(written.begin() + 4, written.end(), pairs.begin()));
    GetYarnDumu().fill(0);
    Open();
}

// The built-in shoe modules are loaded with the frame; a close the user cancels keeps
// them, one that goes through empties the table.
TEST_F(MainFrameTest, OnlyAClosedFrameLetsTheShoeModulesGo) {
    EXPECT_FALSE(GetShoeModules()[200].empty());
    ASSERT_NE(frame_->OpenDocumentFile(WriteDesign("kept")), nullptr);
    // A modified design makes the close ask, which gives the user the chance to cancel it.
    GetActiveDoc()->SetModifiedFlag(true);
    messages_.Answer(zt::IDCANCEL);
    // Closed without force, so a Cancel can stop it. The frame, its page and the module table must
    // then be as before.
    frame_->Close();
    ASSERT_EQ(messages_.shown.size(), 1u);
    EXPECT_EQ(frame_->GetClient()->GetPageCount(), 1u);
    EXPECT_FALSE(GetShoeModules()[200].empty());

    // The fixture's close answers No and forces the matter, so this one goes through and empties
    // the table.
    Close();
    EXPECT_TRUE(GetShoeModules()[200].empty());
    Open();
}

TEST_F(MainFrameTest, TheFolderToLocateIsTheActiveDesignsOrTheProgramFolder) {
    // With no design open the program folder is the fallback.
    EXPECT_EQ(frame_->FolderToLocate(), zt::ProgramFolder());
    ASSERT_NE(frame_->OpenDocumentFile(WriteDesign("piece")), nullptr);
    EXPECT_EQ(frame_->FolderToLocate(), designs_.Path());
}

TEST_F(MainFrameTest, TheScreenRastersStartAtTheDisplaysSizeAndGrow) {
    const wxSize display = wxDisplay(0u).GetGeometry().GetSize();
    for (int index : {0, 1}) {
        // Asking for a single pixel shows the starting size, since a raster is never handed out
        // smaller than it already is.
        const draw::Raster& raster = frame_->GetScreenRaster(index, wxSize(1, 1));
        EXPECT_EQ(wxSize(raster.width(), raster.height()), display) << index;
    }
    const draw::Raster& grown = frame_->GetScreenRaster(1, wxSize(display.x + 100, 10));
    // Each side grows separately: the width takes the larger request, while the height stays at
    // the display's because 10 is less.
    EXPECT_EQ(wxSize(grown.width(), grown.height()), wxSize(display.x + 100, display.y));
    // The two rasters do not share their size, so growing the second leaves the first alone.
    EXPECT_EQ(frame_->GetScreenRaster(0, wxSize(1, 1)).width(), display.x);
}

// A stand-in program that appends its first argument, or its own name, to `log`.
void WriteStubProgram(const std::string& path, const std::string& log) {
    // The shell puts its own path, $0, in place of an argument that is absent or empty. A program
    // started without arguments can thus be recognised in the log.
    ASSERT_TRUE(zt_test::WriteTextFile(path, "#!/bin/sh\nprintf '%s\\n' \"${1:-$0}\" >> '" + log + "'\n"));
    ASSERT_EQ(chmod(path.c_str(), 0755), 0);
}

// The lines the stubs logged, once `count` of them are there.
std::vector<std::string> LoggedLines(const std::string& log, size_t count) {
    // The stubs run as processes of their own, so the log is read over and over until enough lines
    // are in it. When the wait runs out the lines found so far are returned, which may be too few.
    std::vector<std::string> lines;
    PumpUntil([&] {
        lines.clear();
        std::ifstream in(log);
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines.size() >= count;
    });
    return lines;
}

TEST_F(MainFrameTest, TheOutsideProgramCommandsOpenWhatTheyNameOrSayWhatIsMissing) {
    zt_test::TempFolder bin;
    const std::string log = bin / "log";
    WriteStubProgram(bin / "xdg-open", log);
    // The search path holds nothing but the stub folder, so a real xdg-open on the machine is out
    // of reach and nothing opens on the screen.
    zt_test::ScopedEnv path("PATH", bin.Path());
    const std::string manual = program_ / "PLAIVO.pdf";
    const std::string paint = program_ / "paint";
    const std::string calculator = program_ / "Calculator";

    // Nothing there but the opener: each command names what it misses.
    for (int id : {32832, 32845, 32846}) Command(id);
    ASSERT_EQ(messages_.shown.size(), 3u);
    EXPECT_EQ(messages_.shown[0].text, "找不到文件: " + manual);
    EXPECT_EQ(messages_.shown[1].text, "找不到程序: " + paint);
    EXPECT_EQ(messages_.shown[2].text, "找不到程序: " + calculator);
    for (const auto& box : messages_.shown) EXPECT_EQ(box.caption, "信息");

    // With them: the manual, the drives, the web address and the folder go to the opener;
    // the two programs start themselves.
    ASSERT_TRUE(zt_test::WriteTextFile(manual, "%PDF"));
    WriteStubProgram(paint, log);
    WriteStubProgram(calculator, log);
    messages_.shown.clear();
    // The order of the ids sets the expected order below: the first four pass what they open to
    // the stub opener, the last two log their own paths.
    std::vector<std::string> opened;
    for (int id : {32832, 32850, 32851, 32888, 32845, 32846}) {
        Command(id);
        // at() throws when no line arrived, so a command that started nothing fails the test
        // instead of reading past the end.
        opened.push_back(LoggedLines(log, 1).at(0));
        // The log is removed after each command; otherwise the next wait would be met at once by
        // the old line.
        std::filesystem::remove(log);
    }
    EXPECT_EQ(opened, (std::vector<std::string>{manual, "/", std::string(kAboutSettings.homePage), zt::ProgramFolder(),
                                                paint, calculator}));
    EXPECT_TRUE(messages_.shown.empty());

    // Without the opener on the path: it is the opener that is named.
    zt_test::TempFolder empty;
    // Hides the first PATH until the test ends. The two are restored in reverse order, so the
    // original value comes back last.
    zt_test::ScopedEnv noOpener("PATH", empty.Path());
    Command(32850);
    ASSERT_EQ(messages_.shown.size(), 1u);
    EXPECT_EQ(messages_.shown[0].text, "找不到程序: xdg-open");
}

TEST_F(MainFrameTest, TheUpgradeRecordCommandWithoutItsFileShowsAnEmptyListAlone) {
    // Starts at 1, so a dialog that never came up or has no such list fails the check for 0.
    size_t lines = 1;
    wxTheApp->CallAfter([&] {
        for (wxWindow* window : wxTopLevelWindows) {
            auto* dialog = dynamic_cast<CUpgradeRecordDlg*>(window);
            if (dialog == nullptr || !dialog->IsModal()) continue;
            if (auto* list = dynamic_cast<wxListBox*>(zt::ui::FindDlgItem(dialog, 1413))) lines = list->GetCount();
            dialog->EndModal(wxID_OK);
        }
    });
    Command(32908);
    EXPECT_EQ(lines, 0u);
    EXPECT_TRUE(messages_.shown.empty());
}

TEST_F(MainFrameTest, TheUpgradeRecordCommandShowsTheRecords) {
    // Two records, each a four-byte length, low byte first, and then that many bytes of text with
    // its closing zero: "b" with length 2, then "a" with length 2.
    const std::vector<uint8_t> rcd = {2, 0, 0, 0, 'b', 0, 2, 0, 0, 0, 'a', 0};
    std::ofstream(program_ / "Rcd", std::ios::binary).write(reinterpret_cast<const char*>(rcd.data()), rcd.size());
    std::vector<std::string> listed;
    wxTheApp->CallAfter([&] {
        for (wxWindow* window : wxTopLevelWindows) {
            auto* dialog = dynamic_cast<CUpgradeRecordDlg*>(window);
            if (dialog == nullptr || !dialog->IsModal()) continue;
            if (auto* list = dynamic_cast<wxListBox*>(zt::ui::FindDlgItem(dialog, 1413)))
                for (const wxString& line : list->GetStrings()) listed.push_back(line.utf8_string());
            dialog->EndModal(wxID_OK);
        }
    });
    Command(32908);
    // The second record of the file is listed first.
    EXPECT_EQ(listed, (std::vector<std::string>{"a", "b"}));
}

TEST_F(MainFrameTest, FactoryResetAndTheUpgradeNotice) {
    // A count that is not part of the factory settings, put there to show that the reset writes
    // its own keys and leaves the rest of the file in place.
    ASSERT_TRUE(program_.WriteIni("[InsertDelSet]\nInsertRowNum=7\n"));
    Command(32919);
    EXPECT_EQ(zt::GetPrivateProfileInt("LType", "LDumu", 0, program_ / "zt.ini"), 12);
    EXPECT_EQ(zt::GetPrivateProfileInt("InsertDelSet", "InsertRowNum", 0, program_ / "zt.ini"), 7);
    EXPECT_TRUE(messages_.shown.empty());

    Command(32891);
    ASSERT_EQ(messages_.shown.size(), 1u);
    EXPECT_EQ(messages_.shown[0].text, "您的软件已经是最新版本");
    EXPECT_EQ(messages_.shown[0].caption, "信息");
    EXPECT_EQ(messages_.shown[0].type, zt::MB_OK | zt::MB_ICONINFORMATION);
    // Programs missing from the program folder start nothing and say which is missing.
    Command(32845);
    Command(32846);
    ASSERT_EQ(messages_.shown.size(), 3u);
    EXPECT_EQ(messages_.shown[1].text, "找不到程序: " + (program_ / "paint"));
    EXPECT_EQ(messages_.shown[2].text, "找不到程序: " + (program_ / "Calculator"));
}

TEST_F(MainFrameTest, AClipboardPictureBecomesThePasteBuffer) {
    wxImage picture(5, 3);
    picture.SetRGB(wxRect(0, 0, 5, 3), 255, 255, 255);
    {
        // The locker closes the clipboard at the end of this block. It has to be closed before the
        // events are pumped, because the frame opens it in turn to fetch the picture.
        wxClipboardLocker open(wxTheClipboard);
        ASSERT_FALSE(!open);
        // The clipboard takes over the data object, so it is not deleted here.
        ASSERT_TRUE(wxTheClipboard->SetData(new wxBitmapDataObject(wxBitmap(picture, 16))));
    }
    ASSERT_TRUE(PumpUntil([&] { return frame_->GetPasteBuffer().width == 5; }));
    EXPECT_EQ(frame_->GetPasteBuffer().height, 3);
    // One code for each pixel: 5 times 3.
    EXPECT_EQ(frame_->GetPasteBuffer().codes.size(), 15u);
}

TEST_F(MainFrameTest, FileOpenOpensTheChosenDesignAsAPage) {
    const std::string path = WriteDesign("chosen");
    zt::ui::ScriptedDialogs dialogs;
    // One answer is queued, for the first dialog. The second dialog further down finds none left
    // and counts as cancelled.
    dialogs.AnswerFile({.button = wxID_OK, .paths = {path}});
    OpenProjectFromDialog(*frame_);
    ASSERT_EQ(dialogs.fileRequests.size(), 1u);
    EXPECT_EQ(dialogs.fileRequests[0].filter, "sch(*.sch)|*.sch|bmp(*.bmp)|*.bmp|");
    ASSERT_NE(GetActiveDoc(), nullptr);
    EXPECT_EQ(GetActiveDoc()->GetWidth(), 12);
    EXPECT_EQ(frame_->GetTitle().utf8_string(), "PLAIVO - [chosen.sch]");
    // Cancel opens nothing more.
    OpenProjectFromDialog(*frame_);
    EXPECT_EQ(frame_->GetClient()->GetPageCount(), 1u);
}

TEST_F(MainFrameTest, OpeningARecentDesignShowsTheBusyCursorAndADamagedPictureIsNamed) {
    const std::string path = WriteDesign("damaged");
    ASSERT_NE(frame_->OpenDocumentFile(path), nullptr);  // now first of the recent files
    Command(57602);
    ASSERT_EQ(frame_->GetClient()->GetPageCount(), 0u);
    const std::string bmp = designs_ / "damaged.bmp";
    // The picture beside the project is cut to 20 bytes while the .sch stays whole, so the message
    // has to name the .bmp and not the file that was asked for.
    std::filesystem::resize_file(bmp, 20);

    std::vector<std::pair<std::string, bool>> shown;  // text, busy while shown
    // A handler of its own takes the place of messages_ for a moment, because it has to note
    // whether the busy cursor is up while the box is shown.
    const zt::MessageBoxHandler previous =
        zt::SetMessageBoxHandler([&](std::string_view text, std::string_view, uint32_t) {
            shown.emplace_back(std::string(text), wxIsBusy());
            return zt::IDOK;
        });
    Command(zt::ui::kRecentFileFirstId);
    // Put back before the checks, so that the fixture's answers serve again when the frame closes.
    zt::SetMessageBoxHandler(previous);
    EXPECT_EQ(shown, (std::vector<std::pair<std::string, bool>>{{bmp + ": 打开文件失败", true}}));
    // The busy cursor has to end on the failing way out too.
    EXPECT_FALSE(wxIsBusy());
    EXPECT_EQ(frame_->GetClient()->GetPageCount(), 0u);
}

// The project's files, each with its bytes.
std::map<std::string, std::vector<uint8_t>> FilesOf(const std::string& folder) {
    // Keyed by file name, so comparing two of these maps shows a file added, removed or changed in
    // a single check.
    std::map<std::string, std::vector<uint8_t>> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        std::ifstream in(entry.path(), std::ios::binary);
        files[entry.path().filename().string()] = {std::istreambuf_iterator<char>(in), {}};
    }
    return files;
}

// Save As, Ctrl+S of a new design and Save of a design onto the file of another open
// design are refused with a message naming it, whatever spelling of its path was chosen:
// the other design's files stay as they were and no two tabs name the same file.
TEST_F(MainFrameTest, ASaveOntoTheFileOfAnotherOpenDesignIsRefused) {
    const std::string first = WriteDesign("first");
    // New designs are 20 wide and the one on disk 12, so the width tells which of them is the
    // active one.
    ReopenWith("[NewDocument]\nAuto=1\nRows=20\nCols=20\n");
    CKorvaneDocument* opened = frame_->OpenDocumentFile(first);
    ASSERT_NE(opened, nullptr);
    const auto before = FilesOf(designs_.Path());
    Command(57600);
    CKorvaneDocument* fresh = frame_->GetActiveDocument();
    ASSERT_NE(fresh, opened);
    ASSERT_EQ(fresh->Doc().GetWidth(), 20);
    fresh->SetModifiedFlag();

    const std::string refused = first + "\n已在另一个窗口中打开,不能保存到这个文件。";
    // The exact path, one with a detour and the name in capitals, and one without the suffix. All
    // three must be recognised as the open design's file before anything is written.
    const std::string spellings[] = {first, designs_.Path() + "/./FIRST.sch", designs_.Path() + "/first"};
    int asked = 0;
    // The new design has no path yet, so Save asks for a name just as Save As does, and both
    // commands show the dialog.
    for (const int command : {57603, 57604}) {
        for (const std::string& chosen : spellings) {
            SCOPED_TRACE(std::to_string(command) + " " + chosen);
            zt::ui::ScriptedDialogs dialogs;
            dialogs.AnswerFile({.button = wxID_OK, .paths = {chosen}});
            messages_.shown.clear();
            Command(command);
            ++asked;
            ASSERT_EQ(dialogs.fileRequests.size(), 1u);
            ASSERT_EQ(messages_.shown.size(), 1u);
            EXPECT_EQ(messages_.shown[0].text, refused);
            EXPECT_EQ(messages_.shown[0].caption, "信息");
            // Also catches a file newly created under one of the other spellings.
            EXPECT_EQ(FilesOf(designs_.Path()), before);
            EXPECT_EQ(fresh->GetTitle(), "Draw1");
            // A refused save must not leave the chosen path behind, or the next plain Save would
            // go there without asking.
            EXPECT_TRUE(fresh->Doc().GetSavePath().empty());
            EXPECT_TRUE(fresh->IsModified());
        }
    }
    // Two commands with three spellings each; shows that no combination was skipped.
    EXPECT_EQ(asked, 6);
    EXPECT_EQ(frame_->GetClient()->GetPageCount(), 2u);

    // Its own file and a free one are written as before.
    zt::ui::ScriptedDialogs dialogs;
    dialogs.AnswerFile({.button = wxID_OK, .paths = {designs_.Path() + "/second.sch"}});
    messages_.shown.clear();
    Command(57604);
    EXPECT_TRUE(messages_.shown.empty());
    EXPECT_EQ(fresh->GetTitle(), "second.sch");
    EXPECT_FALSE(fresh->IsModified());
    ASSERT_EQ(frame_->OpenDocumentFile(first), opened);  // its tab comes to the front
    ASSERT_EQ(frame_->GetActiveDocument(), opened);
    opened->SetModifiedFlag();
    // The path belongs to this very design, so the rule against open files must not stop it, and
    // no dialog is needed.
    Command(57603);
    EXPECT_TRUE(messages_.shown.empty());
    EXPECT_FALSE(opened->IsModified());
    // And the design saved as second.sch cannot go over first.sch either.
    ASSERT_EQ(frame_->OpenDocumentFile(designs_.Path() + "/second.sch"), fresh);
    dialogs.AnswerFile({.button = wxID_OK, .paths = {first}});
    Command(57604);
    ASSERT_EQ(messages_.shown.size(), 1u);
    EXPECT_EQ(messages_.shown[0].text, refused);
    // The refusal leaves the design with the name and file it had.
    EXPECT_EQ(fresh->GetTitle(), "second.sch");
}

TEST_F(MainFrameTest,
       FileDialogsStartInTheFolderOfTheLastDesignOpenedOrSavedAndKeepItInTheSettings) {
    zt_test::TempFolder home;
    // The home folder is where the dialogs start while no folder is remembered, so it is replaced
    // by one the test knows.
    zt_test::ScopedEnv homeEnv("HOME", home.Path());
    zt::ui::ScriptedDialogs dialogs;
    OpenProjectFromDialog(*frame_);  // cancelled
    ASSERT_EQ(dialogs.fileRequests.size(), 1u);
    EXPECT_EQ(dialogs.fileRequests[0].folder, home.Path()) << "the first time";

    ASSERT_NE(frame_->OpenDocumentFile(WriteDesign("opened")), nullptr);
    OpenProjectFromDialog(*frame_);
    // Opening a design by its path counts too; the folder need not come from a dialog.
    EXPECT_EQ(dialogs.fileRequests.at(1).folder, designs_.Path());

    // Saved elsewhere: the dialogs follow, also after a restart.
    zt_test::TempFolder elsewhere;
    dialogs.AnswerFile({.button = wxID_OK, .paths = {elsewhere / "moved.sch"}});
    Command(57604);
    ASSERT_EQ(frame_->GetTitle().utf8_string(), "PLAIVO - [moved.sch]");
    // Request 2 is the Save As dialog itself, which came up before the new folder was known.
    EXPECT_EQ(dialogs.fileRequests.at(2).folder, designs_.Path());
    // Written to the file at once, not when the frame closes.
    EXPECT_EQ(zt::GetPrivateProfileString("FileDialog", "Folder", "", program_ / "zt.ini"),
              elsewhere.Path());
    // The ini's own text is handed back as it stands, since ReopenWith would otherwise replace it
    // and lose the remembered folder.
    ReopenWith(zt_test::ReadTextFile(program_ / "zt.ini"));
    OpenProjectFromDialog(*frame_);
    EXPECT_EQ(dialogs.fileRequests.at(3).folder, elsewhere.Path());
}

TEST_F(MainFrameTest, TheTipIsCreatedForTheFrame) {
    Close();
    // The frame holds a pointer to this local object, so the frame must be closed before the test
    // returns. The one opened at the end is made without it, for TearDown to close.
    CZTTooltip tip;
    frame_ = new CMainFrame(&tip);
    EXPECT_TRUE(frame_->IsCreated());
    EXPECT_NE(tip.GetTipWindow(), nullptr);
    EXPECT_EQ(tip.GetTipWindow()->GetParent(), frame_);
    // The named stitch and number pictures are there for the mark-up, 16 x 16 each;
    // another name takes no room.
    EXPECT_EQ(tip.MeasureText("<img=stitch12>").cx, 16);
    EXPECT_EQ(tip.MeasureText("<img=NUM255>").cx, 16);
    EXPECT_EQ(tip.MeasureText("<img=stitch256>").cx, 0);
    frame_->ShowMaximised();
    ASSERT_TRUE(PumpUntil([&] { return frame_->IsShownOnScreen(); }));
    Close();
    Open();
}

TEST_F(MainFrameTest, TheColourBarNamesTheCodeUnderThePointerInTheTip) {
    Close();
    ASSERT_TRUE(program_.WriteIni("[Tip]\nShow=-1073741597\n"));  // the colour bar shown
    CZTTooltip tip;
    frame_ = new CMainFrame(&tip);
    frame_->ShowMaximised();
    // The bar's codes a row follow its width: the frame laid out at its final size first.
    ASSERT_TRUE(zt_test::PumpUntilLaidOut(frame_, wxDisplay(0u).GetClientArea().GetSize()));
    ASSERT_TRUE(frame_->GetColorToolBar()->IsShownOnScreen());
    CColorToolBar* bar = frame_->GetColorToolBar();
    // 40 codes a row on the 1920-pixel screen, the right page buttons inside the bar.
    EXPECT_EQ(bar->Model().CodesPerRow(), 40);
    const ColorBarModel::Rect right = bar->Model().PageButtonRect(true, 1);
    EXPECT_LE(right.left + right.width, bar->GetClientSize().x);

    const auto& tools = tip.Tools().Tools();
    // The tip is found by the bar's text because its index depends on how many tools were added
    // before it.
    const auto tool = std::find_if(tools.begin(), tools.end(),
                                   [](const zttip::tagToolInfo& t) { return t.text == kColorToolBarTipText; });
    ASSERT_NE(tool, tools.end());
    const int index = static_cast<int>(tool - tools.begin());
    struct Case { wxPoint at; std::string text; };
    const ColorBarModel::Rect cell = bar->Model().NumberHalf(43);  // second row, code 43
    for (const Case& c : std::vector<Case>{{{cell.left + 5, cell.top + 5}, std::string(GetCodeName(43, false))},
                                           {{30, 30}, ""}}) {  // the swatch has no tip
        ASSERT_TRUE(zt_test::MovePointerTo(bar, c.at));
        zttip::tagToolInfo record;
        // The tip works out its text when asked, from where the pointer really is. Over the swatch
        // it returns 0 and leaves the text empty.
        EXPECT_EQ(tip.GetToolText(index, record), c.text.empty() ? 0 : 1);
        EXPECT_EQ(record.text, c.text);
    }
    // With shoe knitting on, the cells take the shoe-knitting names.
    bar->SetCurCode(200);  // the page at 160: code 200 is cell 40
    const ColorBarModel::Rect shoeCell = bar->Model().NumberHalf(40);
    const wxPoint at(shoeCell.left, shoeCell.top);
    EXPECT_EQ(bar->GetTipText(at), GetCodeName(200, false));
    // The flag is changed under the running bar, and the next request for a text must already
    // follow it.
    frame_->ViewFlags() |= kViewShoeKnit;
    EXPECT_EQ(bar->GetTipText(at), GetCodeName(200, true));
    // Without this difference the two checks before it would pass even if the flag were ignored.
    EXPECT_NE(GetCodeName(200, true), GetCodeName(200, false));
    Close();
    Open();
}

TEST_F(MainFrameTest, ACellClickGoesToTheShownPickersOfTheActiveDesign) {
    CColorToolBar* bar = frame_->GetColorToolBar();
    // Setting the code first turns the bar to the page that shows it; the cell is then the code
    // less the page's first one. The click itself has to carry the code on to the pickers.
    const auto click = [&](uint8_t code) {
        bar->SetCurCode(code);  // its page
        const ColorBarModel::Rect cell = bar->Model().NumberHalf(code - bar->Model().FirstCode());
        zt_test::SendClick(bar, wxPoint(cell.left + 5, cell.top + 5));
        EXPECT_EQ(bar->GetCurCode(), code);
    };
    click(3);  // no design: only the bar changes
    CKorvaneDocument* document = frame_->OpenDocumentFile(WriteDesign("picked"));
    ASSERT_NE(document, nullptr);
    click(4);  // no pickers yet

    std::array<uint8_t, 256> present{};
    // The array is indexed by colour code, so the dialog gets three rows, for codes 1, 5 and 200.
    present[1] = present[5] = present[200] = 1;
    document->ShowReplaceColorDlg(nullptr, present.data(), static_cast<int>(present.size()), 0, false);
    CReplaceColorDlg* replace = document->GetReplaceColorDlg();
    ASSERT_NE(replace, nullptr);
    replace->GetList()->EditLabel(1);  // the row of code 5 is the current one
    click(7);
    const auto replacements = [&] {
        std::vector<std::string> texts;
        // Column 2 holds the replacement, which is the row's own code until another is picked.
        for (long row = 0; row < replace->GetList()->GetItemCount(); ++row)
            texts.push_back(replace->GetList()->GetItemText(row, 2));
        return texts;
    };
    EXPECT_EQ(replacements(), (std::vector<std::string>{"1", "7", "200"}));

    CKorvaneView* pattern = nullptr;
    for (zt::ui::ZtView* view : document->GetViews())
        if (pattern == nullptr) pattern = dynamic_cast<CKorvaneView*>(view);
    ASSERT_NE(pattern, nullptr);
    pattern->ShowColorStackDlg();
    CColorStackDlg* stack = pattern->GetColorStackDlg();
    // The stack dialog adds a code or takes it off again: {9}, {9, 11}, {11}. The replace dialog
    // gets the same clicks, and its current row simply keeps the last one, 9.
    for (uint8_t code : {9, 11, 9}) click(code);  // 9 twice: taken off again
    EXPECT_EQ(stack->GetList()->GetCodes(), std::vector<uint8_t>{11});
    EXPECT_EQ(replacements(), (std::vector<std::string>{"1", "9", "200"}));

    // Hidden pickers are left alone.
    replace->Hide();
    stack->Hide();
    // Code 12 is in neither list, so a click that still reached a hidden dialog would show in one
    // of the checks below.
    click(12);
    EXPECT_EQ(stack->GetList()->GetCodes(), std::vector<uint8_t>{11});
    EXPECT_EQ(replacements(), (std::vector<std::string>{"1", "9", "200"}));
}

}  // namespace main_frame_test
}  // namespace korvane

// The real main frame in this process: its title's mailbox, the mailbox "CZTKnitTip",
// the document's open command, the tool bar and menu, and the pane grid's proportions
// and presses.

#include <algorithm>

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/display.h>
#include <wx/statusbr.h>
#include <wx/menu.h>
#include <wx/toolbar.h>

#include "libs/simpanel/panel_ids.h"
#include "libs/zttip/zt_tooltip.h"
#include "platform/ipc/mailbox.h"
#include "platform/ui/dialog_runner.h"
#include "platform/win/message_box.h"
#include "platform/ui/mailbox_source.h"
#include "platform/ui/raster_printout.h"
#include "stovik/core/view_symbols.h"
#include "stovik/ui/con_view.h"
#include "stovik/ui/dialog_panel.h"
#include "stovik/ui/dropdown_list.h"
#include "stovik/ui/knit_tip.h"
#include "stovik/ui/line_number_view.h"
#include "stovik/ui/main_frame.h"
#include "stovik/ui/panes.h"
#include "stovik/ui/res_menu.h"
#include "stovik/ui/res_toolbar.h"
#include "stovik/ui/stovik_document.h"
#include "stovik/ui/stovik_view.h"
#include "stovik/ui/value_button.h"
#include "tests/integration/compiled_project.h"
#include "tests/stovik/ui/shell_project.h"
#include "tests/support/gui_harness.h"
#include "tests/support/peer_message.h"
#include "tests/support/program_folder.h"

namespace shell_frame_test {

using stovik::CMainFrame;

// Runs the whole main frame inside the test process and drives it by mailbox messages, menu
// commands, mouse events and resizing. The fixture sets a runtime folder and a program folder,
// registers the fixed mailbox and shows a frame of 1000 × 700 before a test starts. A test then
// acts and compares the title, the document's core, the view's image, the panel's fields and the
// recorded message boxes. The pane lookups are shared by the whole process, so one frame has to be
// gone before the next is made.
class ShellFrame : public ::testing::Test {
protected:
    // A failed assertion here skips the test's body, but TearDown still runs, so frame_ may then
    // be null or point to a frame that was not fully created.
    void SetUp() override {
        stovik::KnitTip().RegisterWindowClass(stovik::kKnitTipMailbox);
        frame_ = new CMainFrame(wxSize(1000, 700));
        ASSERT_TRUE(frame_->IsCreated());
        ASSERT_TRUE(zt_test::ShowAt(frame_, wxRect(0, 0, 1000, 700)));
    }
    // Destroy merely schedules a top-level window for deletion, so events are pumped until wx
    // lists no such window; otherwise the next test could find the panes of this frame.
    void TearDown() override {
        if (frame_ != nullptr) frame_->Destroy();
        zt_test::PumpUntil([] { return wxTopLevelWindows.IsEmpty(); }, 2000);
    }

    // Given as UTF-8 because it is compared with paths held as plain byte strings.
    std::string Title() const { return frame_->GetTitle().utf8_string(); }
    // Sends a message from another process and waits until it was handled here.
    void SendFromPeer(const std::string& target, int dwData, const std::string& text) {
        EXPECT_TRUE(zt_test::SendFromPeer(target, dwData, text)) << target << " " << dwData << " " << text;
    }
    // The handlers run before ProcessWindowEvent returns, so a test can check the effect of a
    // command right after this call. The event enters at the frame, which then has to pass it on
    // to the document or the view.
    void SendCommand(int id) {
        wxCommandEvent command(wxEVT_MENU, id);
        command.SetEventObject(frame_);
        frame_->ProcessWindowEvent(command);
    }

    // Members are built in this order and before SetUp, so the runtime folder is in force when the
    // mailboxes are registered. They are destroyed in reverse, which keeps the folder setting
    // until the others are gone.
    zt_test::ScopedEnv runtime_{"XDG_RUNTIME_DIR", zt_test::ProcessRuntimeFolder()};
    zt_test::ScopedProgramFolder program_;
    zt_test::TempFolder projects_;
    // Boxes the program raises are recorded in shown with their text and caption, so a test can
    // also require that none appeared.
    zt::ScriptedMessageBoxes boxes_;
    // wx deletes the frame after Destroy. A test that destroys it itself must set this to null, or
    // TearDown would call Destroy on a deleted frame.
    CMainFrame* frame_ = nullptr;
};

// The mailbox here is named by the frame's title. Opening a project changes the title to
// "Stovik[path]", and with it the mailbox "Stovik" goes away, so later messages need the fixed
// mailbox name.
TEST_F(ShellFrame, APathSentToTheTitleOpensTheProjectAndTheTitleIsNoLongerFound) {
    const std::string path = stovik_test::WriteShellProject(projects_.Path(), "first");
    EXPECT_EQ(Title(), "Stovik");
    EXPECT_TRUE(zt::MailboxExists("Stovik"));

    SendFromPeer("Stovik", 0, path);
    EXPECT_EQ(Title(), "Stovik[" + path + "]");
    EXPECT_EQ(frame_->GetDocument().Core().m_strPath, path);
    EXPECT_EQ(frame_->GetDocument().Core().m_nWidth, stovik_test::kShellProjectWidth);
    EXPECT_TRUE(boxes_.shown.empty());
    // The design program's title lookup fails from now on.
    EXPECT_FALSE(frame_->IsTitleListening());
    EXPECT_FALSE(zt::MailboxExists("Stovik"));
}

// What the design program does after a compile: the project's path to the title.
TEST_F(ShellFrame, ACompiledDesignSentToTheTitleShowsItsRowsAndItsFirstLine) {
    // The expected width, row count and line count are taken from the project compiled here, not
    // from constants, so they follow the compiler if its output changes.
    zt_test::CompiledProject project;
    zt_test::CompileProject(project, 0, false);
    ASSERT_TRUE(project.compiled);
    const std::string path = project.base + ".sch";
    SendFromPeer("Stovik", 0, path);
    EXPECT_EQ(Title(), "Stovik[" + path + "]");

    const stovik::CStovikDoc& doc = frame_->GetDocument().Core();
    // Asserted before the loop below, which would run zero times and pass on a document left
    // empty.
    ASSERT_EQ(doc.m_nWidth, project.width);
    ASSERT_EQ(doc.m_nHeight, project.datLines);
    ASSERT_EQ(doc.LineCount(), project.conLines);
    // The view shows every needle row as the .dat holds it, and paints them.
    const stovik::CStovikView& view = *stovik::FindStovikView();
    // Rows and needles count from 1, while m_pRows is one flat array that starts at 0 and holds
    // row after row. With a width of 100, needle 3 of row 2 is element (2 - 1) * 100 + 3 - 1 =
    // 102. The mask keeps the low four bits, the part that the view's cell must match.
    for (int row = 1; row <= doc.m_nHeight; ++row)
        for (int needle = 1; needle <= doc.m_nWidth; ++needle)
            ASSERT_EQ(view.Image().Cell(needle, row), doc.m_pRows[(row - 1) * doc.m_nWidth + needle - 1] & 0x0F)
                << needle << "," << row;
    // Update paints the invalidated area at once instead of leaving it to a later paint event, so
    // the last frame can be checked on the next line.
    frame_->Update();
    EXPECT_GT(view.LastFrame().width(), 0);
    // The panel on the first control line.
    ASSERT_NE(stovik::FindPanel(), nullptr);
    EXPECT_EQ(stovik::FindPanel()->State().Row(), 1);
    EXPECT_EQ(stovik::FindPanel()->State().RowCount(), project.conLines);
    EXPECT_EQ(stovik::FindPanel()->GetDlgItemText(1130), "第1/" + std::to_string(project.conLines) + "行");
}

// The second message has to fail without a trace in the open document: title, path and height must
// still be those of the first project, although the read had already begun when the fault in the
// .con file came up.
TEST_F(ShellFrame, TheMailboxOpensAProjectAndADamagedOneKeepsTheOpenProjectAndTitle) {
    const std::string first = stovik_test::WriteShellProject(projects_.Path(), "first");
    const std::string damaged = stovik_test::WriteShellProject(projects_.Path(), "damaged", true);
    SendFromPeer(stovik::kKnitTipMailbox, 2, first);
    ASSERT_EQ(Title(), "Stovik[" + first + "]");

    SendFromPeer(stovik::kKnitTipMailbox, 2, damaged);
    ASSERT_EQ(boxes_.shown.size(), 1u);
    EXPECT_EQ(boxes_.shown[0].text, "读取机器文件失败: " + projects_.Path() + "/damaged.con");
    EXPECT_EQ(boxes_.shown[0].caption, "信息");
    EXPECT_EQ(Title(), "Stovik[" + first + "]");
    EXPECT_EQ(frame_->GetDocument().Core().m_strPath, first);
    EXPECT_EQ(frame_->GetDocument().Core().m_nHeight, stovik_test::kShellProjectHeight);
}

// One uncompiled design is treated in two ways. Handed over by a message, it replaces the open
// project with an empty view and a status text; chosen in the Open dialog, it raises the error
// box.
TEST_F(ShellFrame, AnUncompiledDesignHandedOverEmptiesTheViewAndSaysSoWithoutABox) {
    const std::string first = stovik_test::WriteShellProject(projects_.Path(), "first");
    const std::string uncompiled = projects_.Path() + "/big.sch";
    // Just the .sch is written, with no machine files beside it, and that is what makes this
    // design uncompiled.
    ASSERT_TRUE(zt_test::WriteBinaryFile(uncompiled, stovik_test::Header(0, 1)));
    // The empty view, as at start.
    const int emptyRows = stovik::FindStovikView()->Image().Rows();
    const int emptyColumns = stovik::FindStovikView()->Image().Columns();
    // Shows that the view and the labels hold something before they are emptied, since finding
    // them empty later would otherwise prove nothing. An ASSERT in a lambda leaves just the
    // lambda, so after a failure here the test itself goes on.
    const auto openFirst = [&] {
        SendFromPeer(stovik::kKnitTipMailbox, 2, first);
        ASSERT_EQ(Title(), "Stovik[" + first + "]");
        const std::span<const uint8_t> loaded = stovik::FindStovikView()->Image().Shown();
        ASSERT_FALSE(std::all_of(loaded.begin(), loaded.end(), [](uint8_t c) { return c == 0; }));
        ASSERT_NE(stovik::FindPanel()->GetDlgItemText(simpanel::kIdSizeLabel), "");
        ASSERT_NE(stovik::FindDropdownBar()->GetDlgItemText(stovik::CDropdownList::IDC_EFFICIENCY), "效率：");
        // A project compiled without its speed file: the time label says which file it misses.
        ASSERT_EQ(stovik::FindPanel()->GetDlgItemText(simpanel::kIdTimeLabel), "估计单片时间：缺少速度文件 first.spd");
        ASSERT_NE(stovik::FindPanel()->GetDlgItemText(1131), "");
        ASSERT_NE(stovik::FindPanel()->GetDlgItemText(1232), "");
    };
    // The machine panel's columns: their row fields, labels, actions, lamps and carriers.
    const auto columnsEmpty = [] {
        stovik::CDialogPanel* panel = stovik::FindPanel();
        for (int id : {1131, 1150, 1151, 1152, 1664, 1665, 2050, 2051, 1154, 1153, 1682, 1700, 1232, 1687, 1703,
                       1165, 1166, 1167, 1168})
            EXPECT_EQ(panel->GetDlgItemText(id), "") << id;
        for (int id : {1158, 1159, 1161, 1162, 1157, 1160, 1163, 1164}) {
            // The cast gives null both for a missing id and for a control of another class, so
            // either one fails the assertion before GetValue is called.
            auto* button = dynamic_cast<stovik::CValueButton*>(panel->FindWindow(id));
            ASSERT_NE(button, nullptr) << id;
            EXPECT_EQ(button->GetValue(), 0) << id;
        }
        const stovik::PanelSwitches& switches = panel->Switches();
        // Ids in this range that are no lamp have no index and are passed over. The carriers below
        // are stricter: there an id without an index is a failure.
        for (int id = 1002; id <= 1129; ++id) {
            if (const std::optional<size_t> lamp = switches.Find(id)) {
                EXPECT_EQ(switches.on(*lamp), 0) << id;
            }
        }
        for (int id :
             {1133, 1134, 1135, 1136, 1137, 1138, 1139, 1140, 1142, 1143, 1144, 1145, 1146, 1147, 1148, 1149}) {
            const std::optional<size_t> carrier = switches.Find(id);
            ASSERT_TRUE(carrier.has_value()) << id;
            EXPECT_EQ(switches.on(*carrier), 0) << id;
        }
    };

    // An emptied label is mostly not an empty text: the time, model and efficiency labels keep
    // their captions with nothing after the colon, and the row label falls back to "第1行". The size
    // label does go blank. The status text is passed in because it names the design when there is
    // a path and says "not saved" when there is none.
    const auto expectEmptied = [&](const std::string& status) {
        EXPECT_TRUE(boxes_.shown.empty());
        EXPECT_EQ(Title(), "Stovik");
        const stovik::CStovikDoc& doc = frame_->GetDocument().Core();
        EXPECT_TRUE(doc.m_strPath.empty());
        EXPECT_EQ(doc.m_nWidth, 0);
        EXPECT_EQ(doc.LineCount(), 0);
        // Compared with the size read before anything was opened, not with zero, because emptying
        // must bring back the state at the start.
        EXPECT_EQ(stovik::FindStovikView()->Image().Rows(), emptyRows);
        EXPECT_EQ(stovik::FindStovikView()->Image().Columns(), emptyColumns);
        const std::span<const uint8_t> shown = stovik::FindStovikView()->Image().Shown();
        EXPECT_TRUE(std::all_of(shown.begin(), shown.end(), [](uint8_t c) { return c == 0; }));
        // The panel keeps nothing of the design shown before.
        const stovik::CDialogPanel* panel = stovik::FindPanel();
        EXPECT_EQ(panel->State().RowCount(), 0);
        EXPECT_EQ(panel->GetDlgItemText(simpanel::kIdSizeLabel), "");
        EXPECT_EQ(panel->GetDlgItemText(simpanel::kIdTimeLabel), "估计单片时间：");
        EXPECT_EQ(panel->GetDlgItemText(simpanel::kIdRowLabel), "第1行");
        const stovik::CDropdownList* bar = stovik::FindDropdownBar();
        EXPECT_EQ(bar->GetDlgItemText(stovik::CDropdownList::IDC_MODEL), "机型：");
        EXPECT_EQ(bar->GetDlgItemText(stovik::CDropdownList::IDC_EFFICIENCY), "效率：");
        EXPECT_EQ(frame_->GetStatusBar()->GetStatusText().utf8_string(), status);
        columnsEmpty();
    };
    openFirst();
    SendFromPeer(stovik::kKnitTipMailbox, 2, uncompiled);
    expectEmptied(uncompiled + ": 没有机器文件, 花样未编译");
    // The title names no project: the design program finds the frame by it again.
    SendFromPeer("Stovik", 0, uncompiled);
    // The document was already empty this time, so handing over the same design again must give
    // the same result.
    expectEmptied(uncompiled + ": 没有机器文件, 花样未编译");

    // A design never saved: its empty path, a lone terminating zero.
    for (const uint32_t dwData : {0u, 2u}) {
        // Opened anew in each round, because the round before has emptied the document.
        openFirst();
        const uint8_t empty[] = {0};
        // Called directly, without a peer process, on one zero byte that reads as an empty path.
        // Both values of dwData must give the same result, so bit 1 has no influence on the
        // emptying.
        stovik::OnKnitTipCopyData(dwData, empty);
        wxTheApp->ProcessPendingEvents();  // the path is opened once the message is answered
        expectEmptied("花样未保存, 没有机器文件");
    }

    // Chosen in the Open dialog, the same project is an error: its needle file is named.
    zt::ui::ScriptedDialogs dialogs;
    // The message boxes recorded so far are still none, as expectEmptied has checked, so the
    // single box counted below comes from this command.
    dialogs.AnswerFile({.button = wxID_OK, .paths = {uncompiled}});
    SendCommand(stovik::kIdFileOpen);
    ASSERT_EQ(boxes_.shown.size(), 1u);
    EXPECT_EQ(boxes_.shown[0].text, "读取机器文件失败: " + projects_.Path() + "/big.dat");
}

TEST_F(ShellFrame, OnlyAnExistingProjectFileFromTheMailboxIsOpened) {
    const std::string first = stovik_test::WriteShellProject(projects_.Path(), "first");
    SendFromPeer(stovik::kKnitTipMailbox, 2, first);
    ASSERT_EQ(Title(), "Stovik[" + first + "]");
    // This folder exists and has the right extension, so it is turned away for not being a file.
    // The missing path fails on existence and first.dat on its extension.
    std::filesystem::create_directories(projects_ / "folder.sch");
    for (const std::string& path : {projects_ / "missing.sch", projects_ / "first.dat", projects_ / "folder.sch",
                                    std::string()}) {
        // The empty string sent here leaves the project open, whereas the lone zero byte given to
        // OnKnitTipCopyData in the test before this one empties it. The two cases must stay apart.
        SendFromPeer(stovik::kKnitTipMailbox, 2, path);
        EXPECT_EQ(Title(), "Stovik[" + first + "]") << path;
        EXPECT_EQ(frame_->GetDocument().Core().m_strPath, first) << path;
    }
    EXPECT_TRUE(boxes_.shown.empty());
}

// The value 2 has bit 1 set and leaves the frame alone, while 0 has it clear and brings the frame
// up. The line message in the next test uses 3, which also has bit 1 set, and so it leaves the
// size unchanged as well.
TEST_F(ShellFrame, TheMailboxBringsTheFrameForwardUnlessBit1IsSet) {
    const wxSize display = wxDisplay(0u).GetClientArea().GetSize();
    // If the frame already filled the display, its size could not tell coming forward from staying
    // put.
    ASSERT_NE(frame_->GetSize(), display);
    SendFromPeer(stovik::kKnitTipMailbox, 2, "");
    // There is no event to wait for when nothing should happen, so a fixed time is pumped to let
    // an unwanted resize show itself.
    zt_test::PumpFor(100);
    EXPECT_EQ(frame_->GetSize(), wxSize(1000, 700));
    // What a second start without a file sends: the frame comes up, filling the display.
    SendFromPeer(stovik::kKnitTipMailbox, 0, "");
    // The new size arrives with later events, so it is polled for instead of being read at once.
    EXPECT_TRUE(zt_test::PumpUntil([&] { return frame_->GetSize() == display; }));
    EXPECT_EQ(Title(), "Stovik");
}

TEST_F(ShellFrame, ALineNumberFromTheMailboxMovesThePanelWithoutBringingTheFrameForward) {
    const std::string path = stovik_test::WriteShellProject(projects_.Path(), "six", false, 6);
    SendFromPeer(stovik::kKnitTipMailbox, 2, path);
    ASSERT_NE(stovik::FindPanel(), nullptr);
    ASSERT_EQ(stovik::FindPanel()->State().RowCount(), 6);
    // What the design program sends for a double-clicked pattern row: dwData 3, the line.
    for (const auto& [line, row] : {std::pair{5, 5}, {0, 5}, {7, 5}, {2, 2}}) {
        // The line number travels as two bytes, the low one first; the numbers used here fit into
        // the low byte.
        const uint8_t bytes[2] = {static_cast<uint8_t>(line), 0};
        EXPECT_EQ(zt::ui::SendCopyData(stovik::kKnitTipMailbox, 3, bytes, 5000), zt::SendResult::Delivered);
        EXPECT_EQ(stovik::FindPanel()->State().Row(), row) << line;
    }
    EXPECT_EQ(frame_->GetSize(), wxSize(1000, 700));
}

TEST_F(ShellFrame, TheOpenCommandOpensTheChosenProject) {
    const std::string path = stovik_test::WriteShellProject(projects_.Path(), "chosen");
    zt::ui::ScriptedDialogs dialogs;
    // Queued before the command, because the file dialog asks for its answer while SendCommand is
    // still running.
    dialogs.AnswerFile({.button = wxID_OK, .paths = {path}});
    SendCommand(stovik::kIdFileOpen);
    ASSERT_EQ(dialogs.fileRequests.size(), 1u);
    // The dialog lists projects whatever the case of their extension.
    EXPECT_NE(zt::ui::DialogWildcard(dialogs.fileRequests[0].filter, dialogs.fileRequests[0].style)
                  .find("*.[sS][cC][hH]"),
              std::string::npos);
    EXPECT_EQ(Title(), "Stovik[" + path + "]");

    // Cancel keeps what is open.
    SendCommand(stovik::kIdFileOpen);
    // The single queued answer was used up by the first command, so this request ends as a cancel.
    EXPECT_EQ(dialogs.fileRequests.size(), 2u);
    EXPECT_EQ(Title(), "Stovik[" + path + "]");
}

TEST_F(ShellFrame, TheToolBarHoldsTheToolsAndTheColoursInOrder) {
    const wxToolBar* bar = frame_->GetToolBar();
    ASSERT_NE(bar, nullptr);
    ASSERT_EQ(bar->GetToolsCount(), 22u);
    const int ids[6] = {32778, 32781, 32779, 32780, 32784, 32785};
    const char* tips[6] = {"空操作", "区域选择", "画点", "画线", "影象放大", "影象缩小"};
    for (int i = 0; i < 22; ++i) {
        const wxToolBarToolBase* tool = bar->GetToolByPos(i);
        // The first six places hold the tools, whose ids are not in numerical order. The sixteen
        // colours follow with consecutive ids: place 6 is 32790 and place 21 is 32805.
        const int id = i < 6 ? ids[i] : 32790 + (i - 6);
        EXPECT_EQ(tool->GetId(), id) << i;
        if (i < 6) {
            EXPECT_EQ(tool->GetShortHelp().utf8_string(), tips[i]) << i;
        }
        // The zoom buttons are plain buttons; the tools and colours show their state.
        EXPECT_EQ(tool->CanBeToggled(), id != 32784 && id != 32785) << i;
        EXPECT_EQ(tool->GetNormalBitmap().GetSize(), wxSize(22, 22)) << i;
    }
    // Each swatch shows its colour around the number.
    const std::vector<draw::Raster> art = stovik::ToolBarArt();
    // The pictures are in the order of the buttons, so the swatch of colour i is number 6 + i.
    for (int i = 0; i < 16; ++i) EXPECT_EQ(art[6 + i].At(3, 3), stovik::ViewPalette()[static_cast<uint8_t>(i)]) << i;
}

TEST_F(ShellFrame, TheMenuCarriesTheDocumentsAndTheProgramsCommands) {
    const wxMenuBar* menu = frame_->GetMenuBar();
    const struct {
        int id;
        const char* label;
    } items[] = {{stovik::kIdFileOpen, "打开(&O)...\tCtrl+O"},
                 {stovik::kIdFileSave, "保存(&S)...\tCtrl+S"},
                 {zt::ui::kIdFilePrint, "打印(&T)...\tCtrl+P"},
                 {zt::ui::kIdFilePrintPreview, "打印预览(&V)"},
                 {zt::ui::kIdFilePrintSetup, "打印设置(&R)..."},
                 {stovik::kIdSettings, "设置参数(&P)"},
                 {stovik::kIdDensity, "动态度目"},
                 {stovik::kIdAppAbout, "关于 Stovik(&A)..."},
                 {stovik::kIdAppExit, "退出(&X)"}};
    for (const auto& item : items) {
        const wxMenuItem* found = menu->FindItem(item.id);
        ASSERT_NE(found, nullptr) << item.id;
        // The label is compared with its mnemonic and the shortcut after the tab, so a lost Ctrl
        // key combination fails here too.
        EXPECT_EQ(found->GetItemLabel().utf8_string(), item.label);
    }
    EXPECT_EQ(menu->GetHelpString(stovik::kIdSettings).utf8_string(), "设置机头长度等信息");
    wxMenu* view = nullptr;
    // FindItem also reports the menu that holds the item, which is compared below with the menu
    // titled "查看".
    menu->FindItem(stovik::kIdDensity, &view);
    EXPECT_EQ(menu->GetMenuLabelText(static_cast<size_t>(menu->FindMenu(wxString::FromUTF8("查看")))).utf8_string(), "查看");
    EXPECT_EQ(menu->GetMenu(static_cast<size_t>(menu->FindMenu(wxString::FromUTF8("查看")))), view);
}

TEST_F(ShellFrame, PanesSitInTheirCellsAndTheViewTakesTheCommands) {
    EXPECT_EQ(stovik::MainSplitter(), frame_->GetSplitter());
    ASSERT_NE(stovik::FindStovikView(), nullptr);
    // The view is active from the start, before any pane was pressed; the next test takes that
    // away.
    EXPECT_EQ(frame_->GetActiveView(), stovik::FindStovikView());
    EXPECT_EQ(stovik::ActiveDocument(), &frame_->GetDocument());
    EXPECT_NE(stovik::FindLineRuler(), nullptr);
    EXPECT_NE(stovik::FindNeedleRuler(), nullptr);
    EXPECT_NE(stovik::FindColourCorner(), nullptr);
    EXPECT_NE(stovik::FindConView(), nullptr);
}

TEST_F(ShellFrame, TheViewsCommandsReachTheViewAfterAnotherPaneWasPressed) {
    stovik::CStovikView* view = stovik::FindStovikView();
    ASSERT_NE(view, nullptr);
    std::vector<int> commands;
    std::vector<int> updates;
    // Handlers bound later are called first, and this one does not skip the event, so the view's
    // own handlers do not run. The id range covers the tools, the zoom buttons and the sixteen
    // colours.
    view->Bind(wxEVT_MENU, [&](wxCommandEvent& event) { commands.push_back(event.GetId()); }, 32778, 32805);
    view->Bind(wxEVT_UPDATE_UI, [&](wxUpdateUIEvent& event) {
        updates.push_back(event.GetId());
        // Checking a single colour makes the state of the tool bar below depend on the view's
        // answer.
        event.Check(event.GetId() == 32795);
    }, 32778, 32805);
    // A press on the line ruler makes it the frame's active view.
    zt_test::SendMouse(stovik::FindLineRuler(), wxEVT_LEFT_DOWN, wxPoint(5, 50));
    zt_test::SendMouse(stovik::FindLineRuler(), wxEVT_LEFT_UP, wxPoint(5, 50));
    // Without this the test would prove nothing, since commands reach an active view anyway.
    ASSERT_NE(frame_->GetActiveView(), view);

    for (int id : {32779, 32784, 32795}) SendCommand(id);
    EXPECT_EQ(commands, (std::vector<int>{32779, 32784, 32795}));
    frame_->GetToolBar()->UpdateWindowUI();
    // One request for each of the 22 buttons, all of them answered by the view.
    EXPECT_EQ(updates.size(), 22u);
    EXPECT_TRUE(frame_->GetToolBar()->GetToolState(32795));
    EXPECT_FALSE(frame_->GetToolBar()->GetToolState(32790));
}

// On the two screens: the panel's pane lies inside the window, and every control of
// the panel lies inside the pane, at once on the large screen and once scrolled to on
// the small one.
TEST_F(ShellFrame, EveryControlOfThePanelCanBeSeenOnALargeAndASmallScreen) {
    // The fixture's frame must be gone before another is made, so that the pane lookups find the
    // panes of the frame being measured.
    frame_->Destroy();
    ASSERT_TRUE(zt_test::PumpUntil([] { return wxTopLevelWindows.IsEmpty(); }));
    frame_ = nullptr;
    for (const wxSize screen : {wxSize(1920, 1080), wxSize(1366, 768)}) {
        SCOPED_TRACE(screen.x);
        frame_ = new CMainFrame(screen);
        ASSERT_TRUE(frame_->IsCreated());
        ASSERT_TRUE(zt_test::ShowAt(frame_, wxRect(wxPoint(0, 0), screen)));
        stovik::CConView* pane = stovik::FindConView();
        ASSERT_NE(pane, nullptr);
        ASSERT_EQ(pane->GetForm(), stovik::FindPanel());
        // The pane has no width until the frame's layout has run.
        ASSERT_TRUE(zt_test::PumpUntil([&] { return pane->GetClientSize().x > 0; }));
        // Both rectangles are in screen coordinates, so one can be tested for lying inside the
        // other.
        const wxRect window(frame_->GetScreenPosition(), frame_->GetSize());
        const wxRect client(pane->GetScreenPosition(), pane->GetClientSize());
        EXPECT_TRUE(window.Contains(client));
        // The large screen shows the whole panel without scrolling.
        if (screen.x == 1920) {
            EXPECT_EQ(pane->GetMaxScrollPosition(), wxPoint(0, 0));
        }

        for (wxWindow* control : stovik::FindPanel()->GetChildren()) {
            if (!control->IsShown()) continue;
            // GetRight is the last pixel inside the control, hence the + 1. With a pane 400 wide
            // and a control at x = 500 that is 60 wide, the scroll position is 559 + 1 - 400 =
            // 160, which puts the control at 340 to 399, against the pane's right edge.
            const wxRect r = control->GetRect();
            // Scrolled so that the control's far corner meets the pane's.
            pane->ScrollToPosition(wxPoint(r.GetRight() + 1 - client.width, r.GetBottom() + 1 - client.height));
            // Scrolling moves the form inside the pane, so the form's position plus the control's
            // place on the form is where the control now appears. This uses the position the form
            // really took, not the one asked for.
            const wxRect shown(pane->GetForm()->GetPosition() + r.GetPosition(), r.GetSize());
            EXPECT_TRUE(wxRect(client.GetSize()).Contains(shown))
                << control->GetId() << " " << control->GetLabel().utf8_string() << " at " << shown.x << ","
                << shown.y;
        }
        frame_->Destroy();
        ASSERT_TRUE(zt_test::PumpUntil([] { return wxTopLevelWindows.IsEmpty(); }));
        frame_ = nullptr;
    }
}

TEST_F(ShellFrame, DoublingTheWidthDoublesEachColumnAndKeepsTheRows) {
    const wxSize client = frame_->GetClientSize();
    zt::ui::ZtSplitterGrid* grid = frame_->GetSplitter();
    const std::array<int, 3> before = frame_->ColumnWidths();
    // These widths share out the whole client width and leave the bars out. At 1000 pixels they
    // are about 20, 450 and 530.
    ASSERT_EQ(before[0] + before[1] + before[2], client.x);
    EXPECT_NEAR(before[0], client.x * 0.02, 1);
    // The panel is wider than its third of 1000 pixels: its column widened until the
    // view's kept 45 %.
    EXPECT_NEAR(before[1], client.x * 0.45, 1);
    const int rowHeight = grid->GetRowHeight(0);

    frame_->SetClientSize(client.x * 2, client.y);
    ASSERT_TRUE(zt_test::PumpUntil([&] { return frame_->GetClientSize().x == client.x * 2; }));
    // The frame's size can be in place before the panes have followed, so the layout gets a little
    // more time.
    zt_test::PumpFor(50);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(frame_->ColumnWidths()[i], 2 * before[i]) << i;
    EXPECT_EQ(grid->GetColumnWidth(0), 2 * before[0]);
    EXPECT_EQ(grid->GetColumnWidth(1), 2 * before[1]);
    // The last column takes what the two bars leave.
    EXPECT_EQ(grid->GetColumnWidth(2), 2 * client.x - 2 * zt::ui::kSplitterGap - 2 * before[0] - 2 * before[1]);
    EXPECT_EQ(grid->GetRowHeight(0), rowHeight);
}

// A window manager first sizes a new frame to almost nothing: the columns come back
// with their shares once the frame has its size again.
TEST_F(ShellFrame, ANearEmptySizeOnTheWayKeepsTheColumnsShares) {
    const wxSize client = frame_->GetClientSize();
    const std::array<int, 3> before = frame_->ColumnWidths();
    // At a width of 4 the first column's 2 % is 0.08 pixels. Shares worked out again from such
    // widths would be lost, so they have to be kept apart from the pixels.
    frame_->SetClientSize(4, client.y);
    // Each size is waited for; otherwise the two requests could merge and the frame would never be
    // narrow.
    ASSERT_TRUE(zt_test::PumpUntil([&] { return frame_->GetClientSize().x == 4; }));
    frame_->SetClientSize(client);
    ASSERT_TRUE(zt_test::PumpUntil([&] { return frame_->GetClientSize() == client; }));
    for (int i = 0; i < 3; ++i) EXPECT_EQ(frame_->ColumnWidths()[i], before[i]) << i;
}

TEST_F(ShellFrame, OnlyThePanelsBarBelowTheFirstRowCanBeDragged) {
    stovik::CSplitterWndEx* grid = frame_->GetSplitter();
    const wxSize client = frame_->GetClientSize();
    // The extra 3 pixels place the press on the bar itself, just past the column's edge.
    const int bar0 = grid->GetColumnWidth(0) + 3;
    const int bar1 = grid->GetColumnWidth(0) + zt::ui::kSplitterGap + grid->GetColumnWidth(1) + 3;
    const int topStrip = client.y * 4 / 100;
    // A press is passed on only right of 3 % of the width and below 4 % of the height.
    EXPECT_FALSE(grid->AcceptsPress(wxPoint(client.x * 3 / 100, client.y / 2)));
    // The limit itself is still refused: with a width of 1000, x = 30 is turned away and x = 31 is
    // accepted.
    EXPECT_TRUE(grid->AcceptsPress(wxPoint(client.x * 3 / 100 + 1, client.y / 2)));
    EXPECT_FALSE(grid->AcceptsPress(wxPoint(bar1, topStrip)));

    // The first column takes about 2 % of the width, so its bar lies left of the 3 % limit: at
    // 1000 pixels the press falls at about 23, below 30. The case that drags stands last, because
    // bar0 and bar1 are worked out once and would be out of date after a drag.
    const struct {
        wxPoint press;
        bool drags;
    } cases[] = {
        {{bar1, topStrip}, false},       // the first row's strip
        {{bar0, client.y / 2}, false},   // the narrow first column's bar
        {{bar1, client.y / 2}, true},
    };
    for (const auto& c : cases) {
        const int width = grid->GetColumnWidth(1);
        const int first = grid->GetColumnWidth(0);
        zt_test::SendMouse(grid, wxEVT_LEFT_DOWN, c.press);
        zt_test::SendMouse(grid, wxEVT_MOTION, c.press - wxPoint(40, 0), 0, 10);
        zt_test::SendMouse(grid, wxEVT_LEFT_UP, c.press - wxPoint(40, 0), 0, 10);
        // Moving the first bar would change column 0 and moving the second changes column 1, so a
        // change in either counts as a drag.
        EXPECT_EQ(grid->GetColumnWidth(1) != width || grid->GetColumnWidth(0) != first, c.drags) << c.press.x << "," << c.press.y;
    }
}

}  // namespace shell_frame_test

// The viewer's main frame in this process: the title's mailbox, opening projects (the
// title, a damaged project, the payload's end), and Save and Save As of the parameter
// files.

#include <filesystem>

#include <gtest/gtest.h>
#include <wx/notebook.h>
#include <wx/statusbr.h>

#include "platform/ipc/mailbox.h"
#include "platform/ui/dialog_runner.h"
#include "platform/ui/mailbox_source.h"
#include "platform/win/program_folder.h"
#include "tests/integration/compiled_project.h"
#include "tests/ztd/ui/viewer_frame.h"
#include "libs/simpanel/lamp_button.h"
#include "libs/simpanel/state_button.h"
#include "ztd/core/machine_word.h"
#include "ztd/ui/dialog_dumu.h"
#include "ztd/ui/dialog_economy.h"
#include "ztd/ui/value_button.h"
#include "ztd/ui/res_menu.h"

namespace ui_frame_test {

using ztd_test::ViewerFrame;

std::vector<uint8_t> FileBytes(const std::string& path) {
    const std::string text = zt_test::ReadTextFile(path);
    return std::vector<uint8_t>(text.begin(), text.end());
}

// A compiled design's project: a kind-1 machine with controller type 0 (".dat" and
// ".con" of 182-byte records).
std::string CompiledDesign(zt_test::CompiledProject& project) {
    zt_test::CompileProject(project, 0, false);
    EXPECT_TRUE(project.compiled);
    return project.base + ".sch";
}

TEST_F(ViewerFrame, TheFrameIs770By600WithoutAMaximiseBoxAndFourStatusPanes) {
    EXPECT_EQ(frame_->GetSize(), wxSize(770, 600));
    EXPECT_FALSE(frame_->HasFlag(wxMAXIMIZE_BOX));
    ASSERT_NE(frame_->GetStatusBar(), nullptr);
    EXPECT_EQ(frame_->GetStatusBar()->GetFieldsCount(), 4);
    EXPECT_EQ(Title(), "ZTD");
    EXPECT_TRUE(zt::MailboxExists("ZTD"));
}

TEST_F(ViewerFrame, TheFixedFrameHasNoSizeGripAndShowsScrollBarsOnlyWhenThePagesDoNotFit) {
    EXPECT_FALSE(frame_->HasFlag(wxRESIZE_BORDER));
    EXPECT_FALSE(frame_->GetStatusBar()->HasFlag(wxSTB_SIZEGRIP));
    ztd::CStovikView* view = frame_->GetView();
    // No scroll bar takes room from the client area: the pages fit.
    EXPECT_TRUE(zt_test::PumpUntil([&] { return view->GetClientSize() == view->GetSize(); }))
        << view->GetClientSize().x << "x" << view->GetClientSize().y;
    EXPECT_EQ(Tab()->GetSize(), view->GetClientSize());
}

TEST_F(ViewerFrame, TheTabDialogIsNeverLaidOutBelowTheSizeItsPagesNeed) {
    // A frame whose view was never shown: the tab dialog is made at its pages' size.
    frame_->Destroy();
    ASSERT_TRUE(zt_test::PumpUntil([] { return wxTopLevelWindows.IsEmpty(); }));
    frame_ = new ztd::CMainFrame();
    ASSERT_TRUE(frame_->GetSingleDoc().NewDocument());
    ASSERT_NE(Tab(), nullptr);
    const wxSize needed = Tab()->GetBestSize();
    EXPECT_GE(Tab()->GetSize().x, needed.x);
    EXPECT_GE(Tab()->GetSize().y, needed.y);
    EXPECT_GE(Tab()->Tabs()->GetSize().x, Tab()->Tabs()->GetBestSize().x);

    // Smaller than the pages: the view scrolls over the whole tab dialog.
    ASSERT_TRUE(zt_test::ShowAt(frame_, wxRect(0, 0, ztd::kFrameWidth, ztd::kFrameHeight)));
    ztd::CStovikView* view = frame_->GetView();
    view->SetSize(wxSize(300, 200));
    ASSERT_TRUE(zt_test::PumpUntil([&] { return view->GetSize() == wxSize(300, 200); }));
    EXPECT_GE(Tab()->GetSize().x, needed.x);
    EXPECT_GE(Tab()->GetSize().y, needed.y);
    EXPECT_EQ(view->GetTotalSize(), needed);
    // Scroll bars take their room now.
    EXPECT_TRUE(zt_test::PumpUntil([&] { return view->GetClientSize().y < view->GetSize().y; }));
    view->ScrollToPosition(view->GetMaxScrollPosition());
    wxScrollWinEvent bottom(wxEVT_SCROLLWIN_BOTTOM, 0, wxVERTICAL);
    view->ProcessWindowEvent(bottom);
    // The tab dialog's far corner reaches the client area's.
    const wxRect tab = Tab()->GetRect();
    EXPECT_EQ(tab.GetBottom(), view->GetClientSize().y - 1);
}

// On either screen the frame keeps its size; every control of each page lies inside the
// view, and so inside the window.
TEST_F(ViewerFrame, EveryControlOfEveryPageLiesInsideTheWindow) {
    const wxRect client(frame_->GetView()->GetScreenPosition(), frame_->GetView()->GetClientSize());
    ASSERT_TRUE(wxRect(frame_->GetScreenPosition(), frame_->GetSize()).Contains(client));
    for (size_t page = 0; page < Tab()->Tabs()->GetPageCount(); ++page) {
        SCOPED_TRACE(page);
        Tab()->Tabs()->SetSelection(page);
        wxWindow* shown = Tab()->Tabs()->GetPage(page);
        ASSERT_TRUE(zt_test::PumpUntil([&] { return shown->IsShownOnScreen(); }));
        for (wxWindow* control : shown->GetChildren()) {
            if (!control->IsShown()) continue;
            EXPECT_TRUE(client.Contains(control->GetScreenRect()))
                << control->GetId() << " at " << control->GetScreenRect().x << "," << control->GetScreenRect().y;
        }
    }
}

TEST_F(ViewerFrame, ACompiledDesignSentToTheTitleLoadsAndThePanelShowsLineOne) {
    zt_test::CompiledProject project;
    const std::string path = CompiledDesign(project);
    // The peer sends the path without a terminating zero: it is read up to its count.
    SendFromPeer("ZTD", path);
    EXPECT_EQ(Title(), "ZTD[" + path + "]");
    EXPECT_TRUE(boxes_.shown.empty());
    // The design program's title lookup fails from now on.
    EXPECT_FALSE(frame_->IsTitleListening());
    EXPECT_FALSE(zt::MailboxExists("ZTD"));

    const ztd::PanelState& state = Panel()->State();
    EXPECT_EQ(state.Row(), 1);
    EXPECT_EQ(state.RowCount(), project.conLines);
    EXPECT_EQ(Panel()->GetDlgItemText(1130), "第1 / " + std::to_string(project.conLines) + "行");
    // Row 1 is odd: system 2 in the left column, the carriage running right.
    EXPECT_EQ(Panel()->GetDlgItemText(1154), "第二口");
    EXPECT_EQ(Panel()->GetDlgItemText(1153), "第一口");
    EXPECT_EQ(Panel()->GetDlgItemText(1290), ">>>>>>");
    EXPECT_EQ(Panel()->GetDlgItemText(1131), std::to_string(state.Shown().columns[0].topRow));
    EXPECT_EQ(Panel()->GetDlgItemText(1195),
              "花样宽度: " + std::to_string(project.width) + " 花样高度: " + std::to_string(project.datLines));
    // Every value button, lamp and carrier shows what the row holds.
    const simpanel::PanelRow& row = state.Shown();
    for (const auto& [id, button] : Panel()->Controls().buttons) {
        const bool parameter =
            id >= simpanel::PanelRow::kFirstButton && id <= simpanel::PanelRow::kLastButton;
        EXPECT_EQ(button->GetValue(), parameter ? row.Button(id) : row.Lookup(id)) << id;
    }
    int lampsOn = 0;
    for (size_t j = 0; j < 2; ++j) {
        const ztd::PanelColumnControls& c = Panel()->Controls().columns[j];
        EXPECT_EQ(c.upperStitch->GetValue(), row.columns[j].upper.code) << j;
        EXPECT_EQ(c.lowerTuck->GetValue(), row.columns[j].lower.code) << j;
        for (size_t n = 1; n < 16; ++n) {
            EXPECT_EQ(c.lowerInner[n]->on() != 0, row.columns[j].lowerInner[n]) << j << "," << n;
            lampsOn += c.lowerInner[n]->on();
        }
        for (size_t k = 0; k < 8; ++k) EXPECT_EQ(c.carriers[k]->on() != 0, row.columns[j].carriers[k]) << j << "," << k;
    }
    // The design knits colour 1: its lamp is lit.
    EXPECT_GT(lampsOn, 0);
}

// Controller types 1 and 2 leave ".pat" and ".cnt", and the compiler's 512-byte ".PRM":
// its economiser loops reach the page, the other pages keep the templates' values.
TEST_F(ViewerFrame, ADesignCompiledForAnotherControllerLoadsItsPatternCntAndPrm) {
    for (int controller : {1, 2}) {
        zt_test::CompiledProject project;
        zt_test::CompileProject(project, controller, false, 3);
        ASSERT_TRUE(project.compiled) << controller;
        const std::string path = project.base + ".sch";
        ASSERT_EQ(Doc().OpenProject(path), ztd::CStovikDoc::OpenResult::Opened) << controller;
        EXPECT_EQ(Title(), "ZTD[" + path + "]");
        EXPECT_EQ(Panel()->State().RowCount(), project.conLines) << controller;
        EXPECT_EQ(ztd::ControllerType(Tab()->MachineWord()), controller);
        const auto prm = zt::FindPathNoCase(project.base + ".PRM");
        ASSERT_TRUE(prm.has_value()) << controller;
        EXPECT_EQ(std::filesystem::file_size(*prm), 512u);
        // The first loop as the compiler wrote it, shown on the economy page.
        const std::string text = zt_test::ReadTextFile(*prm);
        const int start = static_cast<uint8_t>(text[0]) | static_cast<uint8_t>(text[1]) << 8;
        EXPECT_GT(start, 0);
        EXPECT_EQ(Tab()->Tables().economy[0], start);
        EXPECT_EQ(Tab()->Economy()->GetDlgItemText(1006), std::to_string(start));
        EXPECT_TRUE(boxes_.shown.empty());
    }
}

TEST_F(ViewerFrame, OpeningTwiceLeavesOneBracketedPartHoldingTheSecondPath) {
    zt_test::CompiledProject first, second;
    const std::string firstPath = CompiledDesign(first);
    const std::string secondPath = CompiledDesign(second);
    ASSERT_EQ(Doc().OpenProject(firstPath), ztd::CStovikDoc::OpenResult::Opened);
    ASSERT_EQ(Doc().OpenProject(secondPath), ztd::CStovikDoc::OpenResult::Opened);
    EXPECT_EQ(Title(), "ZTD[" + secondPath + "]");
    EXPECT_FALSE(zt::MailboxExists("ZTD"));
}

TEST_F(ViewerFrame, ATruncatedControlFileIsReportedAndKeepsTheOpenProjectAndTitle) {
    zt_test::CompiledProject project;
    const std::string path = CompiledDesign(project);
    ASSERT_EQ(Doc().OpenProject(path), ztd::CStovikDoc::OpenResult::Opened);
    const int rows = Panel()->State().RowCount();

    // A copy of the project whose control file lost its last byte.
    const std::string damaged = project.folder / "damaged";
    for (const char* ext : {".sch", ".dat", ".con"})
        std::filesystem::copy_file(project.base + ext, damaged + ext);
    std::filesystem::resize_file(damaged + ".con", std::filesystem::file_size(damaged + ".con") - 1);
    EXPECT_EQ(Doc().OpenProject(damaged + ".sch"), ztd::CStovikDoc::OpenResult::Opened);

    ASSERT_EQ(boxes_.shown.size(), 1u);
    // The file that could not be read is named.
    EXPECT_EQ(boxes_.shown[0].text, "读取机器文件失败: " + damaged + ".con");
    EXPECT_EQ(boxes_.shown[0].caption, "错误");
    EXPECT_EQ(Title(), "ZTD[" + path + "]");
    EXPECT_EQ(Panel()->State().RowCount(), rows);
}

TEST_F(ViewerFrame, OnlyAnExistingProjectFileIsOpenedAndAPayloadEndsAtItsFirstZero) {
    zt_test::CompiledProject project;
    const std::string path = CompiledDesign(project);
    for (const std::string& other : {project.base + ".dat", project.folder / "missing.sch", std::string()}) {
        std::vector<uint8_t> bytes(other.begin(), other.end());
        bytes.push_back(0);
        EXPECT_EQ(zt::ui::SendCopyData("ZTD", 0, bytes, 5000), zt::SendResult::Delivered) << other;
        EXPECT_EQ(Title(), "ZTD") << other;
    }
    std::vector<uint8_t> bytes(path.begin(), path.end());
    for (char c : std::string(1, '\0') + "tail.sch") bytes.push_back(static_cast<uint8_t>(c));
    EXPECT_EQ(zt::ui::SendCopyData("ZTD", 7, bytes, 5000), zt::SendResult::Delivered);
    EXPECT_EQ(Title(), "ZTD[" + path + "]");
    EXPECT_TRUE(boxes_.shown.empty());
}

TEST_F(ViewerFrame, SaveRightAfterOpenWritesTheParameterFilesBesideTheProjectAndTheTemplate) {
    zt_test::CompiledProject project;
    const std::string path = CompiledDesign(project);
    ASSERT_EQ(Doc().OpenProject(path), ztd::CStovikDoc::OpenResult::Opened);
    const std::vector<uint8_t> sch = FileBytes(path);
    // A density set on its page: the expansion page stays as read.
    const_cast<ztd::ParamTables&>(Tab()->Tables()).dumu[0][0] = 45;
    Tab()->Dumu()->StorePage(0);

    zt::ui::ScriptedDialogs dialogs;
    SendCommand(ztd::kIdFileSave);
    EXPECT_TRUE(dialogs.fileRequests.empty());
    EXPECT_EQ(Doc().SavePath(), path);

    const std::vector<uint8_t> prm = FileBytes(project.base + ".PRM");
    ASSERT_EQ(prm.size(), 7296u);
    EXPECT_EQ(prm[1665], 45);
    EXPECT_FALSE(zt::FindPathNoCase(project.base + ".SET").has_value());
    EXPECT_EQ(FileBytes(path), sch);
    // The template: the parameter block of the design, without its economiser loops.
    const auto templatePath = zt::FindPathNoCase(program_ / "Template/Template.prm");
    ASSERT_TRUE(templatePath.has_value());
    const std::vector<uint8_t> saved = FileBytes(*templatePath);
    ASSERT_EQ(saved.size(), 7296u);
    EXPECT_EQ(std::vector<uint8_t>(saved.begin(), saved.begin() + 512), std::vector<uint8_t>(512, 0));
    EXPECT_TRUE(std::equal(saved.begin() + 512, saved.end(), prm.begin() + 512));
    EXPECT_TRUE(boxes_.shown.empty());

    // Save As asks for a name and offers no overwrite of the project file it names: only
    // the parameter files of that name are written.
    const std::string target = project.folder / "x.sch";
    const std::vector<uint8_t> other = {'Z', 'T', 0, 1, 2};
    ASSERT_TRUE(zt_test::WriteBinaryFile(target, other));
    dialogs.AnswerFile({.button = wxID_OK, .paths = {target}});
    SendCommand(ztd::kIdFileSaveAs);
    ASSERT_EQ(dialogs.fileRequests.size(), 1u);
    EXPECT_NE(dialogs.fileRequests[0].style & wxFD_SAVE, 0);
    EXPECT_EQ(dialogs.fileRequests[0].style & wxFD_OVERWRITE_PROMPT, 0);
    EXPECT_EQ(Doc().SavePath(), target);
    EXPECT_EQ(FileBytes(project.folder / "x.PRM"), prm);
    EXPECT_EQ(FileBytes(target), other);

    // The save path is known now: Save asks no more.
    SendCommand(ztd::kIdFileSave);
    EXPECT_EQ(dialogs.fileRequests.size(), 1u);
}

TEST_F(ViewerFrame, SaveWithoutAProjectAsksForAName) {
    zt::ui::ScriptedDialogs dialogs;
    SendCommand(ztd::kIdFileSave);
    ASSERT_EQ(dialogs.fileRequests.size(), 1u);
    EXPECT_NE(dialogs.fileRequests[0].style & wxFD_SAVE, 0);
    EXPECT_TRUE(Doc().SavePath().empty());
}

TEST_F(ViewerFrame, TheOpenCommandOpensTheChosenProjectAndCancelKeepsIt) {
    zt_test::CompiledProject project;
    const std::string path = CompiledDesign(project);
    zt::ui::ScriptedDialogs dialogs;
    dialogs.AnswerFile({.button = wxID_OK, .paths = {path}});
    SendCommand(ztd::kIdFileOpen);
    ASSERT_EQ(dialogs.fileRequests.size(), 1u);
    EXPECT_NE(dialogs.fileRequests[0].filter.find("*.SCH"), std::string::npos);
    EXPECT_EQ(Title(), "ZTD[" + path + "]");
    EXPECT_EQ(Panel()->State().RowCount(), project.conLines);
    // Save writes the parameters beside the opened project.
    EXPECT_EQ(Doc().SavePath(), path);

    SendCommand(ztd::kIdFileOpen);
    EXPECT_EQ(dialogs.fileRequests.size(), 2u);
    EXPECT_EQ(Title(), "ZTD[" + path + "]");
}

TEST_F(ViewerFrame, FileDialogsStartInTheFolderOfTheLastProjectOpenedOrSaved) {
    zt_test::TempFolder home;
    zt_test::ScopedEnv homeEnv("HOME", home.Path());
    zt::ui::ScriptedDialogs dialogs;
    SendCommand(ztd::kIdFileOpen);  // cancelled
    ASSERT_EQ(dialogs.fileRequests.size(), 1u);
    EXPECT_EQ(dialogs.fileRequests[0].folder, home.Path()) << "the first time";

    zt_test::CompiledProject project;
    const std::string path = CompiledDesign(project);
    dialogs.AnswerFile({.button = wxID_OK, .paths = {path}});
    SendCommand(ztd::kIdFileOpen);
    ASSERT_EQ(Title(), "ZTD[" + path + "]");
    SendCommand(ztd::kIdFileOpen);
    EXPECT_EQ(dialogs.fileRequests.at(2).folder,
              std::filesystem::path(path).parent_path().string());

    zt_test::TempFolder elsewhere;
    dialogs.AnswerFile({.button = wxID_OK, .paths = {elsewhere / "kept.sch"}});
    SendCommand(ztd::kIdFileSaveAs);
    EXPECT_EQ(dialogs.fileRequests.at(3).folder,
              std::filesystem::path(path).parent_path().string());
    // Kept in the viewer's settings: a new frame starts there too.
    frame_->Destroy();
    ASSERT_TRUE(zt_test::PumpUntil([] { return wxTopLevelWindows.IsEmpty(); }));
    frame_ = new ztd::CMainFrame();
    SendCommand(ztd::kIdFileOpen);
    EXPECT_EQ(dialogs.fileRequests.at(4).folder, elsewhere.Path());
}

TEST_F(ViewerFrame, NewClearsTheSavePathAndNamesNoProject) {
    zt_test::CompiledProject project;
    const std::string path = CompiledDesign(project);
    ASSERT_EQ(Doc().OpenProject(path), ztd::CStovikDoc::OpenResult::Opened);
    zt::ui::ScriptedDialogs dialogs;
    dialogs.AnswerFile({.button = wxID_OK, .paths = {project.folder / "kept.sch"}});
    SendCommand(ztd::kIdFileSaveAs);
    ASSERT_FALSE(Doc().SavePath().empty());

    SendCommand(ztd::kIdFileNew);
    EXPECT_TRUE(Doc().SavePath().empty());
    EXPECT_EQ(Title(), "ZTD");
    EXPECT_TRUE(zt::MailboxExists("ZTD"));
    // The panel keeps the program it shows.
    EXPECT_EQ(Panel()->State().RowCount(), project.conLines);
}

}  // namespace ui_frame_test

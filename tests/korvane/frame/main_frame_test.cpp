// The main frame under Xvfb: its size, title, status panes and clock, disabled
// commands nobody handles, and designs opened, saved and closed as pages.

#include <filesystem>
#include <fstream>
#include <vector>

#include <gtest/gtest.h>
#include <wx/display.h>
#include <wx/menu.h>

#include "korvane/app/korvane_document.h"
#include "korvane/document/korvane_doc.h"
#include "korvane/document/main_frame_presence.h"
#include "korvane/document/project_file.h"
#include "korvane/frame/main_frame.h"
#include "korvane/frame/mdi_client.h"
#include "platform/ui/dialog_runner.h"
#include "platform/win/message_box.h"
#include "tests/support/gui_harness.h"
#include "tests/support/program_folder.h"
#include "tests/support/temp_folder.h"

namespace korvane {
namespace {

using zt_test::PumpUntil;

class MainFrameTest : public ::testing::Test {
protected:
    void SetUp() override {
        frame_ = new CMainFrame();
        frame_->ShowMaximised();
        ASSERT_TRUE(PumpUntil([&] { return frame_->IsShownOnScreen(); }));
    }
    void TearDown() override {
        // Nothing may be asked on the way out: answered with No.
        messages_.Answer(zt::IDNO);
        frame_->Close(true);
        PumpUntil([] { return GetMainFrame() == nullptr; });
    }

    // A design of 12 x 6 cells with a pattern of its own, saved as <folder>/name.sch.
    std::string WriteDesign(const std::string& name) {
        CKorvaneDoc doc;
        EXPECT_TRUE(doc.CreateCanvas(12, 6));
        for (size_t i = 0; i < doc.GetPlaneSize(); ++i) doc.GetPlane(0)[i] = static_cast<uint8_t>(i % 7 + 1);
        const std::string base = designs_ / name;
        EXPECT_EQ(WriteSchFile(doc, base), 1);
        return base + ".sch";
    }

    // Sends a menu command to the frame as a menu would.
    void Command(int id) {
        wxCommandEvent event(wxEVT_MENU, id);
        event.SetEventObject(frame_);
        frame_->GetEventHandler()->ProcessEvent(event);
    }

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
    // The two top bars share one row, the paint bar stands left, the colour bar below.
    EXPECT_EQ(frame_->GetStandardToolBar()->GetPosition().y, frame_->GetToolsToolBar()->GetPosition().y);
    EXPECT_GT(frame_->GetToolsToolBar()->GetPosition().x, frame_->GetStandardToolBar()->GetPosition().x);
    EXPECT_EQ(frame_->GetPaintToolBar()->GetSize(), wxSize(66, 396));
    EXPECT_EQ(frame_->GetPaintToolBar()->GetPosition().x, 0);
    EXPECT_EQ(frame_->GetColorToolBar()->GetSize(), wxSize(512, 60));
    EXPECT_EQ(frame_->GetColorToolBar()->GetRect().GetBottom() + 1, frame_->GetClientSize().y);
}

TEST_F(MainFrameTest, SevenStatusPanesWithATickingClock) {
    wxStatusBar* status = frame_->GetStatusBar();
    ASSERT_EQ(status->GetFieldsCount(), 7);
    const int widths[] = {200, 150, 100, 150, 150, 120, 304};
    for (int i = 0; i < 7; ++i) {
        wxRect rect;
        ASSERT_TRUE(status->GetFieldRect(i, rect));
        EXPECT_NEAR(rect.width, widths[i], 4) << "pane " << i;
    }
    EXPECT_EQ(status->GetStatusText(6).utf8_string(), "PLAIVO 电脑横机花型设计");
    const wxString before = status->GetStatusText(5);
    EXPECT_EQ(before.length(), 19u) << before;  // "%Y-%m-%d %H:%M:%S"
    EXPECT_TRUE(PumpUntil([&] { return status->GetStatusText(5) != before; }, 1500));
}

TEST_F(MainFrameTest, CommandsNobodyHandlesShowDisabled) {
    wxMenuBar* bar = frame_->GetMenuBar();
    for (size_t i = 0; i < bar->GetMenuCount(); ++i) bar->GetMenu(i)->UpdateUI(frame_);
    frame_->GetStandardToolBar()->UpdateWindowUI(wxUPDATE_UI_RECURSE);
    EXPECT_FALSE(bar->IsEnabled(36003));  // not handled yet
    EXPECT_FALSE(frame_->GetStandardToolBar()->GetToolEnabled(36003));
    EXPECT_FALSE(bar->IsEnabled(57603));  // Save without a design
    EXPECT_TRUE(bar->IsEnabled(57601));
    EXPECT_TRUE(frame_->GetStandardToolBar()->GetToolEnabled(57601));
    EXPECT_TRUE(bar->IsChecked(59393));  // the status bar is shown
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
    const std::vector<uint8_t> edited(doc.GetPlane(0), doc.GetPlane(0) + doc.GetPlaneSize());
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
    EXPECT_EQ(std::vector<uint8_t>(reopened.GetPlane(0), reopened.GetPlane(0) + reopened.GetPlaneSize()), edited);
}

TEST_F(MainFrameTest, ATruncatedProjectShowsTheMessageAndNoPage) {
    const std::string path = WriteDesign("cut");
    std::filesystem::resize_file(path, std::filesystem::file_size(path) / 2);
    EXPECT_EQ(frame_->OpenDocumentFile(path), nullptr);
    EXPECT_EQ(frame_->GetClient()->GetPageCount(), 0u);
    ASSERT_EQ(messages_.shown.size(), 1u);
    EXPECT_EQ(messages_.shown[0].caption, "信息");
    EXPECT_TRUE(frame_->GetDocManager().GetDocuments().empty());
}

TEST_F(MainFrameTest, AYesWhoseSaveFailsKeepsTheDesignOpen) {
    const std::string path = WriteDesign("gone");
    CKorvaneDocument* document = frame_->OpenDocumentFile(path);
    ASSERT_NE(document, nullptr);
    document->SetModifiedFlag();
    std::filesystem::remove_all(designs_.Path());  // the save cannot be written now
    messages_.Answer(zt::IDYES);
    Command(57602);
    ASSERT_GE(messages_.shown.size(), 2u);
    EXPECT_EQ(messages_.shown[0].caption, "询问");
    EXPECT_NE(messages_.shown[0].text.find(path), std::string::npos) << messages_.shown[0].text;
    EXPECT_EQ(messages_.shown[1].text, "保存文件失败");
    EXPECT_EQ(frame_->GetClient()->GetPageCount(), 1u);
    EXPECT_TRUE(document->IsModified());
}

TEST_F(MainFrameTest, CopyDataOpensAnExistingPathOnly) {
    const std::string path = WriteDesign("sent");
    const auto bytesOf = [](const std::string& text) {
        std::vector<uint8_t> bytes(text.begin(), text.end());
        bytes.push_back(0);
        return bytes;
    };
    frame_->OnCopyData(2, bytesOf(designs_ / "missing.sch"));
    EXPECT_EQ(frame_->GetClient()->GetPageCount(), 0u);
    frame_->OnCopyData(1, {{7, 0}});  // a course number: nothing to select yet
    EXPECT_EQ(frame_->GetClient()->GetPageCount(), 0u);
    frame_->OnCopyData(2, bytesOf(path));
    EXPECT_EQ(frame_->GetClient()->GetPageCount(), 1u);
    EXPECT_TRUE(messages_.shown.empty());
}

}  // namespace
}  // namespace korvane

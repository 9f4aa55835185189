#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include <wx/menu.h>
#include <wx/toolbar.h>

#include "korvane/app/korvane_document.h"
#include "platform/ipc/mailbox.h"
#include "platform/ui/mfc/zt_router.h"
#include "platform/win/launch.h"
#include "tests/korvane/view/frame_with_design.h"
#include "tests/support/sibling_standin.h"
#include "tests/support/temp_folder.h"

namespace sibling_programs_test {

using Lines = std::vector<std::string>;

// The record line of a path message as the stand-in writes it: the path's bytes and
// the terminating zero that cbData counts.
std::string PathMessage(const std::string& mailbox, int dwData, const std::string& path) {
    return mailbox + " " + std::to_string(dwData) + " " + std::to_string(path.size() + 1) + " " + path + "\\x00";
}

class SiblingProgramsTest : public korvane_test::FrameWithDesign {
protected:
    korvane::CKorvaneDocument& Document() { return *frame_->GetActiveDocument(); }

    // A stand-in sibling `file` in the program folder, listening under `names`; its record.
    std::string InstallSibling(const std::string& file, const std::vector<std::string>& names) {
        const std::string record = work_ / (file + ".rec");
        std::filesystem::remove(record);
        EXPECT_TRUE(zt_test::WriteSiblingStandinScript(program_ / file, record, names));
        return record;
    }

    bool Command(int id) { return zt::ui::SendCommand(id, frame_); }

    void SetUp() override {
        FrameWithDesign::SetUp();
        FocusPatternView();
    }
    // As after a click into the design: its pattern view is the active view, through
    // which commands reach the document.
    void FocusPatternView() {
        auto* page = dynamic_cast<korvane::CChildFrame*>(frame_->GetActiveChildFrame());
        ASSERT_NE(page, nullptr);
        page->GetView(4)->SetFocus();
        ASSERT_TRUE(zt_test::PumpUntil([&] { return frame_->GetActiveView() == page->GetView(4); }));
    }

    // The mailboxes of each test are its own.
    zt_test::TempFolder runtime_;
    zt_test::ScopedEnv runtimeEnv_{"XDG_RUNTIME_DIR", runtime_.Path()};
    zt_test::TempFolder work_;
};

TEST_F(SiblingProgramsTest, LaunchStartsTheSiblingWithoutArgumentsAndSendsTheProjectPath) {
    struct Case {
        int command;
        const char* file;
        const char* listensAs;  // the class fallback when not the title
        const char* designName;
        const char* sent;  // the name the sibling receives
    };
    const Case cases[] = {
        {32834, "Stovik", "Stovik", "design.sch", "design.sch"},
        {36002, "ZTD", "ZTD", "花样.sch", "花样.SCH"},
        {32842, "Dezad", "CZTBuildupTip", "x.y.SCH", "x.y.sch"},
        {32834, "Stovik", "CZTKnitTip", "design", "design.sch"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.listensAs);
        const std::string record = InstallSibling(c.file, {c.listensAs});
        Document().SetPathName(work_ / c.designName, false);
        EXPECT_TRUE(Command(c.command));
        // The path was handled before the command returned.
        EXPECT_EQ(zt_test::SiblingRecord(record), (Lines{"started 0", PathMessage(c.listensAs, 0, work_ / c.sent)}));
        // The stand-in goes soon after its message, before the next case takes the name.
        EXPECT_TRUE(zt_test::PumpUntil([&] { return !zt::MailboxExists(c.listensAs); }));
        std::filesystem::remove(program_ / c.file);
    }
}

// The knitting simulation hears of an unsaved design (an empty path, so that it shows no
// other design); the build-up simulation and the viewer hear nothing.
TEST_F(SiblingProgramsTest, AnUnsavedDesignStartsTheSiblingAndTellsOnlyTheKnitSimulation) {
    ASSERT_TRUE(Document().Doc().GetSavePath().empty());
    struct Case {
        int command;
        const char* file;
        const char* listensAs;
        Lines record;
    };
    const Case cases[] = {
        {32834, "Stovik", "Stovik", {"started 0", PathMessage("Stovik", 0, "")}},
        {32842, "Dezad", "Dezad", {"started 0"}},
        {36002, "ZTD", "ZTD", {"started 0"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const std::string record = InstallSibling(c.file, {c.listensAs});
        EXPECT_TRUE(Command(c.command));
        ASSERT_TRUE(zt_test::PumpUntil([&] { return !zt_test::SiblingRecord(record).empty(); }));
        // Anything sent would have been sent before the command returned.
        EXPECT_EQ(zt_test::SiblingRecord(record), c.record);
        std::filesystem::remove(program_ / c.file);
    }
    EXPECT_TRUE(messages_.shown.empty());
}

TEST_F(SiblingProgramsTest, AMissingSiblingShowsTheMessageAndStartsNothing) {
    const std::string ztd = InstallSibling("ZTD", {"ZTD"});
    // Stovik is missing; Dezad is there but cannot be run.
    ASSERT_TRUE(zt_test::WriteTextFile(program_ / "Dezad", "#!/bin/sh\n"));
    Document().SetPathName(work_ / "design.sch", false);
    for (int command : {32834, 32842}) {
        SCOPED_TRACE(command);
        messages_.shown.clear();
        EXPECT_TRUE(Command(command));
        ASSERT_EQ(messages_.shown.size(), 1u);
        EXPECT_EQ(messages_.shown[0].text, "找不到指定模组");
        EXPECT_EQ(messages_.shown[0].caption, "信息");
        EXPECT_EQ(messages_.shown[0].type, zt::MB_OK | zt::MB_ICONERROR | zt::MB_TOPMOST);
    }
    zt_test::PumpFor(100);
    EXPECT_TRUE(zt_test::SiblingRecord(ztd).empty());
}

TEST_F(SiblingProgramsTest, TheKnitSimulationFollowsTheActiveDesign) {
    korvane::CKorvaneDocument& first = Document();
    ASSERT_TRUE(Command(57600));
    korvane::CKorvaneDocument& second = Document();
    ASSERT_NE(&first, &second);
    second.SetPathName(work_ / "second.sch", false);

    // A stand-in simulation for each page switch: it goes soon after its first message.
    const auto switchTo = [&](int page, korvane::CKorvaneDocument* document, const std::string& record) {
        ASSERT_EQ(zt::LaunchProgram(zt_test::SiblingStandinPath(), zt_test::SiblingStandinArgs(record, {"CZTKnitTip"})),
                  zt::LaunchResult::Started);
        ASSERT_TRUE(zt_test::PumpUntil([&] { return !zt_test::SiblingRecord(record).empty(); }));
        frame_->GetClient()->SetSelection(page);
        ASSERT_TRUE(zt_test::PumpUntil([&] { return frame_->GetActiveDocument() == document; }));
        EXPECT_TRUE(zt_test::PumpUntil([] { return !zt::MailboxExists("CZTKnitTip"); }));
    };
    // The unsaved design's page tells its empty path, the saved one's its path, both quietly.
    switchTo(0, &first, work_ / "unsaved.rec");
    EXPECT_EQ(zt_test::SiblingRecord(work_ / "unsaved.rec"), (Lines{"started 0", PathMessage("CZTKnitTip", 2, "")}));
    switchTo(1, &second, work_ / "saved.rec");
    EXPECT_EQ(zt_test::SiblingRecord(work_ / "saved.rec"),
              (Lines{"started 0", PathMessage("CZTKnitTip", 2, work_ / "second.sch")}));
}

TEST_F(SiblingProgramsTest, TheCompileMenuStartsTheSiblingsWhileADesignIsOpen) {
    wxMenuBar* bar = frame_->GetMenuBar();
    wxMenu* compile = nullptr;
    ASSERT_NE(bar->FindItem(36002, &compile), nullptr);
    EXPECT_EQ(compile, bar->GetMenu(4));
    EXPECT_EQ(bar->GetMenuLabel(4).utf8_string(), "编译(&C)");
    const wxMenuItemList& items = compile->GetMenuItems();
    ASSERT_GE(items.size(), 4u);
    auto item = items.end();
    EXPECT_TRUE((*--item)->GetItemLabel() == wxString::FromUTF8("控制模拟(&M)"));
    EXPECT_EQ((*item)->GetId(), 32842);
    EXPECT_TRUE((*--item)->GetItemLabel() == wxString::FromUTF8("编织模拟(&S)"));
    EXPECT_EQ((*item)->GetId(), 32834);
    EXPECT_TRUE((*--item)->GetItemLabel() == wxString::FromUTF8("主程式(&R)"));
    EXPECT_EQ((*item)->GetId(), 36002);
    EXPECT_TRUE((*--item)->IsSeparator());

    const auto enabled = [&](int id) {
        compile->UpdateUI(frame_);
        frame_->GetStandardToolBar()->UpdateWindowUI(wxUPDATE_UI_RECURSE);
        if (id == 32834) {
            EXPECT_EQ(frame_->GetStandardToolBar()->GetToolEnabled(id), bar->IsEnabled(id));
        }
        return bar->IsEnabled(id);
    };
    for (int id : {36002, 32834, 32842}) EXPECT_TRUE(enabled(id)) << id;
    ASSERT_TRUE(Command(57602));  // the design closes: nothing to start them for
    ASSERT_EQ(frame_->GetActiveDocument(), nullptr);
    for (int id : {36002, 32834, 32842}) EXPECT_FALSE(enabled(id)) << id;
}

}  // namespace sibling_programs_test

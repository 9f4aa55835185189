// Edits on the parameter pages are never given up without a word: closing the window,
// New, Open and a project sent by the design program first ask whether to save them.

#include <filesystem>
#include <optional>

#include <gtest/gtest.h>
#include <wx/choice.h>
#include <wx/notebook.h>

#include "platform/ui/dialog_runner.h"
#include "platform/ui/mailbox_source.h"
#include "platform/win/program_folder.h"
#include "tests/integration/compiled_project.h"
#include "tests/support/read_all.h"
#include "tests/ztd/ui/viewer_frame.h"
#include "ztd/ui/dialog_economy.h"
#include "ztd/ui/dialog_expand.h"
#include "ztd/ui/dialog_speed.h"
#include "ztd/ui/res_menu.h"

namespace unsaved_edits_test {

using ztd_test::Type;

constexpr int kFirstLoopStart = 1006;
constexpr uint32_t kQuestionType = zt::MB_YESNOCANCEL | zt::MB_ICONQUESTION;

class UnsavedEdits : public ztd_test::ViewerFrame {
protected:
    // A design compiled for controller type 1, opened: its ".PRM" holds the compiler's
    // loops.
    std::string OpenCompiled() {
        zt_test::CompileProject(project_, 1, false, 3);
        EXPECT_TRUE(project_.compiled);
        const std::string path = project_.base + ".sch";
        EXPECT_EQ(Doc().OpenProject(path), ztd::CStovikDoc::OpenResult::Opened);
        return path;
    }
    std::optional<std::vector<uint8_t>> Prm() const {
        const auto prm = zt::FindPathNoCase(project_.base + ".PRM");
        return prm ? zt_test::ReadAll(*prm) : std::nullopt;
    }
    void TypeLoopStart(const std::string& text) { Type(Tab()->Economy(), kFirstLoopStart, text); }
    std::string LoopStartShown() const { return Tab()->Economy()->GetDlgItemText(kFirstLoopStart); }

    // Closes the window as its close box does; true once it is gone.
    bool CloseFrame() {
        if (!frame_->Close()) return false;
        EXPECT_TRUE(zt_test::PumpUntil([] { return wxTopLevelWindows.IsEmpty(); }));
        frame_ = nullptr;
        return true;
    }
    // A new window in place of a closed one, as SetUp makes it.
    void Restart() {
        frame_ = new ztd::CMainFrame();
        ASSERT_TRUE(frame_->GetSingleDoc().NewDocument());
        ASSERT_TRUE(zt_test::ShowAt(frame_, wxRect(0, 0, ztd::kFrameWidth, ztd::kFrameHeight)));
    }

    zt_test::CompiledProject project_;
};

TEST_F(UnsavedEdits, ClosingAfterAnEditAsksAndYesSavesNoDiscardsCancelKeeps) {
    struct Case {
        int answer;
        bool closes;
        bool written;
    };
    const Case cases[] = {
        {zt::IDNO, true, false},
        {zt::IDCANCEL, false, false},
        {zt::IDYES, true, true},
    };
    for (const Case& c : cases) {
        if (frame_ == nullptr) Restart();
        const std::string path = OpenCompiled();
        const std::optional<std::vector<uint8_t>> before = Prm();
        ASSERT_TRUE(before.has_value());
        TypeLoopStart("123");
        boxes_.shown.clear();
        boxes_.Answer(c.answer);

        EXPECT_EQ(CloseFrame(), c.closes) << c.answer;
        ASSERT_EQ(boxes_.shown.size(), 1u) << c.answer;
        EXPECT_EQ(boxes_.shown[0].text, "是否保存对 " + path + " 的更改?");
        EXPECT_EQ(boxes_.shown[0].caption, "询问");
        EXPECT_EQ(boxes_.shown[0].type, kQuestionType);
        const std::optional<std::vector<uint8_t>> after = Prm();
        ASSERT_TRUE(after.has_value());
        if (c.written) {
            EXPECT_EQ((*after)[0] | (*after)[1] << 8, 123);
        } else {
            EXPECT_EQ(after, before) << c.answer;
        }
        if (!c.closes) {
            // The edit stays on the page, still to be saved; the question stored nothing.
            EXPECT_EQ(LoopStartShown(), "123");
            EXPECT_TRUE(Tab()->IsModified());
            EXPECT_NE(Tab()->Tables().economy[0], 123);
            frame_->Destroy();
            ASSERT_TRUE(zt_test::PumpUntil([] { return wxTopLevelWindows.IsEmpty(); }));
            frame_ = nullptr;
        }
    }
}

TEST_F(UnsavedEdits, NothingEditedClosesWithoutAQuestion) {
    OpenCompiled();
    // Every page shown: showing a page changes nothing.
    wxNotebook* tabs = Tab()->Tabs();
    for (size_t i = 0; i < tabs->GetPageCount(); ++i) tabs->SetSelection(i);
    const std::optional<std::vector<uint8_t>> before = Prm();
    EXPECT_TRUE(CloseFrame());
    EXPECT_TRUE(boxes_.shown.empty());
    EXPECT_EQ(Prm(), before);
}

TEST_F(UnsavedEdits, AnEditSavedOrTypedBackAsItWasAsksNothing) {
    OpenCompiled();
    TypeLoopStart("123");
    SendCommand(ztd::kIdFileSave);
    TypeLoopStart("77");
    TypeLoopStart("123");
    SendCommand(ztd::kIdFileNew);
    EXPECT_TRUE(boxes_.shown.empty());
    EXPECT_EQ(Title(), "ZTD");
}

// Yes saves; a Save As that is cancelled keeps the window open with the edit, and so
// does a save that fails (here into a folder that does not exist).
TEST_F(UnsavedEdits, AFailedSaveKeepsTheWindowAndTheEdit) {
    TypeLoopStart("123");
    zt::ui::ScriptedDialogs dialogs;
    boxes_.Answer(zt::IDYES);
    EXPECT_FALSE(CloseFrame());
    ASSERT_EQ(boxes_.shown.size(), 1u);
    EXPECT_EQ(boxes_.shown[0].text, "是否保存对 无标题 的更改?");
    EXPECT_EQ(dialogs.fileRequests.size(), 1u);

    zt_test::TempFolder folder;
    dialogs.AnswerFile({.button = wxID_OK, .paths = {folder / "missing/coat.sch"}});
    boxes_.Answer(zt::IDYES);
    EXPECT_FALSE(CloseFrame());
    ASSERT_EQ(boxes_.shown.size(), 4u);
    EXPECT_EQ(boxes_.shown[1].text, "是否保存对 无标题 的更改?");
    EXPECT_EQ(boxes_.shown[2].text, "创建prm参数文件失败");
    EXPECT_EQ(boxes_.shown[3].text, "创建set文件失败");
    EXPECT_EQ(dialogs.fileRequests.size(), 2u);
    EXPECT_EQ(LoopStartShown(), "123");
    EXPECT_EQ(Tab()->Tables().economy[0], 123);
}

TEST_F(UnsavedEdits, NewAndOpenAskBeforeTheEditsAreReplaced) {
    const std::string path = OpenCompiled();
    const std::string loaded = LoopStartShown();
    TypeLoopStart("123");

    boxes_.Answer(zt::IDCANCEL);
    SendCommand(ztd::kIdFileNew);
    ASSERT_EQ(boxes_.shown.size(), 1u);
    EXPECT_EQ(boxes_.shown[0].text, "是否保存对 " + path + " 的更改?");
    EXPECT_EQ(Title(), "ZTD[" + path + "]");
    EXPECT_EQ(LoopStartShown(), "123");

    // Open: the question comes once a project is chosen; Cancel keeps the edit.
    zt::ui::ScriptedDialogs dialogs;
    dialogs.AnswerFile({.button = wxID_OK, .paths = {path}});
    boxes_.Answer(zt::IDCANCEL);
    SendCommand(ztd::kIdFileOpen);
    EXPECT_EQ(boxes_.shown.size(), 2u);
    EXPECT_EQ(LoopStartShown(), "123");
    // No: the project's own values come back.
    dialogs.AnswerFile({.button = wxID_OK, .paths = {path}});
    boxes_.Answer(zt::IDNO);
    SendCommand(ztd::kIdFileOpen);
    EXPECT_EQ(boxes_.shown.size(), 3u);
    EXPECT_EQ(LoopStartShown(), loaded);

    TypeLoopStart("123");
    boxes_.Answer(zt::IDNO);
    SendCommand(ztd::kIdFileNew);
    EXPECT_EQ(boxes_.shown.size(), 4u);
    EXPECT_EQ(Title(), "ZTD");
    EXPECT_EQ(LoopStartShown(), "0");
}

// The design program hands a project over while the template's values were edited: the
// question comes after the design program has its answer, and Cancel keeps the edit.
TEST_F(UnsavedEdits, AProjectHandedOverAsksBeforeTheEditsAreReplaced) {
    zt_test::CompileProject(project_, 1, false, 3);
    ASSERT_TRUE(project_.compiled);
    const std::string path = project_.base + ".sch";
    const std::vector<uint8_t> bytes(path.begin(), path.end());
    TypeLoopStart("123");

    boxes_.Answer(zt::IDCANCEL);
    EXPECT_EQ(zt::ui::SendCopyData("ZTD", 0, bytes, 5000), zt::SendResult::Delivered);
    EXPECT_TRUE(boxes_.shown.empty()) << "the sender is answered before the question";
    ASSERT_TRUE(zt_test::PumpUntil([&] { return !boxes_.shown.empty(); }));
    EXPECT_EQ(boxes_.shown[0].text, "是否保存对 无标题 的更改?");
    EXPECT_EQ(Title(), "ZTD");
    EXPECT_EQ(LoopStartShown(), "123");

    boxes_.Answer(zt::IDNO);
    EXPECT_EQ(zt::ui::SendCopyData("ZTD", 0, bytes, 5000), zt::SendResult::Delivered);
    ASSERT_TRUE(zt_test::PumpUntil([&] { return Title() == "ZTD[" + path + "]"; }));
    EXPECT_EQ(boxes_.shown.size(), 2u);
    EXPECT_NE(LoopStartShown(), "123");
}

// Values a page cannot show: a command code the box does not list (shown blank) and a
// speed above the byte a bar holds. Showing them is no edit, and an edit beside them
// leaves them as the files hold them.
class ValuesNotShown : public UnsavedEdits {
protected:
    static constexpr size_t kSetSize = 8192, kPrmSize = 7296;
    static constexpr size_t kSpeedAt = 512, kSpeedRecord = 16;

    void SetUp() override {
        UnsavedEdits::SetUp();
        zt_test::CompileProject(project_, 1, false, 3);
        ASSERT_TRUE(project_.compiled);
        set_.assign(kSetSize, 0);
        set_[0] = 5;  // row 1: no command of the box's
        set_[1] = 7;  // its start point
        prm_.assign(kPrmSize, 0);
        for (size_t page = 0; page < 24; ++page) prm_[kSpeedAt + kSpeedRecord * page] = 1;
        prm_[kSpeedAt + 2] = 300 & 0xFF;  // page 1 speed 300
        prm_[kSpeedAt + 3] = 300 >> 8;
        prm_[kSpeedAt + 8] = 5;  // page 1 take-down
        setPath_ = zt::FindPathNoCase(project_.base + ".SET").value_or(project_.base + ".SET");
        prmPath_ = zt::FindPathNoCase(project_.base + ".PRM").value_or(project_.base + ".PRM");
        ASSERT_TRUE(zt_test::WriteBinaryFile(setPath_, set_));
        ASSERT_TRUE(zt_test::WriteBinaryFile(prmPath_, prm_));
        path_ = project_.base + ".sch";
        ASSERT_EQ(Doc().OpenProject(path_), ztd::CStovikDoc::OpenResult::Opened);
        ASSERT_EQ(Tab()->Tables().expand[0][0].command, 5);
        ASSERT_EQ(Tab()->Tables().speed[0][0], 300);
    }
    void ShowEveryPage() {
        wxNotebook* tabs = Tab()->Tabs();
        for (size_t i = 0; i < tabs->GetPageCount(); ++i) tabs->SetSelection(i);
        tabs->SetSelection(0);
    }

    std::vector<uint8_t> set_, prm_;
    std::string setPath_, prmPath_, path_;
};

TEST_F(ValuesNotShown, ShowingThemIsNoEditAndClosingAsksNothing) {
    ShowEveryPage();
    EXPECT_FALSE(Tab()->IsModified());
    EXPECT_EQ(Tab()->Tables().expand[0][0].command, 5);
    EXPECT_EQ(Tab()->Tables().speed[0][0], 300);
    EXPECT_TRUE(CloseFrame());
    EXPECT_TRUE(boxes_.shown.empty());
    EXPECT_EQ(zt_test::ReadAll(setPath_), set_);
    EXPECT_EQ(zt_test::ReadAll(prmPath_), prm_);
}

TEST_F(ValuesNotShown, AnEditBesideThemSavesThemAsRead) {
    ShowEveryPage();
    auto* box = dynamic_cast<wxChoice*>(Tab()->Expand()->GetDlgItem(ztd::CDialogExpand::kFirstCommand + 1));
    ASSERT_NE(box, nullptr);
    box->SetSelection(1);  // row 2 "顺读"
    Tab()->Speed()->Bars()[1]->SetValue(20);  // page 1 take-down
    // Paging away and back stores the shown page, as a save does.
    ztd_test::Press(Tab()->Speed(), ztd::kIdPageUp);
    ztd_test::Press(Tab()->Speed(), ztd::kIdPageDown);
    EXPECT_TRUE(Tab()->IsModified());
    SendCommand(ztd::kIdFileSave);
    EXPECT_TRUE(boxes_.shown.empty());
    EXPECT_FALSE(Tab()->IsModified());

    std::vector<uint8_t> set = set_;
    set[16] = 19;
    std::vector<uint8_t> prm = prm_;
    prm[kSpeedAt + 8] = 20;
    EXPECT_EQ(zt_test::ReadAll(setPath_), set);
    EXPECT_EQ(zt_test::ReadAll(prmPath_), prm);
}

// The question whether to save compares what the pages show with what was saved; it
// stores nothing into the tables.
TEST_F(UnsavedEdits, AskingWhetherThereAreEditsLeavesTheTablesAsTheyAre) {
    OpenCompiled();
    const ztd::ParamTables before = Tab()->Tables();
    TypeLoopStart("123");
    EXPECT_TRUE(Tab()->IsModified());
    EXPECT_EQ(Tab()->Tables(), before);
    TypeLoopStart(std::to_string(before.economy[0]));
    EXPECT_FALSE(Tab()->IsModified());
}

}  // namespace unsaved_edits_test

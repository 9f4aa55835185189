// The compile's own save in the program: what the function strip shows is what the
// compile saves and compiles, a shape pending in the strip never writes back over the
// compile's carrier directions, the save names the design and its window as Ctrl+S
// does, and the recent-file list holds the files written.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "korvane/app/korvane_document.h"
#include "korvane/dialogs/compile_host_dlg.h"
#include "korvane/document/korvane_doc.h"
#include "korvane/document/project_file.h"
#include "korvane/frame/color_tool_bar.h"
#include "korvane/frame/mdi_client.h"
#include "korvane/view/opt_view.h"
#include "platform/ui/dialog_runner.h"
#include "platform/ui/mfc/zt_router.h"
#include "tests/korvane/view/frame_with_design.h"
#include "tests/libs/number/modal_driver.h"
#include "tests/support/no_warning_pause.h"
#include "tests/support/temp_folder.h"
#include "ulmo/model/zt_opt.h"

namespace korvane {
namespace compile_save_test {

namespace fs = std::filesystem;

constexpr int kCompile = 32780;
constexpr int kFileSave = 57603;
constexpr uint32_t kKind1 = 1u << kMachineKindShift;
constexpr uint8_t kFrontKnit = 1;
constexpr int kFilledRect = 6;
constexpr int kMacroColumn = 10;  // "202.使用者巨集"
constexpr int kMacroSection = 1;

// A 200 x 400 design on a one-system machine with controller type 0: four rows of front
// knitting with carrier 1, ending on row 4; user-macro marks of code 1 in rows 349-355
// and 381 above the end.
class CompileSaveTest : public korvane_test::FrameWithDesign {
protected:
    CompileSaveTest() : FrameWithDesign({.rows = 400, .cols = 200}) {}

    void SetUp() override {
        FrameWithDesign::SetUp();
        if (HasFatalFailure()) return;
        Doc().SetMachineFlags(kKind1);
        for (int r = 0; r < 4; ++r) {
            std::fill_n(Doc().GetPlane(0) + r * Doc().GetRowStride(), 20, kFrontKnit);
            Strip(r)[ZT_OPT::kGauze1] = 1;
        }
        Strip(3)[ZT_OPT::kEndMark] = 1;
        for (int row : {349, 350, 351, 352, 353, 354, 355, 381}) Cell(kMacroColumn, row) = 1;
        Doc().SetShowStitch(0);
        ASSERT_TRUE(StripView().ScrollToSect(kMacroSection));
    }

    CKorvaneDocument& Document() { return *frame_->GetActiveDocument(); }
    CKorvaneDoc& Doc() { return Document().Doc(); }
    uint8_t* Strip(int r) { return Doc().GetOptData() + r * kStripStride; }
    uint8_t& Cell(int column, int row) { return Strip(row - 1)[column - 1]; }
    COptView& StripView() const { return *dynamic_cast<COptView*>(page_->GetView(8)); }
    std::string Project(const std::string& name) const { return work_ / name; }

    bool Command(int id) { return zt::ui::SendCommand(id, frame_); }
    void SetCode(uint8_t code) { frame_->GetColorToolBar()->SetCurCode(code); }
    // 解译, then 开始 in its dialog.
    void Compile() {
        ASSERT_TRUE(Command(kCompile));
        ASSERT_NE(Document().GetCompileHost(), nullptr);
        number_test::Press(Document().GetCompileHost(), CCompileHostDlg::IDC_START);
    }

    // The client pixel in the middle of a strip cell, the strip scrolled to show it.
    wxPoint At(int column, int row) {
        COptView& view = StripView();
        const int s = Doc().GetCellSize();
        const int top = (Doc().GetHeight() - row) * s - view.GetScrollTargetY();
        if (top < 0 || top + s > view.GetClientSize().y)
            view.SetScrollTargetY((Doc().GetHeight() - row) * s - view.GetClientSize().y / 2);
        // The compile scrolls the strip to its carrier section.
        if (view.GetScrollTargetX() > (column - 1) * s) view.ScrollToSect(kMacroSection);
        const wxPoint p((column - 1) * s + s / 2 - view.GetScrollTargetX(),
                        (Doc().GetHeight() - row) * s + s / 2 - view.GetScrollTargetY());
        EXPECT_TRUE(wxRect(view.GetClientSize()).Contains(p)) << column << "," << row;
        return p;
    }
    void Click(int column, int row) { zt_test::SendClick(&StripView(), At(column, row)); }
    void MoveTo(int column, int row) { zt_test::SendMouse(&StripView(), wxEVT_MOTION, At(column, row)); }
    // A press, a drag to the second cell and a release: the strip's shapes take two
    // clicks, so the shape is left pending, shown over the strip.
    void Drag(int column, int row, int toColumn, int toRow) {
        zt_test::SendMouse(&StripView(), wxEVT_LEFT_DOWN, At(column, row));
        zt_test::SendMouse(&StripView(), wxEVT_MOTION, At(toColumn, toRow));
        zt_test::SendMouse(&StripView(), wxEVT_LEFT_UP, At(toColumn, toRow));
    }
    bool Shows(int column, int row, uint8_t code) {
        const wxPoint p = At(column, row);
        StripView().Refresh(false);
        const uint32_t colour = draw::XrgbFromColorRef(GetColorTable()[code]);
        return zt_test::PumpUntil([&] {
            const draw::Raster& frame = StripView().LastFrame();
            return frame.width() > p.x && frame.height() > p.y && frame.At(p.x, p.y) == colour;
        });
    }

    // The strip rows of the saved ".lst".
    std::vector<uint8_t> SavedStrip(const std::string& name) {
        CKorvaneDoc saved;
        saved.CreateCanvas(Doc().GetWidth(), Doc().GetHeight());
        EXPECT_EQ(ReadPlaneBmp(saved, Project(name + ".lst"), kBmpTargetStrip), 1);
        return {saved.GetOptData(), saved.GetOptData() + saved.GetOptSize()};
    }
    // A second design, "other.sch" in the project folder, open in a tab of its own.
    void OpenOtherDesign() {
        CKorvaneDoc other;
        ASSERT_TRUE(other.CreateCanvas(12, 6));
        std::fill_n(other.GetPlane(0), other.GetPlaneSize(), uint8_t{3});
        ASSERT_EQ(WriteSchFile(other, Project("other")), 1);
        ASSERT_NE(frame_->OpenDocumentFile(Project("other.sch")), nullptr);
    }
    // Every file of the project folder by name, with its bytes.
    std::map<std::string, std::vector<uint8_t>> FolderFiles() const {
        std::map<std::string, std::vector<uint8_t>> files;
        for (const auto& entry : fs::directory_iterator(work_.Path())) {
            std::ifstream in(entry.path(), std::ios::binary);
            files[entry.path().filename().string()] = {std::istreambuf_iterator<char>(in), {}};
        }
        return files;
    }
    static uint8_t At(const std::vector<uint8_t>& strip, int column, int row) {
        return strip[static_cast<size_t>(row - 1) * kStripStride + static_cast<size_t>(column - 1)];
    }

    zt_test::NoWarningPause noPause_;
    zt_test::TempFolder work_;
};

// The steps of the lost user-macro marks: rows 349-355 cleared and saved, rows 391-393
// drawn with code 1 (shown, still pending), then compiled and saved again.
TEST_F(CompileSaveTest, AStripShapeShownWhenTheCompileStartsIsSavedAndKept) {
    Document().SetPathName(Project("design.sch"), false);
    Doc().SetCurTool(kFilledRect);
    SetCode(0);
    Click(kMacroColumn, 349);
    MoveTo(kMacroColumn, 355);
    Click(kMacroColumn, 355);
    ASSERT_TRUE(Command(kFileSave));
    SetCode(1);
    Drag(kMacroColumn, 391, kMacroColumn, 393);
    ASSERT_TRUE(Shows(kMacroColumn, 392, 1));

    Compile();
    // The compile's own save wrote the marks the strip showed.
    const std::vector<uint8_t> compiled = SavedStrip("design");
    for (int row = 391; row <= 393; ++row) EXPECT_EQ(At(compiled, kMacroColumn, row), 1) << row;
    ASSERT_TRUE(Command(kFileSave));
    const std::vector<uint8_t> saved = SavedStrip("design");
    for (int row = 349; row <= 355; ++row) EXPECT_EQ(At(saved, kMacroColumn, row), 0) << row;
    for (int row = 391; row <= 393; ++row) EXPECT_EQ(At(saved, kMacroColumn, row), 1) << row;
    EXPECT_EQ(At(saved, kMacroColumn, 381), 1);
    EXPECT_EQ(At(saved, kMacroColumn, 390), 0);
    EXPECT_TRUE(Shows(kMacroColumn, 392, 1));
}

// The compile hands the carrier directions back into the strip; a click of the strip
// tool afterwards starts a new shape and writes nothing back over them.
TEST_F(CompileSaveTest, AClickAfterTheCompileLeavesItsCarrierDirections) {
    Document().SetPathName(Project("design.sch"), false);
    Doc().SetCurTool(kFilledRect);
    SetCode(1);
    Click(kMacroColumn, 391);
    MoveTo(kMacroColumn, 393);
    Compile();
    for (int r = 0; r < 4; ++r) ASSERT_EQ(Strip(r)[ZT_OPT::kGauzeDrt], r % 2 == 0 ? 1 : 2) << r;
    Click(kMacroColumn, 393);
    zt_test::SendKey(&StripView(), WXK_ESCAPE);
    ASSERT_TRUE(Command(kFileSave));
    const std::vector<uint8_t> saved = SavedStrip("design");
    for (int r = 0; r < 4; ++r) EXPECT_EQ(saved[r * kStripStride + ZT_OPT::kGauzeDrt], r % 2 == 0 ? 1 : 2) << r;
    for (int row = 391; row <= 393; ++row) EXPECT_EQ(At(saved, kMacroColumn, row), 1) << row;
}

// A new design's compile asks for a path proposing the design's title; once saved the
// tab and the frame carry the new name, and the recent-file list holds the file.
TEST_F(CompileSaveTest, TheCompilesSaveNamesANewDesignAsCtrlSDoes) {
    const std::string title = Document().GetTitle();
    zt::ui::ScriptedDialogs files;
    files.AnswerFile({wxID_OK, {Project("pair.sch")}});
    Compile();
    ASSERT_EQ(files.fileRequests.size(), 1u);
    EXPECT_EQ(files.fileRequests[0].fileName, title);
    ASSERT_TRUE(fs::exists(Project("pair.sch")));
    EXPECT_EQ(Document().GetTitle(), "pair.sch");
    EXPECT_TRUE(frame_->GetTitle().utf8_string().ends_with(" - [pair.sch]")) << frame_->GetTitle();
    CMdiClient* client = frame_->GetClient();
    EXPECT_EQ(client->GetPageText(client->GetSelection()).utf8_string(), "pair.sch");
    const wxFileHistory& recent = frame_->GetDocManager().GetRecentFileList();
    ASSERT_GE(recent.GetCount(), 1u);
    EXPECT_EQ(recent.GetHistoryFile(0).utf8_string(), Project("pair.sch"));
}

// A design named by its shaping form but never saved: the compile proposes that name,
// and the file written goes into the recent-file list.
TEST_F(CompileSaveTest, TheCompilesSaveProposesTheNameTheDesignCarries) {
    Document().zt::ui::ZtDocument::SetPathName(Project("back.sch"), false);
    ASSERT_TRUE(Doc().GetSavePath().empty());
    zt::ui::ScriptedDialogs files;
    files.AnswerFile({wxID_OK, {Project("back.sch")}});
    Compile();
    ASSERT_EQ(files.fileRequests.size(), 1u);
    EXPECT_EQ(files.fileRequests[0].fileName, "back");
    ASSERT_TRUE(fs::exists(Project("back.sch")));
    const wxFileHistory& recent = frame_->GetDocManager().GetRecentFileList();
    ASSERT_GE(recent.GetCount(), 1u);
    EXPECT_EQ(recent.GetHistoryFile(0).utf8_string(), Project("back.sch"));
}

// A save that fails puts nothing into the recent-file list and leaves the name.
TEST_F(CompileSaveTest, AFailedCompileSaveLeavesTheNameAndTheRecentList) {
    const std::string title = Document().GetTitle();
    const size_t before = frame_->GetDocManager().GetRecentFileList().GetCount();
    fs::create_directory(Project("typed.sch"));  // the project file cannot replace a folder
    zt::ui::ScriptedDialogs files;
    files.AnswerFile({wxID_OK, {Project("typed.sch")}});
    messages_.Answer(zt::IDOK);
    Compile();
    EXPECT_EQ(Document().GetTitle(), title);
    EXPECT_EQ(frame_->GetDocManager().GetRecentFileList().GetCount(), before);
}

// A new design compiled while another open design holds "other.sch": the compile's Save
// dialog answered with that path is refused with a message naming the design, and
// nothing in the folder is written.
TEST_F(CompileSaveTest, TheCompilesSaveOntoTheFileOfAnotherOpenDesignIsRefused) {
    CKorvaneDocument* compiled = &Document();
    ASSERT_NO_FATAL_FAILURE(OpenOtherDesign());
    CMdiClient* client = frame_->GetClient();
    client->SetSelection(0);
    ASSERT_EQ(frame_->GetActiveDocument(), compiled);
    const std::string title = compiled->GetTitle();
    const auto before = FolderFiles();

    zt::ui::ScriptedDialogs files;
    files.AnswerFile({wxID_OK, {Project("other.sch")}});
    messages_.shown.clear();
    Compile();
    ASSERT_EQ(files.fileRequests.size(), 1u);
    ASSERT_EQ(messages_.shown.size(), 1u);
    EXPECT_EQ(messages_.shown[0].text, Project("other.sch") + "\n已在另一个窗口中打开,不能保存到这个文件。");
    EXPECT_EQ(messages_.shown[0].caption, "信息");
    EXPECT_EQ(FolderFiles(), before);
    EXPECT_EQ(compiled->GetTitle(), title);
    EXPECT_TRUE(compiled->Doc().GetSavePath().empty());
    EXPECT_EQ(client->GetPageCount(), 2u);
}

// A design whose own path is the file another open design holds (the same file under a
// link): neither Ctrl+S nor the compile's save writes over it, each with the message
// naming that design, and no machine file is written beside it.
TEST_F(CompileSaveTest, ASaveOrCompileUnderAPathAnotherOpenDesignHoldsIsRefused) {
    CKorvaneDocument* compiled = &Document();
    ASSERT_NO_FATAL_FAILURE(OpenOtherDesign());
    // The design's own file became a link to the other one after both were opened.
    fs::create_symlink(Project("other.sch"), Project("link.sch"));
    compiled->SetPathName(Project("link.sch"), false);
    CMdiClient* client = frame_->GetClient();
    ASSERT_EQ(client->GetPageCount(), 2u);
    const auto before = FolderFiles();

    for (const bool compile : {false, true}) {
        SCOPED_TRACE(compile ? "compile" : "Ctrl+S");
        client->SetSelection(0);
        ASSERT_EQ(frame_->GetActiveDocument(), compiled);
        compiled->SetModifiedFlag();
        zt::ui::ScriptedDialogs files;
        messages_.shown.clear();
        if (compile)
            Compile();
        else
            Command(kFileSave);
        EXPECT_TRUE(files.fileRequests.empty());
        ASSERT_EQ(messages_.shown.size(), 1u);
        EXPECT_EQ(messages_.shown[0].text, Project("other.sch") + "\n已在另一个窗口中打开,不能保存到这个文件。");
        EXPECT_EQ(FolderFiles(), before);
        EXPECT_TRUE(compiled->IsModified());
        EXPECT_EQ(client->GetPageCount(), 2u);
    }
}

}  // namespace compile_save_test
}  // namespace korvane

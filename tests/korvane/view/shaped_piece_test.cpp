// A shaped piece placed for real under Xvfb: the straight piece executed in "简易成型",
// placed by the pattern view's placing tool through the design's own shaping side, shown
// in the presented frame and taken back whole by Ctrl+Z; the layer erased around it
// (36022) and the piece forgotten (36023); a "ZTT" piece with its head-yarn rows; "清边";
// Enter expands it, Ctrl+Z places it again, and the expanded design compiles from the
// menu as it does without windows.

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "korvane/app/korvane_document.h"
#include "korvane/compile/run_compile.h"
#include "korvane/controls/color_list_box.h"
#include "korvane/dialogs/compile_host_dlg.h"
#include "korvane/dialogs/info_dlg.h"
#include "korvane/document/clear_edge.h"
#include "korvane/dialogs/mould_dlg.h"
#include "korvane/document/project_file.h"
#include "korvane/frame/core/main_frame_presence.h"
#include "korvane/view/korvane_view.h"
#include "platform/ui/mfc/zt_router.h"
#include "platform/win/atomic_file.h"
#include "tests/korvane/compile/recording_host.h"
#include "tests/support/no_warning_pause.h"
#include "tests/support/program_run.h"
#include "tests/support/read_all.h"
#include "tests/support/temp_folder.h"
#include "tests/korvane/shaping/straight_piece.h"
#include "tests/korvane/view/straight_piece_window.h"
#include "tests/libs/number/modal_driver.h"

namespace shaped_piece_test {

class ShapedPieceTest : public korvane_test::StraightPieceWindow {
protected:
    std::vector<uint8_t> Strip() { return {Doc().GetOptData(), Doc().GetOptData() + Doc().GetOptSize()}; }

    // Keeps the screen once it shows the code's colour in the cell, as a person sees it.
    void KeepScreenWith(int column, int row, uint8_t code, const std::string& name) {
        const int quarter = view_->GetCellSize() / 4;
        const wxPoint at = zt_test::ScreenPoint(view_, Centre(column, row) - wxPoint(quarter, quarter));
        zt_test::PumpUntil([&] { return zt_test::SampleScreen(at.x, at.y) == korvane_test::ColourOf(code); },
                           3000);
        zt_test::KeepScreenshot(name);
    }
};

TEST_F(ShapedPieceTest, ExecutedThenClickedThePieceShowsAndCtrlZTakesItBack) {
    ASSERT_NO_FATAL_FAILURE(Execute());
    const std::vector<uint8_t> plane = Plane();
    const std::vector<uint8_t> strip = Strip();

    Click(21, 1);
    Click(21, 1);
    EXPECT_EQ(Steps(), 2);
    EXPECT_EQ(Doc().GetCurTool(), 0);
    for (int row : {24, 30, 40}) {
        EXPECT_EQ(Cell(20, row), 0) << row;
        EXPECT_EQ(Cell(21, row), 1) << row;
        EXPECT_EQ(Cell(32, row), 1) << row;
        EXPECT_EQ(Cell(33, row), 0) << row;
    }
    EXPECT_EQ(Cell(21, 23), 1) << "the rib's top row";
    EXPECT_EQ(Cell(22, 23), 2);
    EXPECT_NE(Strip(), strip);
    EXPECT_TRUE(Shows(21, 30, 1));
    EXPECT_TRUE(Shows(32, 35, 1));
    EXPECT_TRUE(Shows(33, 35, 0));

    ASSERT_TRUE(Undo());
    EXPECT_EQ(Plane(), plane);
    EXPECT_EQ(Strip(), strip);
    EXPECT_TRUE(Shows(21, 30, 0));
    EXPECT_TRUE(Shows(32, 35, 0));
}

TEST_F(ShapedPieceTest, ErasingOutsideKeepsThePieceAndCancellingForgetsIt) {
    ASSERT_NO_FATAL_FAILURE(Execute());
    Cell(5, 5) = 3;
    Click(21, 1);
    Click(21, 1);
    ASSERT_EQ(Cell(21, 30), 1);

    ASSERT_TRUE(zt::ui::SendCommand(36022, view_));
    EXPECT_EQ(Steps(), 3);
    EXPECT_EQ(Cell(5, 5), 0);
    EXPECT_EQ(Cell(21, 30), 1);
    EXPECT_EQ(Cell(32, 130), 8) << "the tail is inside too";
    EXPECT_TRUE(Shows(5, 5, 0));

    ASSERT_TRUE(zt::ui::SendCommand(36023, view_));
    EXPECT_FALSE(Doc().Pieces()[0].Placed());
    EXPECT_EQ(Doc().Pieces()[0].mask, nullptr);
    // Nothing is placed any more: an erase now keeps every cell.
    Cell(5, 5) = 3;
    ASSERT_TRUE(zt::ui::SendCommand(36022, view_));
    EXPECT_EQ(Cell(5, 5), 3);
    EXPECT_EQ(Cell(21, 30), 1);
}

// The head yarn "ZTT" reaching 3 needles beyond the body on both sides: its rows stand
// above the body in the presented frame, and Ctrl+Z takes the whole placement back.
TEST_F(ShapedPieceTest, AZttPieceShowsItsHeadYarnRowsAndCtrlZTakesThemBack) {
    ASSERT_NO_FATAL_FAILURE(Execute([](korvane::CMould& form) {
        namespace id = korvane::mould_id;
        form.SetSelection(id::kTailStyle, 4);  // "ZTT"
        form.SetText(id::kTailMaxWidth, "18");
        form.UpdateFigures();
    }));
    const korvane::CMould& form = document_->GetMouldDlg()->Form();
    ASSERT_EQ(form.Builder().GetOverhang(0), 3);
    ASSERT_EQ(form.Builder().GetOverhang(1), 3);
    const int tailRows = form.Builder().GetTailRows();
    ASSERT_GT(tailRows, 0);
    const std::vector<uint8_t> plane = Plane();

    Click(21, 1);
    Click(21, 1);
    ASSERT_EQ(Steps(), 2);
    ASSERT_EQ(Cell(24, 30), 1);
    ASSERT_EQ(Cell(23, 30), 0);
    // Rib 23 and body 100 rows from row 1, the body 3 needles in from the piece's left
    // (columns 24-35): the head yarn starts at row 124, over columns 21-38.
    int written = 0;
    for (int row = 124; row < 124 + tailRows; ++row) {
        for (int column = 21; column <= 38; ++column) {
            if (Cell(column, row) == 0) continue;
            ++written;
            EXPECT_TRUE(Shows(column, row, Cell(column, row))) << column << "," << row;
        }
    }
    EXPECT_GT(written, tailRows) << "the head yarn is written";
    EXPECT_NE(Cell(21, 125) | Cell(22, 125) | Cell(23, 125), 0) << "the left overhang";

    ASSERT_TRUE(Undo());
    EXPECT_EQ(Plane(), plane);
    for (int column = 21; column <= 38; ++column) EXPECT_TRUE(Shows(column, 125, 0)) << column;
}

// "清边" (36021) clears the placed piece's edges with its record, origin and the form's
// check figures: the same cells as a clear edge given them directly, in one undo step.
TEST_F(ShapedPieceTest, ClearEdgeTakesThePlacedPieceWithTheFormsFigures) {
    ASSERT_NO_FATAL_FAILURE(Execute());
    Click(21, 1);
    Click(21, 1);
    ASSERT_EQ(Steps(), 2);
    // A needle missing at the left edge, which the clear fills.
    Cell(22, 40) = 0;
    const std::vector<uint8_t> placed = Plane();
    korvane::tagSHAPECHECK check{};
    document_->GetMouldDlg()->Form().GetCheckInfo(check);
    ASSERT_GT(check.totalRows, 0);

    ASSERT_TRUE(zt::ui::SendCommand(36021, frame_));
    EXPECT_EQ(Steps(), 3);
    const std::vector<uint8_t> cleared = Plane();
    EXPECT_NE(cleared, placed);

    ASSERT_TRUE(Undo());
    ASSERT_EQ(Plane(), placed);
    const korvane::ClearEdgePiece piece{&Doc().GetShapePiece(0), check, 21, 1};
    korvane::OnRunClearEdge(Doc(), std::span(&piece, 1));
    EXPECT_EQ(Plane(), cleared);
}

// After the placing click the status bar says what comes next; a compile before Enter
// says that the piece is not expanded yet.
TEST_F(ShapedPieceTest, APlacedPieceLeadsToEnter) {
    ASSERT_NO_FATAL_FAILURE(Execute());
    Click(21, 1);
    Click(21, 1);
    wxStatusBar* status = frame_->GetStatusBar();
    EXPECT_EQ(status->GetStatusText(0).utf8_string(), "回车展开衣片,取消成型区域放弃");
    wxRect pane;
    ASSERT_TRUE(status->GetFieldRect(0, pane));
    EXPECT_LE(status->GetTextExtent(status->GetStatusText(0)).x, pane.width) << "the whole prompt is seen";

    zt_test::TempFolder work;
    document_->SetPathName(work / "piece.sch", false);
    ASSERT_TRUE(zt::ui::SendCommand(32780, frame_));
    korvane::CCompileHostDlg* host = document_->GetCompileHost();
    ASSERT_NE(host, nullptr);
    const size_t shown = messages_.shown.size();
    number_test::Press(host, korvane::CCompileHostDlg::IDC_START);
    ASSERT_EQ(messages_.shown.size(), shown + 1);
    EXPECT_EQ(messages_.shown.back().text, "结束点未设: 衣片尚未展开, 请按回车键展开衣片");
    EXPECT_FALSE(std::filesystem::exists(work / "piece.dat"));
    number_test::Press(host, wxID_OK);
}

// The prompt stays only while a placed piece waits for Enter: Enter and "取消成型区域"
// take it away, Ctrl+Z of the expansion brings the waiting piece and its prompt back.
TEST_F(ShapedPieceTest, ThePromptLastsWhileAPlacedPieceWaitsForEnter) {
    ASSERT_NO_FATAL_FAILURE(Execute());
    Click(21, 1);
    Click(21, 1);
    const wxStatusBar* status = frame_->GetStatusBar();
    const auto prompted = [&] { return status->GetStatusText(0).utf8_string() == "回车展开衣片,取消成型区域放弃"; };
    ASSERT_TRUE(prompted());
    ASSERT_TRUE(zt_test::SendKey(view_, WXK_RETURN));
    ASSERT_EQ(Steps(), 3);
    EXPECT_FALSE(prompted()) << "the piece is expanded";
    ASSERT_TRUE(Undo());
    EXPECT_TRUE(prompted()) << "the piece waits again";
    ASSERT_TRUE(zt::ui::SendCommand(36023, view_));
    EXPECT_FALSE(prompted()) << "the piece is forgotten";
}

TEST_F(ShapedPieceTest, EnterExpandsThePieceCtrlZPlacesItAgainAndTheResultCompiles) {
    ASSERT_NO_FATAL_FAILURE(Execute());
    Click(21, 1);
    Click(21, 1);
    const std::vector<uint8_t> placed = Plane();
    const std::vector<uint8_t> placedStrip = Strip();
    const korvane::ShapedPiece& piece = Doc().Pieces()[0];

    ASSERT_TRUE(zt_test::SendKey(view_, WXK_RETURN));
    EXPECT_EQ(Steps(), 3);
    // The piece starts 10 columns from the left, its outline gone.
    for (int row : {24, 30, 40}) {
        EXPECT_EQ(Cell(10, row), 0) << row;
        EXPECT_EQ(Cell(11, row), 1) << row;
        EXPECT_EQ(Cell(22, row), 1) << row;
        EXPECT_EQ(Cell(23, row), 0) << row;
    }
    EXPECT_FALSE(piece.Placed());
    EXPECT_EQ(piece.mask, nullptr);
    EXPECT_TRUE(Shows(11, 30, 1));
    EXPECT_TRUE(Shows(22, 35, 1));
    EXPECT_TRUE(Shows(30, 30, 0));
    EXPECT_TRUE(Shows(32, 35, 0));
    KeepScreenWith(11, 30, 1, "shape_expansion_expanded.png");

    ASSERT_TRUE(Undo());
    EXPECT_EQ(Plane(), placed);
    EXPECT_EQ(Strip(), placedStrip);
    EXPECT_TRUE(piece.Placed());
    EXPECT_TRUE(Shows(21, 30, 1));
    EXPECT_TRUE(Shows(11, 30, 0));
    KeepScreenWith(32, 30, 1, "shape_expansion_undone.png");

    // Ctrl+Y expands again without the outlines; Ctrl+Z places again.
    ASSERT_TRUE(zt_test::SendKey(view_, 'Y', wxMOD_CONTROL));
    EXPECT_EQ(Cell(11, 30), 1);
    EXPECT_FALSE(piece.Placed());
    ASSERT_TRUE(Undo());
    EXPECT_EQ(Plane(), placed);
    EXPECT_TRUE(piece.Placed());

    ASSERT_TRUE(zt_test::SendKey(view_, WXK_RETURN));
    ASSERT_EQ(Cell(11, 30), 1);
    zt_test::NoWarningPause noPause;
    zt_test::TempFolder work, headlessWork;
    const std::string saved = work / "piece.sch";
    document_->SetPathName(saved, false);
    ASSERT_TRUE(zt::ui::SendCommand(57603, frame_));
    ASSERT_TRUE(zt::ui::SendCommand(32780, frame_));
    korvane::CCompileHostDlg* host = document_->GetCompileHost();
    ASSERT_NE(host, nullptr);
    number_test::Press(host, korvane::CCompileHostDlg::IDC_START);
    auto* list = dynamic_cast<korvane::CColorListBox*>(host->GetInfo()->GetDlgItem(1412));
    ASSERT_NE(list, nullptr);
    ASSERT_GT(list->GetCount(), 0);
    EXPECT_EQ(list->GetText(list->GetCount() - 1).utf8_string(), "编译通过");
    zt_test::PumpFor(700);  // the compile window painted before the screen is kept
    zt_test::KeepScreenshot("shape_expansion_compiled.png");

    // The saved design compiled without windows writes the same files.
    korvane::CKorvaneDoc reopened;
    ASSERT_TRUE(korvane::OnOpenDocument(reopened, saved));
    reopened.SetSavePath(headlessWork / "piece.sch");
    korvane::RecordingHost headless;
    headless.shoeKnitting = host->ShoeKnitting();
    ASSERT_TRUE(korvane::RunCompile(
        reopened, headless, "piece", [](const std::string&, std::string&) { return false; },
        korvane::HasMainFrame()));
    const auto dat = zt_test::ReadAll(work / "piece.dat");
    ASSERT_TRUE(dat.has_value());
    EXPECT_EQ(zt_test::ReadAll(headlessWork / "piece.dat"), dat);
    EXPECT_EQ(zt_test::ReadAll(headlessWork / "piece.con"), zt_test::ReadAll(work / "piece.con"));
    number_test::Press(host, wxID_OK);
}

}  // namespace shaped_piece_test

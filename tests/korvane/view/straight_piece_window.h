#pragma once
// A 60 x 200 design in the main frame whose "简易成型" form executes the straight piece,
// ready for the pattern view's placing tool; cells of 4 pixels keep the piece's lower
// rows in sight.

#include <gtest/gtest.h>

#include <filesystem>

#include "korvane/dialogs/mould_dlg.h"
#include "platform/ui/mfc/zt_router.h"
#include "tests/korvane/shaping/straight_piece.h"
#include "tests/korvane/view/pattern_tool_window.h"
#include "tests/libs/number/modal_driver.h"

namespace korvane_test {

class StraightPieceWindow : public PatternToolWindow {
protected:
    StraightPieceWindow() : PatternToolWindow({.rows = 200, .cols = 60}) {}

    void SetUp() override {
        PatternToolWindow::SetUp();
        if (HasFatalFailure()) return;
        // "执行" writes the rib module and Src/zt.art into the test's own program folder.
        std::filesystem::create_directories(program_.Path() + "/Rib/Standard");
        Doc().SetCellSize(4);
        document_->UpdateAllViews(nullptr);
        ASSERT_TRUE(zt_test::PumpUntil([&] { return view_->LastFrame().width() == view_->GetClientSize().x; }));
        ASSERT_GT(Centre(40, 30).y, 0) << "the piece's lower rows are in sight";
    }

    // "执行" on the straight piece in "简易成型"; `shape` changes the form before.
    void Execute(void (*shape)(korvane::CMould&) = nullptr) {
        ASSERT_TRUE(zt::ui::SendCommand(36014, frame_));
        korvane::CMouldDlg* dialog = document_->GetMouldDlg();
        ASSERT_NE(dialog, nullptr);
        straight_piece::SetStraightPiece(dialog->Form());
        if (shape != nullptr) shape(dialog->Form());
        dialog->RefreshFromForm();
        messages_.Answer(zt::IDYES);  // the 1x1 rib does not match 12 needles: go on
        number_test::Press(dialog, wxID_OK);
        ASSERT_EQ(Doc().GetCurTool(), korvane::kShapePieceTool) << "the piece was executed";
        ASSERT_EQ(Steps(), 1) << "执行 is an undo step of its own";
    }
};

}  // namespace korvane_test

// The box and whole-pattern commands from the frame: the box commands work on the
// pattern view's box and the strip, the package dialog's choice is tiled, and a resize
// reaches the views, each as the design's undo expects.

#include <gtest/gtest.h>

#include <array>
#include <vector>

#include <wx/combobox.h>

#include "korvane/app/korvane_document.h"
#include "korvane/dialogs/canvas_size_dlg.h"
#include "korvane/dialogs/package_tile_dlg.h"
#include "korvane/document/doc_edit.h"
#include "korvane/view/core/select_box.h"
#include "korvane/view/korvane_view.h"
#include "korvane/view/opt_view.h"
#include "platform/ui/mfc/zt_router.h"
#include "platform/win/atomic_file.h"
#include "tests/korvane/app/modal_answer.h"
#include "tests/korvane/view/frame_with_design.h"

namespace korvane {
namespace pattern_ops_commands_test {

using Parts = std::array<std::vector<uint8_t>, 4>;

using korvane_test::ModalAnswer;

// Each test prepares cells, and where needed a selection box, directly in the open design, sends a
// command through the frame or its document, and then reads planes, strip and undo ring back.
// Direct writes through Cell and Strip leave no undo step, so what the ring holds afterwards comes
// from the command or from an explicit DocEdit.
class PatternOpsCommandsTest : public korvane_test::FrameWithDesign {
protected:
    void SetUp() override {
        FrameWithDesign::SetUp();
        pattern_ = dynamic_cast<CKorvaneView*>(page_->GetView(4));
        strip_ = dynamic_cast<COptView*>(page_->GetView(8));
        ASSERT_NE(pattern_, nullptr);
        ASSERT_NE(strip_, nullptr);
        pattern_->SetFocus();
        // The box commands work on the pattern view's box, so that view has to be the active one
        // before any command is sent.
        ASSERT_TRUE(zt_test::PumpUntil([&] { return frame_->GetActiveView() == pattern_; }));
    }

    CKorvaneDoc& Doc() { return frame_->GetActiveDocument()->Doc(); }
    // Row and column count from 1. Plane and stride are fetched on every call, so the helper still
    // fits after a resize.
    uint8_t& Cell(int plane, int row, int col) {
        return Doc().GetPlane(plane)[(row - 1) * Doc().GetRowStride() + col - 1];
    }
    // The row counts from 1 but the byte within it from 0.
    uint8_t& Strip(int row, int byte) { return Doc().GetOptData()[(row - 1) * kStripStride + byte]; }
    // Copies the planes and, in the last slot, the strip, so one comparison covers everything an
    // undo has to bring back.
    Parts Contents() {
        Parts parts;
        for (int p = 0; p < kPlaneCount; ++p) parts[p].assign(Doc().GetPlane(p), Doc().GetPlane(p) + Doc().GetPlaneSize());
        parts[3].assign(Doc().GetOptData(), Doc().GetOptData() + Doc().GetOptSize());
        return parts;
    }

    CKorvaneView* pattern_ = nullptr;
    COptView* strip_ = nullptr;
};

TEST_F(PatternOpsCommandsTest, DeletingBoxRowsByKeyMovesPlanesAndStripAsOneStep) {
    // Every row carries its own number, so a value read later tells which row moved there.
    for (int r = 1; r <= 20; ++r) {
        Cell(0, r, 5) = static_cast<uint8_t>(r);
        Cell(2, r, 5) = static_cast<uint8_t>(r);
        Strip(r, 0) = static_cast<uint8_t>(r);
    }
    // Points are column, then row: this box covers rows 3 to 6. Deleting those four moves row 7 to
    // 3 and row 20 to 16, and leaves row 17 empty.
    pattern_->GetSelectBox().SetStartPoint(4, 3);
    pattern_->GetSelectBox().SetEndPoint(6, 6);
    const Parts before = Contents();
    frame_->GetActiveDocument()->DoKeyCommand(36033);  // the defaults delete the whole box
    EXPECT_EQ(Cell(0, 3, 5), 7);
    EXPECT_EQ(Cell(2, 16, 5), 20);
    EXPECT_EQ(Cell(0, 17, 5), 0);
    EXPECT_EQ(Strip(3, 0), 7);
    // Planes and strip must share one step, or the single undo below would restore only part of
    // the contents.
    EXPECT_EQ(Doc().UndoRing().GetUndoCount(), 1);
    ASSERT_TRUE(zt::ui::SendCommand(32720, frame_));
    EXPECT_EQ(Contents(), before);
}

TEST_F(PatternOpsCommandsTest, BoxCommandsAreEnabledOnlyWithABox) {
    for (int id = 36032; id <= 36035; ++id) {
        // A new event reports disabled until a handler enables it, so each id needs its own. The
        // true result at the end shows that the handler answered for 36034.
        wxUpdateUIEvent update(id);
        frame_->GetActiveDocument()->ProcessEventLocally(update);
        EXPECT_FALSE(update.GetEnabled()) << id;
    }
    pattern_->GetSelectBox().SetStartPoint(1, 1);
    pattern_->GetSelectBox().SetEndPoint(2, 2);
    wxUpdateUIEvent update(36034);
    frame_->GetActiveDocument()->ProcessEventLocally(update);
    EXPECT_TRUE(update.GetEnabled());
}

TEST_F(PatternOpsCommandsTest, PackageTilingTilesTheChosenModuleOnTheCurrentLayer) {
    std::filesystem::create_directories(program_ / "Package");
    // 2 x 1 module {8, 9} with one strip row of 130 bytes.
    std::vector<uint8_t> file{2, 0, 1, 0, 8, 9, 130, 0, 1, 0};
    file.resize(file.size() + 130, 0);
    ASSERT_TRUE(zt::WriteFileAtomic(program_ / "Package/m.mdl", file));
    pattern_->SwitchLayer(32818);  // plane 1
    ModalAnswer<CPackageTileDlg> answer([](CPackageTileDlg& dialog) {
        // 18 rows of spacing put the band on row 19.
        dialog.SetDlgItemText(CPackageTileDlg::IDC_SPACING, "18");
    });
    ASSERT_TRUE(zt::ui::SendCommand(32894, frame_));
    EXPECT_TRUE(answer.answered);
    // One band at row 19: columns 1-29 repeat the module, column 30 stays empty.
    EXPECT_EQ(Cell(1, 19, 1), 8);
    // Odd columns take the module's first cell, 8. Column 30 would take the 9 but must stay empty.
    EXPECT_EQ(Cell(1, 19, 29), 8);
    EXPECT_EQ(Cell(1, 19, 30), 0);
    EXPECT_EQ(Cell(0, 19, 1), 0);
    // The step names plane 1 alone, matching the untouched cell on plane 0 above.
    EXPECT_EQ(Doc().UndoRing().GetSlotFlags(Doc().UndoRing().GetCurIndex()), kUndoFlagPlane1);
}

TEST_F(PatternOpsCommandsTest, ResizeReachesTheViewsAndForgetsUndo) {
    Cell(0, 1, 1) = 5;
    Cell(0, 20, 30) = 6;
    // Gives the ring a step to lose; without it the later check that nothing can be undone would
    // prove nothing.
    DocEdit(Doc(), kUndoFlagPlane0).Commit();
    ASSERT_TRUE(Doc().UndoRing().CanUndo());
    ModalAnswer<CCanvasSizeDlg> answer([](CCanvasSizeDlg& dialog) {
        // The custom choice is selected first, since the row and column numbers belong to it.
        dialog.CheckRadioButton(CCanvasSizeDlg::IDC_SIZE_512, CCanvasSizeDlg::IDC_SIZE_CUSTOM,
                                CCanvasSizeDlg::IDC_SIZE_CUSTOM);
        dialog.SetDlgItemText(CCanvasSizeDlg::IDC_ROWS, "10");
        dialog.SetDlgItemText(CCanvasSizeDlg::IDC_COLS, "12");
    });
    ASSERT_TRUE(zt::ui::SendCommand(32897, frame_));
    EXPECT_TRUE(answer.answered);
    EXPECT_EQ(Doc().GetWidth(), 12);
    EXPECT_EQ(Doc().GetHeight(), 10);
    EXPECT_EQ(Cell(0, 1, 1), 5);
    EXPECT_FALSE(Doc().UndoRing().CanUndo());
    // The views paint the new size and their tools work on it.
    zt_test::PumpFor(100);
    pattern_->GetSelectBox().SetStartPoint(1, 1);
    pattern_->GetSelectBox().SetEndPoint(12, 10);
    Cell(0, 2, 1) = 7;
    frame_->GetActiveDocument()->DoKeyCommand(36032);  // an empty row after every row
    // Row 1 stays, an empty row follows it, and the 7 from row 2 moves to row 3.
    EXPECT_EQ(Cell(0, 1, 1), 5);
    EXPECT_EQ(Cell(0, 2, 1), 0);
    EXPECT_EQ(Cell(0, 3, 1), 7);
    zt_test::PumpFor(100);
}

TEST_F(PatternOpsCommandsTest, HideEmptyRowsTogglesItsTick) {
    pattern_->GetSelectBox().SetStartPoint(1, 2);
    pattern_->GetSelectBox().SetEndPoint(30, 4);
    // The last column of row 3 is the only cell set here, so the whole box width has to be
    // searched. Rows 2 and 4 are marked in strip byte 13 and row 3 is not.
    Cell(0, 3, 30) = 1;
    ASSERT_TRUE(zt::ui::SendCommand(33002, frame_));
    EXPECT_EQ(Doc().GetHideFlag(), 1);
    EXPECT_EQ(Strip(2, 13), 1);
    EXPECT_EQ(Strip(3, 13), 0);
    EXPECT_EQ(Strip(4, 13), 1);
    wxUpdateUIEvent update(33002);
    update.SetEventObject(frame_);
    frame_->GetActiveDocument()->ProcessEventLocally(update);
    EXPECT_TRUE(update.GetEnabled());
    EXPECT_TRUE(update.GetChecked());
}

}  // namespace pattern_ops_commands_test
}  // namespace korvane

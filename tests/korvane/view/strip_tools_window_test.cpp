// The function-strip view's tools under Xvfb on a 30 x 20 design in the program: clicks
// and moves write the strip rows and the picture, each write one step of Ctrl+Z.

#include <algorithm>
#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

#include "korvane/app/korvane_document.h"
#include "korvane/controls/color_label_list.h"
#include "korvane/dialogs/replace_color_dlg.h"
#include "korvane/document/app_helpers.h"
#include "korvane/document/korvane_doc.h"
#include "korvane/frame/color_tool_bar.h"
#include "korvane/view/core/select_box.h"
#include "korvane/view/opt_view.h"
#include "platform/ui/mfc/zt_router.h"
#include "tests/korvane/view/frame_with_design.h"
#include "tests/libs/number/modal_driver.h"
#include "tests/support/gui_harness.h"

namespace strip_tools_window_test {

using korvane::COptView;

// Bytes in one strip row. Cell() and the tests count columns and rows from 1, so column 60 of row
// 2 is byte 1 * 132 + 59 = 191.
constexpr int kStride = 132;
// The code SetUp selects in the colour tool bar, so every cell a drawing tool writes in these
// tests should hold it.
constexpr uint8_t kCode = 7;
// Sections whose first column is at the left edge: 24 (byte 23) and 59 (byte 58).
constexpr int kSectFrom24 = 6;
constexpr int kSectFrom59 = 14;

// The colour table holds COLORREF values while the view's raster holds XRGB pixels, so an entry
// has to be converted before the two can be compared.
uint32_t CodeColour(uint8_t code) { return draw::XrgbFromColorRef(korvane::GetColorTable()[code]); }

// Fixture for tests that drive the strip view with synthetic mouse and key events and then compare
// two things separately: the strip bytes, through Cell() and Strip(), and the painted picture,
// through Shows(). A pending action must alter only the picture, so tests snapshot the bytes
// first.
class StripTools : public korvane_test::FrameWithDesign {
protected:
    void SetUp() override {
        FrameWithDesign::SetUp();
        // A fatal failure in the base SetUp only leaves that function, so without this check the
        // code below would go on to use a page_ that may not be there.
        if (HasFatalFailure()) return;
        view_ = dynamic_cast<COptView*>(page_->GetView(8));
        ASSERT_NE(view_, nullptr);
        // The tests loop over rows 1 to 20 and click at fixed cells, so a design of another height
        // would make their expectations meaningless.
        ASSERT_EQ(Doc().GetHeight(), 20);
        Doc().SetShowStitch(0);  // cells without their symbols
        frame_->GetColorToolBar()->SetCurCode(kCode);
        ASSERT_TRUE(view_->ScrollToSect(kSectFrom24));
    }

    korvane::CKorvaneDoc& Doc() { return frame_->GetActiveDocument()->Doc(); }
    // Returns a reference into the live strip buffer. Seeding cells through it is therefore
    // immediate but records no undo step and asks for no repaint.
    uint8_t& Cell(int column, int row) { return Doc().GetOptData()[(row - 1) * kStride + column - 1]; }
    // Copies the whole strip, so a snapshot stays as it was while the tools go on writing to the
    // document.
    std::vector<uint8_t> Strip() { return {Doc().GetOptData(), Doc().GetOptData() + Doc().GetOptSize()}; }

    // The client pixel in the middle of a cell; the cell must be in sight.
    wxPoint At(int column, int row) {
        const int s = Doc().GetCellSize();
        // Rows count upwards while pixels count downwards: in a 20-row design, row 20 has its
        // middle at s / 2 and row 1 at 19 * s + s / 2, both before the scroll offset is taken off.
        const wxPoint p((column - 1) * s + s / 2 - view_->GetScrollTargetX(),
                        (Doc().GetHeight() - row) * s + s / 2 - view_->GetScrollTargetY());
        EXPECT_TRUE(wxRect(view_->GetClientSize()).Contains(p)) << column << "," << row;
        return p;
    }
    void Click(int column, int row) { zt_test::SendClick(view_, At(column, row)); }
    void MoveTo(int column, int row) { zt_test::SendMouse(view_, wxEVT_MOTION, At(column, row)); }
    // Whether the view, repainted, shows the code's colour at the cell.
    bool Shows(int column, int row, uint8_t code) {
        // A repaint only arrives once events are pumped, so the check polls the last frame instead
        // of reading it once. The size test comes before the pixel read because a frame may still
        // be too small to contain the point.
        view_->Refresh(false);
        const wxPoint p = At(column, row);
        return zt_test::PumpUntil([&] {
            const draw::Raster& frame = view_->LastFrame();
            return frame.width() > p.x && frame.height() > p.y && frame.At(p.x, p.y) == CodeColour(code);
        });
    }
    // Replaces the tool's modifier query for the rest of the test; nothing here puts the old one
    // back. The line test therefore runs its pass without Shift first.
    void HoldShift() {
        view_->GetDrawTool()->SetModifierQuery([] { return korvane::Modifiers{true, false, false}; });
    }
    void Undo() { EXPECT_TRUE(zt_test::SendKey(view_, 'Z', wxMOD_CONTROL)); }

    COptView* view_ = nullptr;
};

// Column 25 is drawn from row 3 to row 9 in both passes. The second click lies in column 40, yet
// only the start column is written, plus the linked columns when Shift is held.
TEST_F(StripTools, ALineOfTwoClicksWritesItsColumnAndWithShiftTheLinkedOnesAsOneUndoStep) {
    for (const bool shift : {false, true}) {
        if (shift) HoldShift();
        Doc().SetCurTool(4);
        const std::vector<uint8_t> before = Strip();
        Click(25, 3);
        MoveTo(40, 9);
        EXPECT_EQ(Strip(), before) << "pending: only the picture shows it";
        EXPECT_TRUE(Shows(25, 6, kCode));
        EXPECT_TRUE(Shows(40, 9, 0)) << "a strip line keeps to its start column";

        Click(40, 9);
        // The columns expected to follow column 25 when Shift is held. With it they make six
        // columns of seven cells, 42 cells for one undo step.
        const std::vector<int> linked = {36, 40, 44, 48, 116};
        for (int row = 1; row <= 20; ++row) {
            for (int column = 1; column <= 130; ++column) {
                const bool inLine = row >= 3 && row <= 9;
                const bool linkedColumn = std::find(linked.begin(), linked.end(), column) != linked.end();
                const bool written = inLine && (column == 25 || (shift && linkedColumn));
                // Stops at the first wrong cell instead of reporting up to 2600 of them.
                ASSERT_EQ(Cell(column, row), written ? kCode : 0) << shift << " " << column << "," << row;
            }
        }
        EXPECT_TRUE(Shows(25, 9, kCode));
        EXPECT_TRUE(Shows(40, 6, shift ? kCode : 0));
        EXPECT_TRUE(Doc().IsModified());

        // One Ctrl+Z has to bring back the full snapshot, which proves the linked columns were not
        // recorded separately and also leaves a blank strip for the Shift pass.
        Undo();
        EXPECT_EQ(Strip(), before) << shift;
        EXPECT_TRUE(Shows(25, 6, 0));
    }
}

// The click on row 6 lands in a run of 3s bounded by the 1 in row 2 and the 9 in row 15, so rows 3
// to 14 are filled. Rows 16 to 20 also hold 3 but lie beyond the boundary and must stay.
TEST_F(StripTools, TheColumnFillRunsUntilAnotherValueAndUndoesInOneStep) {
    ASSERT_TRUE(view_->ScrollToSect(kSectFrom59));
    for (int row = 1; row <= 20; ++row) Cell(60, row) = 3;
    Cell(60, 2) = 1;
    Cell(60, 15) = 9;
    const std::vector<uint8_t> before = Strip();
    Doc().SetCurTool(11);
    Click(60, 6);
    for (int row = 1; row <= 20; ++row) {
        // Index 59 within a row is column 60, so outside the run each cell is compared with its
        // own seeded value.
        const int expected = row >= 3 && row <= 14 ? kCode : before[(row - 1) * kStride + 59];
        EXPECT_EQ(Cell(60, row), expected) << row;
    }
    EXPECT_EQ(Cell(61, 6), 0);
    EXPECT_TRUE(Shows(60, 10, kCode));
    EXPECT_TRUE(Shows(60, 16, 3));
    Undo();
    EXPECT_EQ(Strip(), before);
}

TEST_F(StripTools, AMoveDragCarriesTheBoxedBlockAndTheBoxFollows) {
    // The block is numbered 1 to 9 from its lowest row up, so each cell is recognisable after the
    // move: (26, 3) holds 5 and (27, 4) holds 9.
    uint8_t v = 1;
    for (int row = 2; row <= 4; ++row) {
        for (int column = 25; column <= 27; ++column) Cell(column, row) = v++;
    }
    const std::vector<uint8_t> before = Strip();
    Doc().SetCurTool(22);
    // With no box drawn yet, the move tool's first two clicks draw one. Only a later click inside
    // it picks up the block.
    Click(25, 2);
    MoveTo(27, 4);
    Click(27, 4);
    korvane::CSelectBox& box = *view_->GetSelectBox();
    ASSERT_TRUE(box.IsValid());
    EXPECT_EQ(box.GetWidth(), 3);
    EXPECT_EQ(box.GetHeight(), 3);
    EXPECT_EQ(Strip(), before) << "drawing the box writes nothing";

    // Grabbing (26, 3) and dropping at (36, 5) makes a step of 10 columns and 2 rows, whichever
    // cell of the block was grabbed.
    Click(26, 3);  // grab the middle cell
    MoveTo(36, 5);
    EXPECT_EQ(Strip(), before);
    EXPECT_TRUE(Shows(36, 5, 5)) << "the block shows where it is dragged";
    EXPECT_TRUE(Shows(26, 3, 0)) << "and is gone from where it was";
    Click(36, 5);
    v = 1;
    for (int row = 2; row <= 4; ++row) {
        for (int column = 25; column <= 27; ++column) {
            EXPECT_EQ(Cell(column + 10, row + 2), v++);
            EXPECT_EQ(Cell(column, row), 0);
        }
    }
    // The origin is the box's lowest column and row, moved from (25, 2) by the same step of 10 and
    // 2.
    EXPECT_EQ(box.GetOrigin().x, 35);
    EXPECT_EQ(box.GetOrigin().y, 4);
    EXPECT_TRUE(Shows(37, 6, 9));

    Undo();
    EXPECT_EQ(Strip(), before);
}

TEST_F(StripTools, MultiCopyStampsUntilAnotherToolIsChosen) {
    Cell(25, 2) = 1;
    Cell(26, 2) = 2;
    ASSERT_TRUE(zt::ui::SendCommand(32813, view_));  // "多重复制"
    ASSERT_EQ(Doc().GetCurTool(), 23);
    Click(25, 2);
    MoveTo(26, 2);
    Click(26, 2);
    // The grab at column 25 and the drop at 28 fix a step of three columns. The first copy lands
    // in columns 28 and 29, and the later click at (40, 9) puts the next in 31 and 32.
    Click(25, 2);  // grab
    MoveTo(28, 2);
    Click(28, 2);
    Click(40, 9);  // stamps the same step on, wherever the press is
    EXPECT_EQ((std::vector<int>{Cell(28, 2), Cell(29, 2), Cell(31, 2), Cell(32, 2)}),
              (std::vector<int>{1, 2, 1, 2}));

    // Leaving the tool and choosing it again must forget the step, so the following click begins a
    // box at its own cell.
    ASSERT_TRUE(zt::ui::SendCommand(32785, view_));  // "圈选区域"
    ASSERT_TRUE(zt::ui::SendCommand(32813, view_));
    const std::vector<uint8_t> before = Strip();
    Click(35, 5);  // a new box, no stamp
    EXPECT_EQ(Strip(), before);
    EXPECT_EQ(view_->GetSelectBox()->GetStartPoint().x, 35);
    EXPECT_EQ(view_->GetSelectBox()->GetStartPoint().y, 5);
}

TEST_F(StripTools, ARightClickWhileARectangleIsPendingDropsItWithoutTheMenu) {
    int menus = 0;
    // Counts the menus that would open, so the test can tell a right click that cancels from one
    // that asks for the menu.
    view_->SetMenuTracker([&](wxMenu&, const wxPoint&) { ++menus; });
    const auto rightClick = [&](int column, int row) {
        // Context menu events carry screen coordinates, hence the conversion from the client pixel
        // that At() returns.
        wxContextMenuEvent event(wxEVT_CONTEXT_MENU, view_->GetId(), view_->ClientToScreen(At(column, row)));
        event.SetEventObject(view_);
        view_->HandleWindowEvent(event);
    };
    const std::vector<uint8_t> before = Strip();
    Doc().SetCurTool(6);
    Click(30, 2);
    MoveTo(33, 5);
    EXPECT_TRUE(Shows(32, 4, kCode));
    rightClick(33, 5);
    EXPECT_EQ(menus, 0);
    EXPECT_TRUE(Shows(32, 4, 0));
    // Had the dropped rectangle survived, this would be its second click and would write cells.
    Click(34, 6);  // a new rectangle starts: the dropped one is not committed
    EXPECT_EQ(Strip(), before);
    // Cancels the rectangle just started, so that the next right click finds nothing pending and
    // does open the menu.
    zt_test::SendKey(view_, WXK_ESCAPE);
    rightClick(33, 5);
    EXPECT_EQ(menus, 1);
    EXPECT_EQ(Strip(), before);
}

// Ctrl+Z while a hollow rectangle is pending around a filled one that the undo takes
// away: the pending shape's copy still holds the filled cells, so it is dropped rather
// than shown, and the next click starts a new shape instead of writing them back.
TEST_F(StripTools, CtrlZWhileAShapeIsPendingDropsItAndTheUndoneCellsStayOut) {
    const std::vector<uint8_t> before = Strip();
    Doc().SetCurTool(6);
    Click(31, 3);
    MoveTo(32, 4);
    Click(32, 4);
    ASSERT_EQ(Cell(31, 3), kCode);
    Doc().SetCurTool(5);
    Click(30, 2);
    // The hollow outline runs round (31, 3) to (32, 4), so the undone cells lie inside the area
    // the pending shape covers without being part of its outline.
    MoveTo(33, 5);
    EXPECT_TRUE(Shows(30, 2, kCode));
    Undo();
    EXPECT_EQ(Strip(), before);
    EXPECT_TRUE(Shows(31, 3, 0));
    EXPECT_TRUE(Shows(30, 2, 0));
    Click(33, 5);  // starts a new rectangle
    EXPECT_EQ(Strip(), before);
    zt_test::SendKey(view_, WXK_ESCAPE);
}

TEST_F(StripTools, NewCanvasBuffersDropAPendingShapeRatherThanCommitTheirZeros) {
    // This cell lies well away from the rectangle, so committing a blank buffer over the strip
    // would show up as a lost 5.
    Cell(50, 10) = 5;
    const std::vector<uint8_t> before = Strip();
    Doc().SetCurTool(6);
    Click(30, 2);
    MoveTo(32, 4);
    // Swaps the canvas buffers between the two clicks, when the pending shape exists only in them.
    view_->ResetCanvasBuffers(130, Doc().GetHeight(), Doc().GetCellSize());
    Click(32, 4);  // starts a new rectangle
    EXPECT_EQ(Strip(), before);
    EXPECT_TRUE(Shows(32, 4, kCode));
}

TEST_F(StripTools, TheColourChangeToolOffersTheBoxedValuesAndReplacesThem) {
    Cell(30, 3) = 17;
    Cell(31, 3) = 18;
    Cell(90, 10) = 17;
    // The box covers columns 29 to 31 and rows 2 to 4: seven empty cells, one 17 and one 18, which
    // gives the dialog the sources 0, 17 and 18.
    korvane::CSelectBox& box = *view_->GetSelectBox();
    box.SetStartPoint(29, 2);
    box.SetEndPoint(31, 4);
    Doc().SetCurTool(37);
    Click(30, 3);
    korvane::CReplaceColorDlg* dialog = frame_->GetActiveDocument()->GetReplaceColorDlg();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->IsShown());
    ASSERT_EQ(dialog->GetSources(), (std::vector<uint8_t>{0, 17, 18}));
    // Item 1 is the source 17, second in the list. The 18 keeps its own target, so it must come
    // out unchanged.
    dialog->GetList()->SetItemText(1, 2, "40");  // 17 becomes 40
    number_test::Press(dialog, zt::IDOK);
    EXPECT_EQ(Cell(30, 3), 40);
    EXPECT_EQ(Cell(31, 3), 18);
    EXPECT_EQ(Cell(90, 10), 17) << "outside the box";
}

}  // namespace strip_tools_window_test

/*
 * Checks how a ZtSplitterGrid of three rows and two columns lays out its panes and moves its bars
 * inside 400 by 300 pixels. A test sets sizes for the leading rows and columns, and RecalcLayout()
 * applies them, with the last row and column taking what remains after the gaps. Drags are mouse
 * events sent directly to the grid, and onBarMoved reports the resulting size.
 */
#include "platform/ui/mfc/zt_splitter_grid.h"

#include <gtest/gtest.h>
#include <wx/frame.h>
#include <wx/panel.h>

#include "tests/support/gui_harness.h"

namespace zt_splitter_grid_test {

using zt::ui::kSplitterGap;
using zt::ui::ZtSplitterGrid;

class ZtSplitterGridTest : public ::testing::Test {
protected:
    void SetUp() override {
        frame = new wxFrame(nullptr, wxID_ANY, "grid", wxDefaultPosition, wxDefaultSize, wxBORDER_NONE);
        // A frame stretches its only child over its client area. The panel takes that stretching,
        // so the grid keeps the size given to it.
        auto* holder = new wxPanel(frame);
        grid = new ZtSplitterGrid(holder, wxID_ANY, 3, 2, wxPoint(0, 0), wxSize(400, 300));
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 2; ++c) grid->SetPane(r, c, new wxPanel(grid));
        // Shown, so that a drag can capture the mouse.
        ASSERT_TRUE(zt_test::ShowAt(frame, wxRect(50, 50, 450, 350)));
        // The expected rectangles are worked out from 400 by 300, so any other size would make
        // them meaningless.
        ASSERT_EQ(grid->GetClientSize(), wxSize(400, 300));
    }
    void TearDown() override { frame->Destroy(); }
    wxRect PaneRect(int r, int c) const { return grid->GetPane(r, c)->GetRect(); }

    wxFrame* frame = nullptr;
    ZtSplitterGrid* grid = nullptr;
};

TEST_F(ZtSplitterGridTest, PanesFollowTheOwnersSizesWithTheGapBetween) {
    // The literal coordinates below assume this gap: the second column starts at 22 + 7 = 29.
    ASSERT_EQ(kSplitterGap, 7);
    grid->SetColumnWidth(0, 22);
    grid->SetRowHeight(0, 21);
    // Leaves 21 for the last row: 300 - 42 - 14 = 244 for the middle one.
    grid->SetRowHeight(1, 300 - 42 - 2 * kSplitterGap);
    grid->RecalcLayout();
    EXPECT_EQ(PaneRect(0, 0), wxRect(0, 0, 22, 21));
    EXPECT_EQ(PaneRect(0, 1), wxRect(29, 0, 400 - 29, 21));
    EXPECT_EQ(PaneRect(1, 0), wxRect(0, 28, 22, 244));
    // The last row takes the rest: 300 - 21 - 244 - 2 gaps.
    EXPECT_EQ(PaneRect(2, 1), wxRect(29, 279, 371, 21));
    EXPECT_EQ(grid->GetRowHeight(2), 21);
}

TEST_F(ZtSplitterGridTest, SizesLargerThanTheRoomAreCut) {
    grid->SetColumnWidth(0, 1000);
    grid->SetRowHeight(0, 280);
    grid->SetRowHeight(1, 50);
    grid->RecalcLayout();
    // The width asked for, 1000, is cut to 393. The gap is kept, and the second column is left
    // with nothing.
    EXPECT_EQ(grid->GetColumnWidth(0), 400 - kSplitterGap);
    EXPECT_EQ(grid->GetColumnWidth(1), 0);
    // Only 300 - 14 - 280 = 6 pixels remain for the second row, which asked for 50.
    EXPECT_EQ(grid->GetRowHeight(1), 300 - 2 * kSplitterGap - 280);
    EXPECT_EQ(grid->GetRowHeight(2), 0);
}

TEST_F(ZtSplitterGridTest, OnlyADraggableBarMoves) {
    grid->SetColumnWidth(0, 100);
    grid->SetRowHeight(0, 50);
    grid->SetRowHeight(1, 150);
    grid->RecalcLayout();
    int moves = 0;
    // Starts at a value no bar can report, so a callback that never came would show.
    int movedSize = -1;
    grid->onBarMoved = [&](bool column, int index, int size) {
        ++moves;
        EXPECT_TRUE(column);
        EXPECT_EQ(index, 0);
        movedSize = size;
    };
    // Fixed bars: a drag on the column bar or a row bar changes nothing.
    zt_test::SendMouse(grid, wxEVT_LEFT_DOWN, wxPoint(103, 10));
    // Column 0 is 100 wide and the bar covers x from 100 to 106, so the press at 103 did land on
    // it.
    zt_test::SendMouse(grid, wxEVT_MOTION, wxPoint(153, 10), 0, 20);
    zt_test::SendMouse(grid, wxEVT_LEFT_UP, wxPoint(153, 10), 0, 20);
    EXPECT_EQ(grid->GetColumnWidth(0), 100);
    EXPECT_EQ(moves, 0);

    grid->SetColumnBarDraggable(0, true);
    // Pressed 3 px into the bar: the bar keeps that offset under the pointer.
    zt_test::SendMouse(grid, wxEVT_LEFT_DOWN, wxPoint(103, 10));
    zt_test::SendMouse(grid, wxEVT_MOTION, wxPoint(153, 10), 0, 20);
    // 153 less the 3 pixels of offset.
    EXPECT_EQ(grid->GetColumnWidth(0), 150);
    EXPECT_EQ(PaneRect(0, 1).x, 157);
    // Released away from the last motion, so the release position itself must count: 83 - 3 = 80.
    zt_test::SendMouse(grid, wxEVT_LEFT_UP, wxPoint(83, 10), 0, 20);
    EXPECT_EQ(grid->GetColumnWidth(0), 80);
    // The motion to 150 and the release make one report, which carries the final size.
    EXPECT_EQ(moves, 1);
    EXPECT_EQ(movedSize, 80);
    // A row bar stays fixed.
    zt_test::SendMouse(grid, wxEVT_LEFT_DOWN, wxPoint(200, 52));
    // Row 0 is 50 high, so its bar covers y from 50 to 56 and the press at 52 was on it.
    zt_test::SendMouse(grid, wxEVT_LEFT_UP, wxPoint(200, 90), 0, 20);
    EXPECT_EQ(grid->GetRowHeight(0), 50);
    EXPECT_EQ(moves, 1);
}

}  // namespace zt_splitter_grid_test

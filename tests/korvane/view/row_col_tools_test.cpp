// The row and column tools (16-21) and the border tools (28-30) clicked in the pattern
// view, and the row tools clicked in the strip view, under Xvfb on a 30 x 20 design
// whose zt.ini inserts 2 rows per click.

#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <utility>
#include <vector>

#include "korvane/app/korvane_document.h"
#include "korvane/edit/draw_tool.h"
#include "korvane/frame/color_tool_bar.h"
#include "korvane/view/core/row_col_batch.h"
#include "korvane/view/korvane_view.h"
#include "korvane/view/opt_view.h"
#include "tests/korvane/view/frame_with_design.h"

namespace korvane {
namespace view_row_col_tools_test {

using zt_test::PumpUntil;

// Distance in bytes from one strip row to the next; StripByte multiplies by it to reach a row.
constexpr int kStride = 132;
constexpr int kHeight = 20;
// Strip bytes: a setting that new rows continue, a one-row mark and a carrier.
constexpr int kSettingByte = 24;
// Inserted rows must come out with 0 in this byte and in the carrier's, while the setting byte is
// copied.
constexpr int kMarkByte = 3;
constexpr int kCarrierByte = 59;
// The strip section whose first column (25) is at the strip view's left edge.
constexpr int kSectFrom24 = 6;

class RowColTools : public korvane_test::FrameWithDesign {
protected:
    RowColTools() : FrameWithDesign(korvane_test::FrameOptions{.ini = "[InsertDelSet]\nInsertRowNum=2\n"}) {}

    // A fatal assertion in the base SetUp only leaves that function, so the failure check must
    // come before page_ is used. The height assertion ties kHeight to the real design, since all
    // row arithmetic below relies on it. Waiting for a frame as wide as the client area makes sure
    // the pattern view has painted before positions are taken.
    void SetUp() override {
        FrameWithDesign::SetUp();
        if (HasFatalFailure()) return;
        view_ = dynamic_cast<CKorvaneView*>(page_->GetView(4));
        strip_ = dynamic_cast<COptView*>(page_->GetView(8));
        ASSERT_NE(view_, nullptr);
        ASSERT_NE(strip_, nullptr);
        ASSERT_EQ(Doc().GetHeight(), kHeight);
        ASSERT_TRUE(PumpUntil([&] { return view_->LastFrame().width() == view_->GetClientSize().x; }));
        ASSERT_TRUE(strip_->ScrollToSect(kSectFrom24));
        // A repaint settles the scroll targets that the positions read.
        view_->GetDocument()->UpdateAllViews(nullptr);
    }

    CKorvaneDoc& Doc() { return dynamic_cast<CKorvaneDocument*>(view_->GetDocument())->Doc(); }
    // Columns and rows count from 1, and row 1 is at the start of the plane. The reference points
    // into the design's own buffer, so a test that assigns through it changes the design directly
    // and not through a tool.
    uint8_t& Cell(int column, int row) { return Doc().GetPlane(0)[(row - 1) * Doc().GetRowStride() + column - 1]; }
    // Unlike the row, the byte index counts from 0.
    uint8_t& StripByte(int byte, int row) { return Doc().GetOptData()[(row - 1) * kStride + byte]; }
    std::vector<int> PlaneColumn(int column) {
        std::vector<int> out;
        for (int row = 1; row <= kHeight; ++row) out.push_back(Cell(column, row));
        return out;
    }
    std::vector<int> PlaneRow(int row) {
        std::vector<int> out;
        for (int column = 1; column <= Doc().GetWidth(); ++column) out.push_back(Cell(column, row));
        return out;
    }
    std::vector<int> StripColumn(int byte) {
        std::vector<int> out;
        for (int row = 1; row <= kHeight; ++row) out.push_back(StripByte(byte, row));
        return out;
    }
    std::vector<uint8_t> Strip() { return {Doc().GetOptData(), Doc().GetOptData() + Doc().GetOptSize()}; }
    // Returns a copy, so a snapshot keeps its contents while later clicks change the design.
    std::vector<uint8_t> Plane() { return {Doc().GetPlane(0), Doc().GetPlane(0) + Doc().GetPlaneSize()}; }

    // Column 1 of the pattern and the strip's setting hold the row number; every strip
    // row carries a one-row mark and a carrier.
    void LabelRows() {
        // The labels run from 1 to 20, so a 0 found later can only come from an emptied or newly
        // added row.
        for (int row = 1; row <= kHeight; ++row) {
            Cell(1, row) = static_cast<uint8_t>(row);
            StripByte(kSettingByte, row) = static_cast<uint8_t>(row);
            StripByte(kMarkByte, row) = 1;
            StripByte(kCarrierByte, row) = 2;
        }
    }
    // Row 1 of the pattern holds the column number.
    void LabelColumns() {
        for (int column = 1; column <= Doc().GetWidth(); ++column) Cell(column, 1) = static_cast<uint8_t>(column);
    }

    // Client pixels in the middle of a cell of the pattern view and of the strip view.
    wxPoint Centre(int column, int row) const {
        // Row 1 is at the bottom of the view, so y is measured down from the top row. With cells
        // of 20 pixels and no scroll, column 1, row 3 gives x = 10 and y = 17 * 20 + 10 = 350.
        const int s = view_->GetCellSize();
        const wxPoint scroll = view_->GetScrollTarget();
        return wxPoint((column - 1) * s - scroll.x + s / 2, (kHeight - row) * s - scroll.y + s / 2);
    }
    // Uses the pattern view's cell size, but the strip's own scroll position.
    wxPoint StripCentre(int column, int row) const {
        const int s = view_->GetCellSize();
        return wxPoint((column - 1) * s + s / 2 - strip_->GetScrollTargetX(),
                       (kHeight - row) * s + s / 2 - strip_->GetScrollTargetY());
    }
    void SetTool(int tool) { Doc().SetCurTool(static_cast<uint8_t>(tool)); }
    // Replaces the modifier source of both views' draw tools, so Shift can be set without a real
    // key press. The lambda captures the flag by value because it is called after this function
    // has returned.
    void HoldShift(bool held) {
        const auto keys = [held] { return Modifiers{held, false, false}; };
        view_->GetDrawTool().SetModifierQuery(keys);
        strip_->GetDrawTool()->SetModifierQuery(keys);
    }
    // Three quick clicks as wxGTK delivers them: a double click, then a third press.
    void TripleClick(const wxPoint& at) {
        zt_test::SendDoubleClick(view_, at);
        zt_test::SendMouse(view_, wxEVT_LEFT_DOWN, at, 0, 40);
        zt_test::SendMouse(view_, wxEVT_LEFT_UP, at, 0, 40);
    }
    // A timer that was never started satisfies this too, so a test that needs proof of a pending
    // batch has to check that the timer runs first.
    bool TimerFired() {
        return PumpUntil([&] { return !view_->IsTimerRunning(kRowColTimer); }, 3000);
    }
    // The key goes to the pattern view even after a click in the strip, as both kinds of edit are
    // undone from there.
    void Undo() { EXPECT_TRUE(zt_test::SendKey(view_, 'Z', wxMOD_CONTROL)); }

    CKorvaneView* view_ = nullptr;
    COptView* strip_ = nullptr;
};

// Rows 1, 2, then `empty` zeros, then 3, 4, ... up to the top.
std::vector<int> WithEmptyRowsAt3(int empty) {
    // The height stays fixed, so rows pushed past the top are lost: with empty = 2 the result is
    // 1, 2, 0, 0, 3 up to 18. With empty = 0 it is simply 1 to 20.
    std::vector<int> rows{1, 2};
    rows.insert(rows.end(), static_cast<size_t>(empty), 0);
    for (int row = 3; static_cast<int>(rows.size()) < kHeight; ++row) rows.push_back(row);
    return rows;
}

// The rows 1..20 without row 5, topped up with `top`.
std::vector<int> WithoutRow5(int top) {
    // Nineteen rows remain after the skip, and the pushed value brings the count back to 20: 1 to
    // 4, 6 to 20, then top.
    std::vector<int> rows;
    for (int row = 1; row <= kHeight; ++row)
        if (row != 5) rows.push_back(row);
    rows.push_back(top);
    return rows;
}

// The first click inserts its 2 rows immediately and the other two are only counted. When the
// timer fires they are applied together as 2 * 2 = 4 rows, which makes 6 empty rows but only two
// undo steps.
TEST_F(RowColTools, ThreeQuickClicksInsertTwoRowsAtOnceAndFourWhenTheTimerFires) {
    LabelRows();
    SetTool(20);
    const int stepsBefore = Doc().UndoRing().GetUndoCount();
    TripleClick(Centre(1, 3));
    EXPECT_EQ(PlaneColumn(1), WithEmptyRowsAt3(2));
    EXPECT_EQ(view_->State().repeatCount, 2);
    EXPECT_TRUE(view_->IsTimerRunning(kRowColTimer));
    // Taken between the immediate insert and the batch, so one undo must lead back exactly here.
    const std::vector<uint8_t> afterFirstClick = Plane();

    ASSERT_TRUE(TimerFired());
    EXPECT_EQ(PlaneColumn(1), WithEmptyRowsAt3(6));
    EXPECT_EQ(view_->State().repeatCount, 0);
    EXPECT_EQ(Doc().UndoRing().GetUndoCount(), stepsBefore + 2);
    Undo();
    EXPECT_EQ(Plane(), afterFirstClick);

    // After the timer a click acts at once again.
    zt_test::SendClick(view_, Centre(1, 3));
    // The undo left the first click's 2 empty rows in place, and this click adds 2 more. A lone
    // click leaves no timer running.
    EXPECT_EQ(PlaneColumn(1), WithEmptyRowsAt3(4));
    EXPECT_FALSE(view_->IsTimerRunning(kRowColTimer));
}

TEST_F(RowColTools, InsertedEmptyRowsCopyTheStripRowWithoutItsMarksAndCarriers) {
    LabelRows();
    SetTool(20);
    zt_test::SendClick(view_, Centre(1, 3));
    EXPECT_EQ(PlaneColumn(1), WithEmptyRowsAt3(2));
    std::vector<int> setting = WithEmptyRowsAt3(0);
    // The new rows 3 and 4 take the setting of the clicked row 3, which itself moves up to row 5.
    // The column becomes 1, 2, 3, 3, 3, 4 and so on, and the resize drops the two values pushed
    // off the top.
    setting.insert(setting.begin() + 2, {3, 3});
    setting.resize(kHeight);
    EXPECT_EQ(StripColumn(kSettingByte), setting);
    for (const int byte : {kMarkByte, kCarrierByte}) {
        std::vector<int> kept(kHeight, byte == kMarkByte ? 1 : 2);
        // Indexes 2 and 3 are the inserted rows 3 and 4. All other rows held the same value
        // beforehand, so their shift does not show.
        kept[2] = kept[3] = 0;
        EXPECT_EQ(StripColumn(byte), kept) << byte;
    }
}

TEST_F(RowColTools, ARowDeleteWithShiftKeepsTheStrip) {
    LabelRows();
    SetTool(19);
    for (const bool shift : {false, true}) {
        HoldShift(shift);
        const std::vector<uint8_t> plane = Plane();
        const std::vector<uint8_t> strip = Strip();
        zt_test::SendClick(view_, Centre(1, 5));
        // The pattern loses row 5 in both passes and gets an empty row at the top; Shift decides
        // only whether the strip follows.
        EXPECT_EQ(PlaneColumn(1), WithoutRow5(0)) << shift;
        if (shift) {
            EXPECT_EQ(Strip(), strip);
        } else {
            EXPECT_EQ(StripColumn(kSettingByte), WithoutRow5(0));
        }
        // Restores the design for the next pass as well, and must bring back pattern and strip
        // together in a single step.
        Undo();
        EXPECT_EQ(Plane(), plane) << shift;
        EXPECT_EQ(Strip(), strip) << shift;
    }
}

TEST_F(RowColTools, ColumnToolsLeaveTheStripWithOrWithoutShift) {
    LabelColumns();
    // Both labellings write cell (1, 1), and both put 1 there, so the order of the two calls does
    // not matter.
    LabelRows();
    struct Case {
        int tool;
        std::vector<int> row1;  // columns 1-6 of row 1 after a click on column 4
    };
    // Tool 16 removes column 4, tool 17 puts an empty column in its place, and tool 18 doubles it.
    // Each click changes one column, as the ini value of 2 applies to rows.
    const std::vector<Case> cases = {
        {16, {1, 2, 3, 5, 6, 7}},
        {17, {1, 2, 3, 0, 4, 5}},
        {18, {1, 2, 3, 4, 4, 5}},
    };
    for (const Case& c : cases) {
        for (const bool shift : {false, true}) {
            HoldShift(shift);
            SetTool(c.tool);
            const std::vector<uint8_t> strip = Strip();
            const std::vector<uint8_t> plane = Plane();
            zt_test::SendClick(view_, Centre(4, 1));
            const std::vector<int> row1 = PlaneRow(1);
            EXPECT_EQ(std::vector<int>(row1.begin(), row1.begin() + 6), c.row1) << c.tool << " " << shift;
            EXPECT_EQ(Strip(), strip) << c.tool << " " << shift;
            Undo();
            EXPECT_EQ(Plane(), plane) << c.tool << " " << shift;
        }
    }
}

TEST_F(RowColTools, ABatchAppliedAfterSwitchingToTool17InsertsAColumn) {
    LabelColumns();
    SetTool(20);
    // The first click inserts rows at once with tool 20, from row 3 upwards, so row 1 is
    // untouched. The second stays pending, and the tool is changed before the timer applies it.
    zt_test::SendDoubleClick(view_, Centre(4, 3));
    SetTool(17);
    ASSERT_TRUE(TimerFired());
    const std::vector<int> row1 = PlaneRow(1);
    // The pending click used the tool current when the timer fired: one empty column at the
    // clicked column 4.
    EXPECT_EQ(std::vector<int>(row1.begin(), row1.begin() + 6), (std::vector<int>{1, 2, 3, 0, 4, 5}));
}

TEST_F(RowColTools, TheBorderToolsPaintAroundASingleCellAsOneUndoStep) {
    using Cells = std::set<std::pair<int, int>>;
    struct Case {
        int tool;
        Cells painted;
    };
    const Cells above = {{9, 10}, {9, 11}, {10, 11}, {11, 11}, {11, 10}};
    const Cells below = {{11, 10}, {11, 9}, {10, 9}, {9, 9}, {9, 10}};
    Cells ring = above;
    // The left and right neighbours are in both halves, and the set keeps them once: 5 + 5 - 2 = 8
    // cells around the centre.
    ring.insert(below.begin(), below.end());
    const std::vector<Case> cases = {{28, ring}, {29, above}, {30, below}};

    // The cell's code 5 differs from the painting code 7, so painting over the centre would be
    // noticed.
    Cell(10, 10) = 5;
    frame_->GetColorToolBar()->SetCurCode(7);
    const std::vector<uint8_t> before = Plane();
    for (const Case& c : cases) {
        SetTool(c.tool);
        const int steps = Doc().UndoRing().GetUndoCount();
        zt_test::SendClick(view_, Centre(10, 10));
        for (int row = 1; row <= kHeight; ++row) {
            for (int column = 1; column <= Doc().GetWidth(); ++column) {
                // The clicked cell keeps 5, the tool's own cells show 7, and the rest of the
                // design must still be 0.
                const int expected = column == 10 && row == 10 ? 5 : c.painted.count({column, row}) != 0 ? 7 : 0;
                ASSERT_EQ(Cell(column, row), expected) << c.tool << " at " << column << "," << row;
            }
        }
        EXPECT_EQ(Doc().UndoRing().GetUndoCount(), steps + 1) << c.tool;
        Undo();
        EXPECT_EQ(Plane(), before) << c.tool;
    }
}

// The mirror image of the pattern view's row delete: here the strip always loses row 5, and Shift
// spares the pattern instead.
TEST_F(RowColTools, StripTool19WithShiftKeepsThePattern) {
    LabelRows();
    SetTool(19);
    for (const bool shift : {false, true}) {
        HoldShift(shift);
        const std::vector<uint8_t> plane = Plane();
        const std::vector<uint8_t> strip = Strip();
        zt_test::SendClick(strip_, StripCentre(25, 5));
        EXPECT_EQ(StripColumn(kSettingByte), WithoutRow5(0)) << shift;
        if (shift) {
            EXPECT_EQ(Plane(), plane);
        } else {
            EXPECT_EQ(PlaneColumn(1), WithoutRow5(0));
        }
        Undo();
        EXPECT_EQ(Plane(), plane) << shift;
        EXPECT_EQ(Strip(), strip) << shift;
    }
}

// In the strip the second click is not held back for a timer: each click acts by itself and adds
// its own undo step.
TEST_F(RowColTools, AStripDoubleClickOfARowToolActsTwice) {
    LabelRows();
    SetTool(21);
    const int steps = Doc().UndoRing().GetUndoCount();
    zt_test::SendDoubleClick(strip_, StripCentre(25, 3));
    // Twice 2 copies of row 3, in the strip and in the pattern.
    std::vector<int> rows{1, 2, 3, 3, 3, 3, 3};
    // Five rows now hold 3, the original and four copies, so rows 4 to 16 fill the remaining 13
    // places and the old rows 17 to 20 are gone.
    for (int row = 4; static_cast<int>(rows.size()) < kHeight; ++row) rows.push_back(row);
    EXPECT_EQ(StripColumn(kSettingByte), rows);
    EXPECT_EQ(PlaneColumn(1), rows);
    EXPECT_EQ(Doc().UndoRing().GetUndoCount(), steps + 2);
    EXPECT_FALSE(view_->IsTimerRunning(kRowColTimer));
}

}  // namespace view_row_col_tools_test
}  // namespace korvane

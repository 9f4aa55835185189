// The magic wand in the pattern view, under Xvfb in the main frame with one 20 x 10
// design: clicks select a region of one code, drag it and drop it; the region's outline
// shows white in the presented picture, the drop is one undo step and Ctrl+Z takes it back.

#include <gtest/gtest.h>

#include <vector>

#include "korvane/view/core/wand_region.h"
#include "tests/korvane/view/pattern_tool_window.h"

namespace korvane {
namespace wand_tools_test {

constexpr int kChooseWand = 32770;  // "魔术棒"

class WandToolsTest : public korvane_test::PatternToolWindow {
protected:
    // The top middle pixel of a cell, on its outline mark when it is marked.
    bool Marked(int column, int row) const {
        const wxPoint p = TopLeft(column, row) + wxPoint(view_->GetCellSize() / 2, 0);
        return view_->LastFrame().At(p.x, p.y) == draw::kWhite;
    }
    // Waits for the paint that marks the cell; the pointer first leaves the cells looked
    // at, so that its cross-hair does not run over them.
    bool ShowsMark(int column, int row) {
        MoveTo(18, 9);
        view_->Update();  // the move's paint, which the idle time would do
        return zt_test::PumpUntil([&] { return Marked(column, row); }, 1000);
    }
};

TEST_F(WandToolsTest, SelectsDragsAndDropsARegionWithItsOutlineAndCtrlZRestoresIt) {
    // A 3 x 3 square of code 5 and a 5 touching its corner only.
    for (int c = 3; c <= 5; ++c)
        for (int r = 3; r <= 5; ++r) Cell(c, r) = 5;
    Cell(2, 6) = 5;
    document_->UpdateAllViews(nullptr);
    const std::vector<uint8_t> before = Plane();

    ASSERT_TRUE(Choose(kChooseWand));
    ASSERT_EQ(Doc().GetCurTool(), 32);
    ASSERT_NE(view_->GetWandRegion(), nullptr);
    EXPECT_FALSE(view_->GetWandRegion()->HasMask());

    Click(4, 3);  // select
    const CWandRegion* region = view_->GetWandRegion();
    ASSERT_NE(region, nullptr);
    EXPECT_TRUE(region->Contains(3, 3));
    EXPECT_TRUE(region->Contains(5, 5));
    EXPECT_FALSE(region->Contains(2, 6));
    EXPECT_TRUE(view_->State().idle);
    EXPECT_EQ(Steps(), 0);
    // The border cells are marked; the middle one, the corner neighbour and the empty
    // cells are not.
    EXPECT_TRUE(ShowsMark(3, 3));
    EXPECT_TRUE(Marked(4, 5));
    EXPECT_TRUE(Marked(5, 4));
    EXPECT_FALSE(Marked(4, 4));
    EXPECT_FALSE(Marked(2, 6));
    EXPECT_FALSE(Marked(7, 4));

    Click(4, 4);  // grab
    EXPECT_FALSE(view_->State().idle);
    MoveTo(6, 4);
    // Pending: the picture shows the move, the design does not have it yet.
    EXPECT_TRUE(Shows(7, 4, 5));
    EXPECT_TRUE(Shows(3, 4, 0));
    EXPECT_EQ(Cell(3, 4), 5);
    EXPECT_EQ(Cell(7, 4), 0);
    Click(6, 4);  // drop
    EXPECT_TRUE(view_->State().idle);
    for (int r = 3; r <= 5; ++r) {
        for (int c = 3; c <= 7; ++c) EXPECT_EQ(Cell(c, r), c >= 5 ? 5 : 0) << c << ", " << r;
    }
    EXPECT_EQ(Cell(2, 6), 5);
    EXPECT_EQ(Steps(), 1);
    EXPECT_TRUE(Doc().IsModified());
    // The outline went with the cells.
    EXPECT_TRUE(ShowsMark(7, 3));
    EXPECT_FALSE(Marked(3, 3));
    EXPECT_FALSE(Marked(6, 4));

    ASSERT_TRUE(Undo());
    EXPECT_EQ(Plane(), before);
    EXPECT_EQ(Steps(), 0);
    EXPECT_TRUE(Shows(3, 4, 5));
    EXPECT_TRUE(Shows(7, 4, 0));
}

TEST_F(WandToolsTest, CellsDraggedPastTheEdgeAreLostAndTheRegionLivesWithItsTool) {
    for (int c = 17; c <= 19; ++c) Cell(c, 2) = 9;
    ASSERT_TRUE(Choose(kChooseWand));
    Click(17, 2);
    Click(18, 2);
    MoveTo(20, 2);
    Click(20, 2);  // dropped two cells right: 19 and 20 hold what 17 and 18 held
    EXPECT_EQ(Cell(17, 2), 0);
    EXPECT_EQ(Cell(18, 2), 0);
    EXPECT_EQ(Cell(19, 2), 9);
    EXPECT_EQ(Cell(20, 2), 9);
    EXPECT_EQ(Steps(), 1);
    const CWandRegion* region = view_->GetWandRegion();
    ASSERT_NE(region, nullptr);
    for (int c = 16; c <= 20; ++c) EXPECT_EQ(region->Contains(c, 2), c >= 19) << c;
    EXPECT_TRUE(ShowsMark(20, 2));

    // A press on an empty cell selects nothing; choosing the wand again starts anew.
    Click(5, 8);
    EXPECT_FALSE(view_->GetWandRegion()->HasMask());
    EXPECT_EQ(Steps(), 1);
    Click(20, 2);
    ASSERT_TRUE(view_->GetWandRegion()->HasMask());
    ASSERT_TRUE(Choose(kChooseWand));
    EXPECT_FALSE(view_->GetWandRegion()->HasMask());

    // Another tool ends the region, and with it the outline.
    Click(20, 2);
    ASSERT_TRUE(ShowsMark(20, 2));
    ASSERT_TRUE(Choose(32785));  // "圈选区域"
    EXPECT_EQ(view_->GetWandRegion(), nullptr);
    EXPECT_TRUE(zt_test::PumpUntil([&] { return !Marked(20, 2); }, 1000));
}

}  // namespace wand_tools_test
}  // namespace korvane

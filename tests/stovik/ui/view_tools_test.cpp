// The simulation view's tools driven by mouse events on the window: the line tool's
// cells, a right click that abandons a line, the check marks of the tool and colour
// buttons, and scrolling by arrow keys.

#include "tests/stovik/ui/view_fixture.h"

namespace stovik_test {
namespace view_tools_test {

bool Checked(wxWindow* view, int id) {
    wxUpdateUIEvent event(id);
    event.SetEventObject(view);
    view->ProcessWindowEvent(event);
    return event.GetSetChecked() && event.GetChecked();
}

TEST_F(StovikViewTest, LineToolSetsTheCellsOfItsSlopeAndARightClickAbandonsALine) {
    Open(60, 50);
    Command(stovik::kIdToolLine);
    Command(stovik::kIdFirstColour + 5);
    EXPECT_TRUE(Checked(view_, stovik::kIdToolLine));
    EXPECT_FALSE(Checked(view_, stovik::kIdToolNone));
    EXPECT_FALSE(Checked(view_, stovik::kIdToolPoint));
    EXPECT_TRUE(Checked(view_, stovik::kIdFirstColour + 5));
    EXPECT_FALSE(Checked(view_, stovik::kIdFirstColour));

    // The view starts with row 1 on its bottom edge; the arrow keys scroll no further.
    const stovik::ViewGeometry& g = view_->Geometry();
    EXPECT_EQ(g.scrollY, g.ImageHeight() - g.clientHeight);
    EXPECT_TRUE(zt_test::SendKey(view_, WXK_DOWN));
    EXPECT_EQ(g.scrollY, g.ImageHeight() - g.clientHeight);

    const stovik::ViewImage& image = view_->Image();
    const std::vector<uint8_t> before(image.Shown().begin(), image.Shown().end());
    // The rows blinking white stop with the first click.
    view_->Blink().Start();
    view_->Blink().Tick();
    ASSERT_TRUE(view_->Blink().RowsWhite());
    zt_test::SendClick(view_, Centre(1, 1));
    EXPECT_EQ(view_->Blink().Count(), 0);
    zt_test::SendMouse(view_, wxEVT_MOTION, Centre(4, 2));
    EXPECT_EQ(image.Cell(3, 2), 5);  // shown while the line follows the mouse
    zt_test::SendClick(view_, Centre(4, 2));
    const auto committed = image.Committed().cells;
    const auto at = [&](int needle, int row) { return committed[static_cast<size_t>((row - 1) * image.Stride() + needle - 1)]; };
    std::vector<uint8_t> expected = before;
    for (const auto& [needle, row] : {std::pair{1, 1}, {2, 1}, {3, 2}, {4, 2}})
        expected[static_cast<size_t>((row - 1) * image.Stride() + needle - 1)] = 5;
    EXPECT_TRUE(std::equal(expected.begin(), expected.end(), committed.begin(), committed.end()));
    EXPECT_EQ(at(2, 2), (1 + 2) % 16);
    zt_test::SendMouse(view_, wxEVT_LEAVE_WINDOW, wxPoint(-1, -1));
    Paint();
    EXPECT_EQ(Shown(3, 2), Colour(5));
    EXPECT_EQ(Shown(3, 1), Colour(4));
    // The window shows the frame from the scroll position's offset into the first cell.
    ASSERT_NE(g.scrollY % g.cell, 0);
    const auto onScreen = [&](int needle, int row) {
        const wxPoint p = zt_test::ScreenPoint(view_, Inside(needle, row));
        return zt_test::SampleScreen(p.x, p.y);
    };
    EXPECT_EQ(onScreen(3, 2), Colour(5));
    EXPECT_EQ(onScreen(3, 1), Colour(4));

    // A second line, abandoned half way.
    const std::vector<uint8_t> drawn(image.Shown().begin(), image.Shown().end());
    zt_test::SendClick(view_, Centre(10, 3));
    zt_test::SendMouse(view_, wxEVT_MOTION, Centre(20, 3));
    EXPECT_FALSE(image.Idle());
    zt_test::SendMouse(view_, wxEVT_RIGHT_DOWN, Centre(20, 3));
    EXPECT_TRUE(image.Idle());
    EXPECT_TRUE(std::equal(drawn.begin(), drawn.end(), image.Shown().begin(), image.Shown().end()));
    zt_test::SendMouse(view_, wxEVT_LEAVE_WINDOW, wxPoint(-1, -1));
    Paint();
    EXPECT_EQ(Shown(15, 3), Colour((2 + 2 * 14) % 16));
}

int Original(int needle, int row) { return (row - 1 + 2 * (needle - 1)) % 16; }

TEST_F(StovikViewTest, RegionToolOutlinesItsBoxAndCopiesItsCellsWhereTheyAreDropped) {
    Open(60, 50);
    Command(stovik::kIdToolRegion);
    EXPECT_TRUE(Checked(view_, stovik::kIdToolRegion));
    zt_test::SendClick(view_, Centre(5, 10));
    zt_test::SendMouse(view_, wxEVT_MOTION, Centre(8, 12));
    zt_test::SendClick(view_, Centre(8, 12));
    const stovik::ViewImage& image = view_->Image();
    const stovik::CRegionBox& box = image.Selection();
    ASSERT_TRUE(box.IsValid());
    EXPECT_EQ(box.GetWidth(), 4);
    EXPECT_EQ(box.GetHeight(), 3);
    zt_test::SendMouse(view_, wxEVT_LEAVE_WINDOW, wxPoint(-1, -1));
    Paint();
    const int half = CellSize() / 2;
    EXPECT_EQ(FramePixel(Centre(6, 12) - wxPoint(0, half)), draw::kWhite);  // top row
    EXPECT_EQ(FramePixel(Centre(5, 11) - wxPoint(half, 0)), draw::kWhite);  // left column
    EXPECT_NE(FramePixel(Centre(10, 11) - wxPoint(0, half)), draw::kWhite);  // outside

    // Grabbed inside and dropped ten needles to the right.
    zt_test::SendClick(view_, Centre(6, 11));
    zt_test::SendMouse(view_, wxEVT_MOTION, Centre(16, 11));
    zt_test::SendClick(view_, Centre(16, 11));
    EXPECT_TRUE(image.Idle());
    for (int row = 10; row <= 12; ++row) {
        for (int needle = 5; needle <= 8; ++needle) {
            EXPECT_EQ(image.Cell(needle + 10, row), Original(needle, row)) << needle << ", " << row;
            EXPECT_EQ(image.Cell(needle, row), Original(needle, row)) << needle << ", " << row;
        }
    }
    EXPECT_EQ(image.Cell(19, 11), Original(19, 11));
    EXPECT_EQ(std::min(box.x1, box.x2), 15);
    EXPECT_EQ(std::max(box.x1, box.x2), 18);
}

// The panel marks rows 70 and 71 (marks 1 and 2) far above the start position.
TEST_F(StovikViewTest, ScrollToMarksBringsTheMarkedRowsIntoSight) {
    Open(60, 50);
    view_->Marks() = {70, 71, 72, 0, 0, 0, 0, 0};
    // A kind-1 machine uses marks 1, 2, 5 and 6.
    EXPECT_TRUE(view_->IsMarkedRow(71));
    EXPECT_FALSE(view_->IsMarkedRow(72));
    const stovik::ViewGeometry& g = view_->Geometry();
    ASSERT_LT(g.CellFromPoint(0, 0).row, 71);
    view_->ScrollToMarks();
    EXPECT_GE(g.CellFromPoint(0, 0).row, 71);
    EXPECT_LE(g.CellFromPoint(0, g.clientHeight - 1).row, 70);
    EXPECT_EQ(view_->GetScrollPos(wxVERTICAL), g.scrollY);
}

}  // namespace view_tools_test
}  // namespace stovik_test

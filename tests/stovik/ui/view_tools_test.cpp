// The simulation view's tools driven by mouse events on the window: the line tool's
// cells, a right click that abandons a line, the check marks of the tool and colour
// buttons, and scrolling by arrow keys.

#include "tests/stovik/ui/view_fixture.h"

namespace stovik_test {
namespace {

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

    // The start leaves rows 1 and 2 below the window: the arrow keys scroll down to the
    // end of the image and no further.
    const stovik::ViewGeometry& g = view_->Geometry();
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(zt_test::SendKey(view_, WXK_DOWN));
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
    for (const auto [needle, row] : {std::pair{1, 1}, {2, 1}, {3, 2}, {4, 2}})
        expected[static_cast<size_t>((row - 1) * image.Stride() + needle - 1)] = 5;
    EXPECT_TRUE(std::equal(expected.begin(), expected.end(), committed.begin(), committed.end()));
    EXPECT_EQ(at(2, 2), (1 + 2) % 16);
    zt_test::SendMouse(view_, wxEVT_LEAVE_WINDOW, wxPoint(-1, -1));
    Paint();
    EXPECT_EQ(Shown(3, 2), Colour(5));
    EXPECT_EQ(Shown(3, 1), Colour(4));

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

}  // namespace
}  // namespace stovik_test

/*
 * Checks how a ZtToolGrid lays out its buttons, answers the mouse and draws its states. Host
 * builds seven buttons in three columns, with commands 101 to 107, on a panel inside a frame. A
 * click sends a menu event up to the frame, and the frame's update-UI handlers decide in return
 * which buttons are checked or disabled. Those states and the pixels change only as events are
 * processed, so the test that reads them pumps until they appear.
 */
#include "platform/ui/mfc/zt_tool_grid.h"

#include <gtest/gtest.h>
#include <vector>
#include <wx/dcmemory.h>
#include <wx/frame.h>
#include <wx/panel.h>

#include "tests/support/gui_harness.h"

namespace zt_tool_grid_test {

using zt::ui::ZtToolGrid;

const wxSize kButton(22, 18);
constexpr uint32_t kRed = 0xFF0000;
// The grey expected in the corner pixel of a button drawn sunken, whether it is checked or held
// down.
constexpr uint32_t kShadow = 0x808080;

wxBitmap RedImage() {
    // Smaller than the 22 by 18 button, so the edge and the ground stay visible around the image.
    wxBitmap bitmap(10, 8, 24);
    wxMemoryDC dc(bitmap);
    dc.SetBackground(*wxRED_BRUSH);
    dc.Clear();
    return bitmap;
}

// A frame whose table records the commands and answers update-UI: 102 checked, 103
// disabled.
struct Host {
    Host() {
        frame = new wxFrame(nullptr, wxID_ANY, "host");
        frame->CreateStatusBar();
        // Bound without an id, so a command from any button is recorded, including one that should
        // not have been sent.
        frame->Bind(wxEVT_MENU, [this](wxCommandEvent& e) { commands.push_back(e.GetId()); });
        // Commands start at 101, so 102 belongs to button 1 and 103 to button 2.
        frame->Bind(wxEVT_UPDATE_UI, [](wxUpdateUIEvent& e) { e.Check(true); }, 102);
        frame->Bind(wxEVT_UPDATE_UI, [](wxUpdateUIEvent& e) { e.Enable(false); }, 103);
        auto* panel = new wxPanel(frame);  // the frame would stretch a lone grid over itself
        grid = new ZtToolGrid(panel, wxID_ANY, kButton);
        std::vector<ZtToolGrid::Button> buttons;
        // Only button 0 gets a help text; the status bar test needs a neighbour that has none.
        for (int i = 0; i < 7; ++i) buttons.push_back({101 + i, RedImage(), i == 0 ? "first" : ""});
        grid->SetButtons(std::move(buttons));
        grid->SetColumns(3);
        // The hooks receive the button index, not the command id.
        grid->SetHooks({.rightDown = [this](int i) { rightDowns.push_back(i); },
                        .rightUp = [this](int i) { rightUps.push_back(i); }});
    }
    ~Host() { frame->Destroy(); }

    // Screen pixel at a client point of button `index`.
    uint32_t Pixel(int index, wxPoint offset) const {
        // The offset counts from the button's top left corner. The colour comes from the real
        // screen, so the frame must be shown and painted before this is called.
        const wxPoint at = zt_test::ScreenPoint(grid, grid->GetItemRect(index).GetTopLeft() + offset);
        return zt_test::SampleScreen(at.x, at.y);
    }
    wxPoint Centre(int index) const {
        const wxRect rect = grid->GetItemRect(index);
        return {rect.x + rect.width / 2, rect.y + rect.height / 2};
    }

    wxFrame* frame;
    ZtToolGrid* grid;
    std::vector<int> commands;
    std::vector<int> rightDowns;
    std::vector<int> rightUps;
};

TEST(ZtToolGridTest, ButtonsWrapIntoRowsOfTheGivenColumns) {
    Host host;
    EXPECT_EQ(host.grid->GetSize(), wxSize(66, 54));  // 7 buttons: rows of 3, 3 and 1
    // Index 4 is row 1, column 1, so it starts at one button width and one button height.
    EXPECT_EQ(host.grid->GetItemRect(4), wxRect(22, 18, 22, 18));
    EXPECT_EQ(host.grid->GetItemRect(7), wxRect());
    // Right and bottom edges belong to the next cell: x 21 is still button 0 and x 22 is button 1.
    // The point 30,40 lies in the last row, where only the first cell holds a button.
    const std::pair<wxPoint, int> hits[] = {
        {{0, 0}, 0},  {{21, 17}, 0}, {{22, 0}, 1},   {{65, 17}, 2}, {{0, 36}, 6},
        {{30, 40}, -1}, {{66, 0}, -1}, {{-1, 0}, -1}, {{0, 54}, -1},
    };
    for (const auto& [point, index] : hits) EXPECT_EQ(host.grid->HitTest(point), index) << point.x << "," << point.y;
    EXPECT_EQ(host.grid->GetCommand(6), 107);
    // One past the last button gives -1 rather than a command id.
    EXPECT_EQ(host.grid->GetCommand(7), -1);
}

TEST(ZtToolGridTest, AClickSendsTheCommandToTheFrameAndUpdateUiSetsTheButtonStates) {
    Host host;
    ASSERT_TRUE(zt_test::ShowAt(host.frame, wxRect(200, 200, 200, 150)));
    // Waits for the answers of the two update-UI handlers, on which the checks below rest.
    ASSERT_TRUE(zt_test::PumpUntil([&] { return host.grid->IsButtonChecked(1) && !host.grid->IsButtonEnabled(2); }));
    EXPECT_FALSE(host.grid->IsButtonChecked(0));
    EXPECT_TRUE(host.grid->IsButtonEnabled(0));

    // Checked: sunken and on a lighter ground; plain: flat.
    ASSERT_TRUE(zt_test::PumpUntil([&] { return host.Pixel(1, {0, 0}) == kShadow; }));
    EXPECT_EQ(host.Pixel(1, {2, 2}), 0xF4F4F4u);
    EXPECT_NE(host.Pixel(0, {0, 0}), kShadow);
    // Centre() gives a point in the grid while Pixel() wants an offset within the button. They
    // agree for button 0 because its corner is the grid's origin.
    EXPECT_EQ(host.Pixel(0, host.Centre(0)), kRed);

    // Held down, the button shows pressed; the command goes when it comes up over it.
    zt_test::SendMouse(host.grid, wxEVT_LEFT_DOWN, host.Centre(0));
    EXPECT_TRUE(host.grid->IsButtonPressed(0));
    EXPECT_TRUE(zt_test::PumpUntil([&] { return host.Pixel(0, {0, 0}) == kShadow; }));
    // The press alone sends nothing; the command waits for the release.
    EXPECT_TRUE(host.commands.empty());
    zt_test::SendMouse(host.grid, wxEVT_LEFT_UP, host.Centre(0));
    EXPECT_EQ(host.commands, std::vector<int>{101});
    EXPECT_FALSE(host.grid->IsButtonPressed(0));
    EXPECT_TRUE(zt_test::PumpUntil([&] { return host.Pixel(0, {0, 0}) != kShadow; }));

    // Released over another button, or pressed on a disabled one: nothing.
    zt_test::SendMouse(host.grid, wxEVT_LEFT_DOWN, host.Centre(0));
    zt_test::SendMouse(host.grid, wxEVT_MOTION, host.Centre(4));
    // Dragging off the button lifts it, and the release over button 4 then sends neither 101 nor
    // 105.
    EXPECT_FALSE(host.grid->IsButtonPressed(0));
    zt_test::SendMouse(host.grid, wxEVT_LEFT_UP, host.Centre(4));
    zt_test::SendClick(host.grid, host.Centre(2));
    // The one entry is from the first click; neither the drag nor the click on disabled button 2
    // has added to it.
    EXPECT_EQ(host.commands, std::vector<int>{101});
    // A checked button still sends its command when clicked.
    zt_test::SendClick(host.grid, host.Centre(1));
    EXPECT_EQ(host.commands, (std::vector<int>{101, 102}));
}

TEST(ZtToolGridTest, RightPressAndReleaseOverAButtonGoToTheHooks) {
    Host host;
    ASSERT_TRUE(zt_test::ShowAt(host.frame, wxRect(200, 200, 200, 150)));
    zt_test::SendMouse(host.grid, wxEVT_RIGHT_DOWN, host.Centre(4));
    // Released over a different button than it was pressed on: each hook gets the button under the
    // pointer at that moment.
    zt_test::SendMouse(host.grid, wxEVT_RIGHT_UP, host.Centre(5));
    zt_test::SendMouse(host.grid, wxEVT_RIGHT_DOWN, wxPoint(40, 40));  // beyond the last button
    zt_test::SendMouse(host.grid, wxEVT_RIGHT_UP, wxPoint(40, 40));
    zt_test::SendMouse(host.grid, wxEVT_RIGHT_DOWN, host.Centre(2));  // disabled buttons too
    EXPECT_EQ(host.rightDowns, (std::vector<int>{4, 2}));
    EXPECT_EQ(host.rightUps, std::vector<int>{5});
    EXPECT_TRUE(host.commands.empty());
}

TEST(ZtToolGridTest, ThePointerOverAButtonShowsItsHelpInTheStatusBar) {
    Host host;
    ASSERT_TRUE(zt_test::ShowAt(host.frame, wxRect(200, 200, 200, 150)));
    // Set before the pointer arrives, so that there is an earlier text to bring back.
    host.frame->SetStatusText("ready");
    zt_test::SendMouse(host.grid, wxEVT_MOTION, host.Centre(0));
    EXPECT_EQ(host.frame->GetStatusBar()->GetStatusText(), "first");
    zt_test::SendMouse(host.grid, wxEVT_MOTION, host.Centre(1));  // no help of its own
    // Moving to a button without help restores the earlier text instead of leaving "first" or a
    // blank.
    EXPECT_EQ(host.frame->GetStatusBar()->GetStatusText(), "ready");
}

}  // namespace zt_tool_grid_test

/*
 * Sends mouse input to owner-drawn buttons and checks the click events they emit, the pressed
 * state they report and the pixels they paint. Each button draws itself in a colour that depends
 * on its state, so a screen sample shows whether a repaint followed the change. Repaints arrive
 * through the event loop, hence the pumping before each colour check.
 */
#include "platform/ui/mfc/zt_owner_button.h"

#include <gtest/gtest.h>
#include <vector>
#include <wx/dc.h>
#include <wx/frame.h>
#include <wx/panel.h>

#include "tests/support/gui_harness.h"

namespace zt_owner_button_test {

using zt::ui::ODS_DISABLED;
using zt::ui::ODS_SELECTED;

// Paints itself red, dark red while pressed, and records every state it drew.
class Swatch : public zt::ui::ZtOwnerButton {
public:
    Swatch(wxWindow* parent, int id) : ZtOwnerButton(parent, id, wxPoint(10, 10), wxSize(40, 30)) {}
    // Only the selected bit changes the colour; a disabled button is recognised from the recorded
    // state instead.
    void DrawItem(wxDC& dc, const wxRect& rect, uint32_t state) override {
        states.push_back(state);
        dc.SetBrush(wxBrush((state & ODS_SELECTED) ? wxColour(128, 0, 0) : wxColour(255, 0, 0)));
        dc.SetPen(*wxTRANSPARENT_PEN);
        dc.DrawRectangle(rect);
    }
    std::vector<uint32_t> states;
};

// A button that takes the double click itself.
class Editor : public Swatch {
public:
    using Swatch::Swatch;
    // Does not call the base handler, so the second press produces no click.
    void OnLButtonDblClk(const wxPoint& pt) override { doubleClicks.push_back(pt); }
    std::vector<wxPoint> doubleClicks;
};

// Clicks are command events and travel up from the button through the panel, so one handler on the
// frame collects them all. Destroying the frame takes the panel and buttons with it.
struct Host {
    Host() {
        frame = new wxFrame(nullptr, wxID_ANY, "host");
        frame->Bind(wxEVT_BUTTON, [this](wxCommandEvent& e) { clicked.push_back(e.GetId()); });
        panel = new wxPanel(frame);  // the frame would stretch a lone button over itself
    }
    ~Host() { frame->Destroy(); }
    wxFrame* frame;
    wxPanel* panel;
    std::vector<int> clicked;
};

TEST(ZtOwnerButtonTest, ClickSendsItsIdAndPaintsThePressedState) {
    Host host;
    auto* button = new Swatch(host.panel, 1502);
    ASSERT_TRUE(zt_test::ShowAt(host.frame, wxRect(200, 200, 200, 150)));
    // The middle of a 40 by 30 button, converted once because the frame does not move.
    const wxPoint centre = zt_test::ScreenPoint(button, wxPoint(20, 15));
    ASSERT_TRUE(zt_test::PumpUntil([&] { return zt_test::SampleScreen(centre.x, centre.y) == 0xFF0000; }));

    zt_test::SendMouse(button, wxEVT_LEFT_DOWN, wxPoint(20, 15));
    EXPECT_TRUE(button->IsPressed());
    EXPECT_TRUE(zt_test::PumpUntil([&] { return zt_test::SampleScreen(centre.x, centre.y) == 0x800000; }));
    EXPECT_TRUE(host.clicked.empty());  // a press is not yet a click
    zt_test::SendMouse(button, wxEVT_LEFT_UP, wxPoint(20, 15), 0, 40);
    EXPECT_EQ(host.clicked, std::vector<int>{1502});
    EXPECT_TRUE(zt_test::PumpUntil([&] { return zt_test::SampleScreen(centre.x, centre.y) == 0xFF0000; }));

    // Released outside: no click.
    zt_test::SendMouse(button, wxEVT_LEFT_DOWN, wxPoint(20, 15));
    // x = 80 is outside the 40-pixel width: dragging out lifts the pressed state, so the release
    // there adds no click.
    zt_test::SendMouse(button, wxEVT_MOTION, wxPoint(80, 15), 0, 10);
    EXPECT_FALSE(button->IsPressed());
    zt_test::SendMouse(button, wxEVT_LEFT_UP, wxPoint(80, 15), 0, 10);
    EXPECT_EQ(host.clicked.size(), 1u);

    button->Disable();
    // Cleared after disabling, so that the state found next comes from a later paint.
    button->states.clear();
    EXPECT_TRUE(zt_test::PumpUntil([&] { return !button->states.empty(); }));
    EXPECT_TRUE(button->states.back() & ODS_DISABLED);
}

TEST(ZtOwnerButtonTest, DoubleClickIsTwoClicksUnlessTheButtonTakesIt) {
    Host host;
    auto* plain = new Swatch(host.panel, 1181);
    auto* editor = new Editor(host.panel, 1501);
    // Both buttons are created at (10,10) and are 40 wide; x = 60 puts this one clear of the
    // other.
    editor->Move(60, 10);
    ASSERT_TRUE(zt_test::ShowAt(host.frame, wxRect(200, 200, 200, 150)));
    zt_test::SendDoubleClick(plain, wxPoint(5, 5));
    EXPECT_EQ(host.clicked, (std::vector<int>{1181, 1181}));

    host.clicked.clear();
    zt_test::SendDoubleClick(editor, wxPoint(7, 9));
    EXPECT_EQ(host.clicked, std::vector<int>{1501});  // the first click only
    ASSERT_EQ(editor->doubleClicks.size(), 1u);
    EXPECT_EQ(editor->doubleClicks[0], wxPoint(7, 9));
    // Taking the double click must not leave the button held down after the final release.
    EXPECT_FALSE(editor->IsPressed());
}

}  // namespace zt_owner_button_test

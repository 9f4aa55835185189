#include <gtest/gtest.h>
#include <wx/frame.h>
#include <wx/panel.h>
#include <wx/settings.h>
#include <memory>
#include <vector>

#include "libs/simpanel/lamp_button.h"
#include "libs/simpanel/state_button.h"
#include "tests/support/gui_harness.h"

namespace switch_buttons_test {

constexpr uint32_t kGreen = 0x00FF00;
constexpr uint32_t kYellow = 0xFFFF00;
constexpr uint32_t kBlack = 0x000000;

uint32_t Face() {
    const wxColour c = wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE);
    return static_cast<uint32_t>(c.Red()) << 16 | c.Green() << 8 | c.Blue();
}

uint32_t PixelOf(const wxWindow* window, wxPoint at) {
    const wxPoint screen = zt_test::ScreenPoint(window, at);
    return zt_test::SampleScreen(screen.x, screen.y);
}

// Waits until the pixel at `at` shows `colour`.
bool Shows(const wxWindow* window, wxPoint at, uint32_t colour) {
    return zt_test::PumpUntil([&] { return PixelOf(window, at) == colour; });
}

// A shown panel with one lamp (asked 20 × 30, so a 20-pixel square: centre (10, 10),
// radius 9) and one 30 × 16 state button; the parent records each click with the
// clicked button's flag at that moment.
struct Host {
    wxFrame* frame = new wxFrame(nullptr, wxID_ANY, "host");
    wxPanel* panel = new wxPanel(frame);
    simpanel::CLampButton* lamp = new simpanel::CLampButton(panel, 1101, wxPoint(10, 10), wxSize(20, 30));
    simpanel::CStateButton* state = new simpanel::CStateButton(panel, 1133, wxPoint(50, 10), wxSize(30, 16));
    std::vector<std::pair<int, int>> clicks;  // {id, flag}

    Host() {
        panel->Bind(wxEVT_BUTTON, [this](wxCommandEvent& e) {
            auto* button = dynamic_cast<simpanel::SwitchButton*>(e.GetEventObject());
            clicks.emplace_back(e.GetId(), button != nullptr ? button->on() : -1);
        });
    }
    ~Host() { frame->Destroy(); }
    bool Show() { return zt_test::ShowAt(frame, wxRect(200, 200, 120, 60)); }
};

TEST(SwitchButtonsTest, LampIsASquareOfTheSmallerSide) {
    Host host;
    EXPECT_EQ(host.lamp->GetSize(), wxSize(20, 20));
    EXPECT_EQ(host.lamp->GetPosition(), wxPoint(10, 10));
}

TEST(SwitchButtonsTest, ClickFlipsTheLampAndItsPictureAndTellsTheParent) {
    Host host;
    ASSERT_TRUE(host.Show());
    // Off: the face in the middle and the black rim at the right end of the middle row.
    ASSERT_TRUE(Shows(host.lamp, {10, 10}, Face()));
    EXPECT_EQ(PixelOf(host.lamp, {19, 10}), kBlack);

    zt_test::SendClick(host.lamp, {10, 10});
    EXPECT_EQ(host.lamp->on(), 1);
    EXPECT_TRUE(Shows(host.lamp, {10, 10}, kGreen));
    EXPECT_TRUE(Shows(host.lamp, {5, 10}, kGreen));

    zt_test::SendClick(host.lamp, {10, 10});
    EXPECT_EQ(host.lamp->on(), 0);
    EXPECT_TRUE(Shows(host.lamp, {10, 10}, Face()));

    // The parent sees each click with the flag already flipped.
    EXPECT_EQ(host.clicks, (std::vector<std::pair<int, int>>{{1101, 1}, {1101, 0}}));
}

TEST(SwitchButtonsTest, LampCornerIsNotTheLamp) {
    Host host;
    ASSERT_TRUE(host.Show());
    zt_test::SendClick(host.lamp, {1, 1});
    EXPECT_EQ(host.lamp->on(), 0);
    EXPECT_TRUE(host.clicks.empty());
}

TEST(SwitchButtonsTest, OwnerSetsTheFlagAndTheLampShowsIt) {
    Host host;
    ASSERT_TRUE(host.Show());
    host.lamp->SetOn(5);  // any nonzero value is on; a click turns it off
    EXPECT_TRUE(Shows(host.lamp, {10, 10}, kGreen));
    zt_test::SendClick(host.lamp, {10, 10});
    EXPECT_EQ(host.lamp->on(), 0);
}

TEST(SwitchButtonsTest, StateButtonIsYellowInsideWhenOn) {
    Host host;
    ASSERT_TRUE(host.Show());
    ASSERT_TRUE(Shows(host.state, {15, 8}, Face()));
    EXPECT_EQ(PixelOf(host.state, {0, 0}), kBlack);

    zt_test::SendClick(host.state, {15, 8});
    EXPECT_EQ(host.state->on(), 1);
    EXPECT_TRUE(Shows(host.state, {15, 8}, kYellow));
    EXPECT_EQ(PixelOf(host.state, {1, 1}), kYellow);
    EXPECT_EQ(PixelOf(host.state, {28, 14}), kYellow);
    // The frame stays black around the yellow interior.
    EXPECT_EQ(PixelOf(host.state, {0, 0}), kBlack);
    EXPECT_EQ(PixelOf(host.state, {29, 15}), kBlack);

    zt_test::SendClick(host.state, {15, 8});
    EXPECT_EQ(host.state->on(), 0);
    EXPECT_TRUE(Shows(host.state, {15, 8}, Face()));
    EXPECT_EQ(host.clicks, (std::vector<std::pair<int, int>>{{1133, 1}, {1133, 0}}));
}

// Both kinds, each with its middle point and its on colour.
struct Kind {
    const char* name;
    simpanel::SwitchButton* (*pick)(Host&);
    wxPoint middle;
    uint32_t onColour;
};
const Kind kKinds[] = {
    {"lamp", [](Host& h) -> simpanel::SwitchButton* { return h.lamp; }, {10, 10}, kGreen},
    {"state", [](Host& h) -> simpanel::SwitchButton* { return h.state; }, {15, 8}, kYellow},
};

TEST(SwitchButtonsTest, ReadOnlyIgnoresTheClickAndShowsTheOwnersFlag) {
    for (const Kind& kind : kKinds) {
        SCOPED_TRACE(kind.name);
        Host host;
        simpanel::SwitchButton* button = kind.pick(host);
        button->SetReadOnly(true);
        ASSERT_TRUE(host.Show());
        zt_test::SendClick(button, kind.middle);
        EXPECT_EQ(button->on(), 0);
        zt_test::PumpFor(100);
        EXPECT_EQ(PixelOf(button, kind.middle), Face());

        button->SetOn(1);
        EXPECT_TRUE(Shows(button, kind.middle, kind.onColour));
        zt_test::SendClick(button, kind.middle);
        EXPECT_EQ(button->on(), 1);
        zt_test::PumpFor(100);
        EXPECT_EQ(PixelOf(button, kind.middle), kind.onColour);
    }
}

TEST(SwitchButtonsTest, DoubleClickFlipsOnceAsOnWindows) {
    // A double click is a press and a double-click press; only the first press flips,
    // though GTK adds a press of its own before the double click.
    for (const Kind& kind : kKinds) {
        SCOPED_TRACE(kind.name);
        Host host;
        simpanel::SwitchButton* button = kind.pick(host);
        ASSERT_TRUE(host.Show());
        zt_test::SendDoubleClick(button, kind.middle);
        EXPECT_EQ(button->on(), 1);
        EXPECT_TRUE(Shows(button, kind.middle, kind.onColour));
    }
}

}  // namespace switch_buttons_test

// The machine panel's lamps and carrier buttons, drawn and pressed in the panel: a click
// flips the switch, shows it and tells the panel with the switch's id; a lamp's corners
// and a hidden switch take no press; a double click flips once; a static box over the
// switches passes its presses on.

#include <gtest/gtest.h>

#include <utility>
#include <vector>
#include <wx/dcclient.h>
#include <wx/frame.h>
#include <wx/panel.h>
#include <wx/settings.h>
#include <wx/statbox.h>

#include "stovik/ui/panel_switches.h"
#include "tests/support/gui_harness.h"

namespace panel_switches_test {

using stovik::PanelSwitches;

constexpr uint32_t kGreen = 0x00FF00;
constexpr uint32_t kYellow = 0xFFFF00;
constexpr uint32_t kBlack = 0x000000;

uint32_t Rgb(const wxColour& c) { return static_cast<uint32_t>(c.Red()) << 16 | c.Green() << 8 | c.Blue(); }
uint32_t Face() { return Rgb(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE)); }

// A panel holding and painting its switches, as the machine panel does.
struct SwitchPanel : wxPanel {
    explicit SwitchPanel(wxWindow* parent) : wxPanel(parent) {
        Bind(wxEVT_PAINT, [this](wxPaintEvent&) {
            wxPaintDC dc(this);
            switches.Paint(dc, GetUpdateRegion());
        });
    }
    PanelSwitches switches{this};
};

// A shown panel with one lamp at (10, 10) (asked 20 × 30, so a 20-pixel square: centre
// (20, 20), radius 9) and one 30 × 16 carrier at (50, 10), both without text; the panel
// records each click with the clicked switch's flag at that moment.
struct Host {
    wxFrame* frame = new wxFrame(nullptr, wxID_ANY, "host");
    SwitchPanel* panel = new SwitchPanel(frame);
    size_t lamp = panel->switches.Add(1101, PanelSwitches::Kind::Lamp, wxRect(10, 10, 20, 30), "");
    size_t carrier = panel->switches.Add(1133, PanelSwitches::Kind::Carrier, wxRect(50, 10, 30, 16), "");
    std::vector<std::pair<int, int>> clicks;  // {id, flag}

    Host() {
        panel->Bind(wxEVT_BUTTON, [this](wxCommandEvent& e) {
            const std::optional<size_t> index = panel->switches.Find(e.GetId());
            clicks.emplace_back(e.GetId(), index ? panel->switches.on(*index) : -1);
        });
    }
    ~Host() { frame->Destroy(); }
    bool Show() { return zt_test::ShowAt(frame, wxRect(200, 200, 120, 60)); }
    uint32_t PixelAt(wxPoint at) const {
        const wxPoint screen = zt_test::ScreenPoint(panel, at);
        return zt_test::SampleScreen(screen.x, screen.y);
    }
    // Waits until the panel's pixel at `at` shows `colour`.
    bool Shows(wxPoint at, uint32_t colour) const {
        return zt_test::PumpUntil([&] { return PixelAt(at) == colour; });
    }
};

// Both kinds, each with its index, id, middle point and on colour.
struct Kind {
    const char* name;
    size_t Host::*index;
    int id;
    wxPoint middle;
    uint32_t onColour;
};
const Kind kKinds[] = {
    {"lamp", &Host::lamp, 1101, {20, 20}, kGreen},
    {"carrier", &Host::carrier, 1133, {65, 18}, kYellow},
};

TEST(PanelSwitchesTest, ALampIsTheSquareOfTheSmallerSideAndFoundByItsId) {
    Host host;
    EXPECT_EQ(host.panel->switches.Rect(host.lamp), wxRect(10, 10, 20, 20));
    EXPECT_EQ(host.panel->switches.Rect(host.carrier), wxRect(50, 10, 30, 16));
    EXPECT_EQ(host.panel->switches.Find(1133), host.carrier);
    EXPECT_FALSE(host.panel->switches.Find(1134).has_value());
}

TEST(PanelSwitchesTest, AClickFlipsTheSwitchShowsItAndTellsThePanel) {
    for (const Kind& kind : kKinds) {
        SCOPED_TRACE(kind.name);
        Host host;
        const size_t index = host.*kind.index;
        ASSERT_TRUE(host.Show());
        ASSERT_TRUE(host.Shows(kind.middle, Face()));

        zt_test::SendClick(host.panel, kind.middle);
        EXPECT_EQ(host.panel->switches.on(index), 1);
        EXPECT_TRUE(host.Shows(kind.middle, kind.onColour));

        zt_test::SendClick(host.panel, kind.middle);
        EXPECT_EQ(host.panel->switches.on(index), 0);
        EXPECT_TRUE(host.Shows(kind.middle, Face()));
        // The panel sees each click with the flag already flipped.
        EXPECT_EQ(host.clicks, (std::vector<std::pair<int, int>>{{kind.id, 1}, {kind.id, 0}}));
    }
}

TEST(PanelSwitchesTest, TheOwnersFlagIsShownAndTheCarriersFrameStaysBlack) {
    Host host;
    ASSERT_TRUE(host.Show());
    host.panel->switches.SetOn(host.lamp, 5);  // any nonzero value is on; a click turns it off
    host.panel->switches.SetOn(host.carrier, 1);
    EXPECT_TRUE(host.Shows({20, 20}, kGreen));
    EXPECT_TRUE(host.Shows({51, 11}, kYellow));
    EXPECT_EQ(host.PixelAt({50, 10}), kBlack);
    EXPECT_EQ(host.PixelAt({79, 25}), kBlack);
    zt_test::SendClick(host.panel, {20, 20});
    EXPECT_EQ(host.panel->switches.on(host.lamp), 0);
}

TEST(PanelSwitchesTest, ALampsCornerAndAHiddenSwitchTakeNoPress) {
    Host host;
    ASSERT_TRUE(host.Show());
    zt_test::SendClick(host.panel, {11, 11});
    EXPECT_EQ(host.panel->switches.on(host.lamp), 0);

    host.panel->switches.Show(host.carrier, false);
    zt_test::SendClick(host.panel, {65, 18});
    EXPECT_EQ(host.panel->switches.on(host.carrier), 0);
    EXPECT_TRUE(host.clicks.empty());
    // Hidden, it leaves the panel's background.
    EXPECT_TRUE(host.Shows({65, 18}, host.PixelAt({100, 40})));
}

TEST(PanelSwitchesTest, ADoubleClickFlipsOnceAsOnWindows) {
    // A double click is a press and a double-click press; only the first press flips,
    // though GTK adds a press of its own before the double click.
    for (const Kind& kind : kKinds) {
        SCOPED_TRACE(kind.name);
        Host host;
        ASSERT_TRUE(host.Show());
        zt_test::SendDoubleClick(host.panel, kind.middle);
        EXPECT_EQ(host.panel->switches.on(host.*kind.index), 1);
        EXPECT_TRUE(host.Shows(kind.middle, kind.onColour));
    }
}

TEST(PanelSwitchesTest, AStaticBoxOverTheSwitchesPassesItsPressesOn) {
    // wxGTK gives a static box the presses near its frame, over the switches inside it.
    Host host;
    auto* box = new wxStaticBox(host.panel, wxID_ANY, "", wxPoint(5, 5), wxSize(100, 40));
    host.panel->switches.PassPresses(box);
    ASSERT_TRUE(host.Show());
    zt_test::SendClick(box, wxPoint(15, 15));  // the lamp's middle, in the box's coordinates
    EXPECT_EQ(host.panel->switches.on(host.lamp), 1);
    EXPECT_EQ(host.clicks, (std::vector<std::pair<int, int>>{{1101, 1}}));
    zt_test::SendClick(box, wxPoint(90, 30));  // no switch there
    EXPECT_EQ(host.clicks.size(), 1u);
}

}  // namespace panel_switches_test

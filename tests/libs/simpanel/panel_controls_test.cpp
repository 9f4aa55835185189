/*
 * Sends synthetic wx events to real controls and checks what the panel code makes of them.
 * SteppingHost binds handlers that append to one log, so the stepping tests compare the log as a
 * whole: a missing, extra or reordered call fails them. The switches test builds its buttons by
 * hand, passes a column to ShowSwitches and reads the flags back.
 */
#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/frame.h>
#include <wx/panel.h>
#include <wx/scrolbar.h>
#include <string>
#include <vector>

#include "libs/simpanel/column_switches.h"
#include "libs/simpanel/lamp_button.h"
#include "libs/simpanel/panel_ids.h"
#include "libs/simpanel/row_stepping.h"
#include "libs/simpanel/state_button.h"
#include "tests/support/gui_harness.h"

namespace panel_controls_test {

using simpanel::Scroll;

// A panel with the stepping controls of the templates; every handler call is logged.
struct SteppingHost {
    // The order of these members matters: each initialiser uses the window made before it, and the
    // parent windows own their children.
    wxFrame* frame = new wxFrame(nullptr, wxID_ANY, "host");
    wxPanel* panel = new wxPanel(frame);
    wxScrollBar* bar =
        new wxScrollBar(panel, simpanel::kIdScroll, wxPoint(0, 0), wxSize(16, 100), wxSB_VERTICAL);
    std::vector<std::string> log;

    // The handlers capture this, so a host must stay where it was built; a copy would still log
    // into the first one.
    SteppingHost() {
        new wxButton(panel, simpanel::kIdStepUp, "+", wxPoint(20, 0));
        new wxButton(panel, simpanel::kIdStepDown, "-", wxPoint(20, 40));
        simpanel::BindRowStepping(
            panel, {[this] { log.push_back("up"); }, [this] { log.push_back("down"); },
                    [this](Scroll code, int position) {
                        log.push_back("scroll " + std::to_string(static_cast<int>(code)) + " " +
                                      std::to_string(position));
                    },
                    [this](bool up) { log.push_back(up ? "arrow up" : "arrow down"); }});
    }
    ~SteppingHost() { frame->Destroy(); }

    // ProcessEvent runs the handlers before it returns, so the log is complete after each call.
    // The event starts at the button and reaches the panel by propagation, as a command event
    // does.
    void Press(int id) const {
        wxWindow* button = panel->FindWindow(id);
        wxCommandEvent event(wxEVT_BUTTON, id);
        event.SetEventObject(button);
        button->GetEventHandler()->ProcessEvent(event);
    }
    void Move(wxEventType type, int position) const {
        wxScrollEvent event(type, simpanel::kIdScroll, position, wxVERTICAL);
        event.SetEventObject(bar);
        bar->GetEventHandler()->ProcessEvent(event);
    }
};

TEST(PanelControlsTest, SteppingControlsReachTheirHandlers) {
    SteppingHost host;
    host.Press(simpanel::kIdStepUp);
    host.Press(simpanel::kIdStepDown);
    // The bar's positions count from 0, the scroll positions from 1.
    host.Move(wxEVT_SCROLL_THUMBTRACK, 4);
    host.Move(wxEVT_SCROLL_LINEDOWN, 5);
    host.Move(wxEVT_SCROLL_THUMBRELEASE, 5);
    host.Move(wxEVT_SCROLL_CHANGED, 5);  // follows each move on GTK: not a move of its own
    // A scroll entry holds the code, then the position: thumb track at bar position 4 logs code 4
    // and position 5. Six events give five entries, because the last one is dropped.
    EXPECT_EQ(host.log,
              (std::vector<std::string>{"up", "down", "scroll 4 5", "scroll 1 6", "scroll 5 6"}));
}

TEST(PanelControlsTest, ThePanelTakesTheArrowKeysAndPassesOthersOn) {
    SteppingHost host;
    EXPECT_TRUE(zt_test::SendKey(host.bar, WXK_UP));
    // The first key goes to a child, this one to the panel itself; the keypad arrow counts as an
    // arrow too.
    EXPECT_TRUE(zt_test::SendKey(host.panel, WXK_NUMPAD_DOWN));
    EXPECT_FALSE(zt_test::SendKey(host.panel, 'A'));
    EXPECT_FALSE(zt_test::SendKey(host.panel, WXK_LEFT));
    EXPECT_EQ(host.log, (std::vector<std::string>{"arrow up", "arrow down"}));
}

TEST(PanelControlsTest, SwitchesShowTheColumnsFlagsForTheButtonsThereAre) {
    wxFrame* frame = new wxFrame(nullptr, wxID_ANY, "host");
    simpanel::ColumnSwitches switches;
    for (auto* group :
         {&switches.upperOuter, &switches.upperInner, &switches.lowerInner, &switches.lowerOuter})
        for (auto& lamp : *group)
            lamp = new simpanel::CLampButton(frame, wxID_ANY, wxPoint(0, 0), wxSize(10, 10));
    for (int k = 0; k < 8; ++k)  // the viewer's eight carriers
        switches.carriers.push_back(
            new simpanel::CStateButton(frame, wxID_ANY, wxPoint(0, 0), wxSize(10, 10)));
    // Set beforehand so that the test sees ShowSwitches clear a flag, not just set some.
    switches.upperOuter[3]->SetOn(1);

    simpanel::PanelColumn column;
    column.lowerInner[0] = column.lowerInner[15] = true;
    column.carriers[7] = true;
    column.carriers[8] = true;  // no button for carrier 9
    simpanel::ShowSwitches(switches, column);
    EXPECT_EQ(switches.upperOuter[3]->on(), 0);
    EXPECT_EQ(switches.lowerInner[0]->on(), 1);
    EXPECT_EQ(switches.lowerInner[15]->on(), 1);
    EXPECT_EQ(switches.lowerInner[14]->on(), 0);
    for (int k = 0; k < 8; ++k)
        EXPECT_EQ(switches.carriers[static_cast<size_t>(k)]->on(), k == 7 ? 1 : 0) << k;
    frame->Destroy();
}

}  // namespace panel_controls_test

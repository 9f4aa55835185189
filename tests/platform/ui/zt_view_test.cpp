/*
 * Checks which mouse events get through a view to its handlers, and how a press or focus makes a
 * view the active one of its frame. The fixture puts a logging view in a frame it does not show;
 * tests hand it synthetic events through the harness, then compare the log as a whole, so a
 * dropped, extra or reordered event fails. One test instead shows the frame and drives the real
 * pointer, which means pumping the event loop before reading the log.
 */
#include "platform/ui/mfc/zt_view.h"

#include <gtest/gtest.h>
#include <wx/frame.h>
#include <wx/uiaction.h>

#include <string>
#include <vector>

#include "platform/ui/mfc/zt_child_frame.h"
#include "platform/ui/mfc/zt_main_frame.h"
#include "tests/support/gui_harness.h"

namespace zt_view_test {

using zt::ui::ZtView;

// Records the mouse events its handlers see.
class MouseLogView : public ZtView {
public:
    MouseLogView(wxWindow* parent, const wxPoint& pos, const wxSize& size)
        : ZtView(parent, wxID_ANY, nullptr, pos, size) {
        for (wxEventType type : {wxEVT_LEFT_DOWN, wxEVT_LEFT_UP, wxEVT_LEFT_DCLICK, wxEVT_RIGHT_DOWN}) {
            // With no sink given, Connect calls the handler on this view itself.
            Connect(type, wxMouseEventHandler(MouseLogView::Record));
        }
    }
    std::vector<std::string> log;

private:
    void Record(wxMouseEvent& event) {
        const wxEventType t = event.GetEventType();
        // Whatever is not one of the three left-button types is logged as "right", so a type added
        // to the constructor's list needs its own branch here.
        log.push_back(t == wxEVT_LEFT_DOWN ? "down" : t == wxEVT_LEFT_UP ? "up" : t == wxEVT_LEFT_DCLICK ? "dclick" : "right");
        // Skipping lets wx go on to further handlers, so logging does not swallow the event.
        event.Skip();
    }
};

using Log = std::vector<std::string>;

class ZtViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        frame = new wxFrame(nullptr, wxID_ANY, "view", wxDefaultPosition, wxDefaultSize, wxBORDER_NONE);
        view = new MouseLogView(frame, wxPoint(0, 0), wxSize(200, 150));
    }
    // Destroying the frame takes its child view with it.
    void TearDown() override { frame->Destroy(); }
    wxFrame* frame = nullptr;
    MouseLogView* view = nullptr;
};

TEST_F(ZtViewTest, DoubleClickInGtkOrderReachesTheViewInWindowsOrder) {
    zt_test::SendDoubleClick(view, wxPoint(40, 30));
    // GTK sends down, up, down, dclick, up; the second down is held back, leaving four entries.
    EXPECT_EQ(view->log, (Log{"down", "up", "dclick", "up"}));
    // The next click, long after, is a plain press again.
    view->log.clear();
    zt_test::SendClick(view, wxPoint(40, 30));
    EXPECT_EQ(view->log, (Log{"down", "up"}));
}

TEST_F(ZtViewTest, DoubleClickWithoutTheSecondPressIsUnchanged) {
    // wxGTK drops the second press itself when it sees the double click queued.
    zt_test::SendMouse(view, wxEVT_LEFT_DOWN, wxPoint(10, 10));
    zt_test::SendMouse(view, wxEVT_LEFT_UP, wxPoint(10, 10), 0, 40);
    zt_test::SendMouse(view, wxEVT_LEFT_DCLICK, wxPoint(10, 10), 0, 50);
    zt_test::SendMouse(view, wxEVT_LEFT_UP, wxPoint(10, 10), 0, 40);
    // A third quick press (a triple click) is a plain press, as on Windows.
    zt_test::SendMouse(view, wxEVT_LEFT_DOWN, wxPoint(10, 10), 0, 40);
    zt_test::SendMouse(view, wxEVT_LEFT_UP, wxPoint(10, 10), 0, 40);
    // And so is a fourth: GTK counts afresh after a triple click.
    zt_test::SendMouse(view, wxEVT_LEFT_DOWN, wxPoint(10, 10), 0, 40);
    // Seven events go in and seven come out: once a double click has been delivered, a quick press
    // at the same place must not be swallowed as its second half.
    EXPECT_EQ(view->log, (Log{"down", "up", "dclick", "up", "down", "up", "down"}));
}

TEST_F(ZtViewTest, PressesTooFarApartInTimeOrPlaceAreAllDelivered) {
    zt_test::SendMouse(view, wxEVT_LEFT_DOWN, wxPoint(10, 10));
    zt_test::SendMouse(view, wxEVT_LEFT_UP, wxPoint(10, 10), 0, 40);
    zt_test::SendMouse(view, wxEVT_LEFT_DOWN, wxPoint(60, 10), 0, 40);  // far away
    zt_test::SendMouse(view, wxEVT_LEFT_UP, wxPoint(60, 10), 0, 40);
    // Same place as the press before, so only the time gap tells them apart.
    zt_test::SendMouse(view, wxEVT_LEFT_DOWN, wxPoint(60, 10), 0, 1000);  // too late
    zt_test::SendMouse(view, wxEVT_RIGHT_DOWN, wxPoint(60, 10), 0, 40);   // other button
    EXPECT_EQ(view->log, (Log{"down", "up", "down", "up", "down", "right"}));
}

TEST_F(ZtViewTest, RealDoubleClickThroughTheServerArrivesOnce) {
    ASSERT_TRUE(zt_test::ShowAt(frame, wxRect(300, 200, 200, 150)));
    ASSERT_TRUE(zt_test::MovePointerTo(view, wxPoint(50, 50)));
    wxUIActionSimulator sim;
    sim.MouseDblClick();
    EXPECT_TRUE(zt_test::PumpUntil([&] { return view->log.size() >= 4; }));
    // The wait above ends at the fourth event; pumping on gives a surplus one time to arrive and
    // fail the comparison.
    zt_test::PumpFor(100);
    EXPECT_EQ(view->log, (Log{"down", "up", "dclick", "up"}));
}

TEST(ZtViewActivation, PressOrFocusMakesTheViewActiveInItsChildFrame) {
    auto* frame = new zt::ui::ZtMainFrame(nullptr, wxID_ANY, "activation");
    auto* child = new zt::ui::ZtChildFrame(frame, wxID_ANY);
    auto* a = new MouseLogView(child, wxPoint(0, 0), wxSize(50, 50));
    auto* b = new MouseLogView(child, wxPoint(60, 0), wxSize(50, 50));
    auto* sdi = new MouseLogView(frame, wxPoint(0, 100), wxSize(50, 50));
    EXPECT_EQ(child->GetActiveView(), nullptr);
    zt_test::SendClick(b, wxPoint(5, 5));
    EXPECT_EQ(child->GetActiveView(), b);
    // A hand-made focus event keeps the test independent of whether the window system really
    // grants focus.
    wxFocusEvent focus(wxEVT_SET_FOCUS, a->GetId());
    focus.SetEventObject(a);
    a->HandleWindowEvent(focus);
    EXPECT_EQ(child->GetActiveView(), a);
    // A view straight in the main frame (single-document program).
    zt_test::SendClick(sdi, wxPoint(5, 5));
    EXPECT_EQ(frame->GetActiveView(), sdi);
    // Main frame and child frame keep separate active views, so pressing one view leaves the other
    // frame's choice alone.
    EXPECT_EQ(child->GetActiveView(), a);
    // A destroyed view is no longer active.
    a->Destroy();
    // The answer is null although b still exists: no sibling is promoted.
    EXPECT_EQ(child->GetActiveView(), nullptr);
    frame->Destroy();
}

}  // namespace zt_view_test

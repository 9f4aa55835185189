/*
 * Checks the order in which a menu command or an update-UI event is offered to the view, the
 * document, the child frame, the main frame and the application, and where it stops. A Stage bound
 * to each handler appends its name to one shared route and skips the event unless its name equals
 * stopAt, so a test reads the path back as a list of strings. Events enter through SendCommand or
 * through ProcessWindowEvent on a window. The route keeps growing from send to send, so a test
 * that compares it again clears it first.
 */
#include "platform/ui/mfc/zt_router.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/utils.h>

#include <list>
#include <string>
#include <vector>

#include "platform/ui/mfc/zt_child_frame.h"
#include "platform/ui/mfc/zt_document.h"
#include "platform/ui/mfc/zt_main_frame.h"
#include "platform/ui/mfc/zt_view.h"

namespace zt_router_test {

using Route = std::vector<std::string>;
constexpr int kCommand = 32882;

class RouteDoc : public zt::ui::ZtDocument {
protected:
    bool DoFileSave() override { return true; }
};

class MainFrame : public zt::ui::ZtMainFrame {
public:
    MainFrame() : ZtMainFrame(nullptr, wxID_ANY, "route") {}
    // Returns whatever the test put in active, so the route does not depend on which window the
    // system has activated. It may be null, which stands for no child frame at all.
    zt::ui::ZtChildFrame* GetActiveChildFrame() const override { return active; }
    zt::ui::ZtChildFrame* active = nullptr;
    bool longCommand = false;

protected:
    bool IsLongCommand(int id) const override { return longCommand && id == kCommand; }
};

// Records the command and update-UI events one stage of the route sees.
struct Stage {
    std::string name;
    Route* route;
    // Points at the fixture's string rather than holding a copy, so a test can choose another
    // stopping stage after the handlers are bound.
    const std::string* stopAt;
    wxEvtHandler* handler;

    void Record(wxEvent& event, const std::string& tag) {
        // Recorded before the decision to skip, so the stage that ends the route is itself the
        // last entry.
        route->push_back(tag + name);
        // A skipped event counts as unhandled and travels on; without Skip() the event is handled
        // here and no later stage sees it.
        if (name != *stopAt) event.Skip();
    }
    void OnCommand(wxCommandEvent& event) { Record(event, ""); }
    void OnUpdate(wxUpdateUIEvent& event) { Record(event, "ui "); }
};

class ZtRouterTest : public ::testing::Test {
protected:
    void SetUp() override {
        frame = new MainFrame;
        child = new zt::ui::ZtChildFrame(frame, wxID_ANY);
        frame->active = child;
        view = new zt::ui::ZtView(child, wxID_ANY, &doc);
        other = new zt::ui::ZtView(child, wxID_ANY, &doc);
        // Both views share one child frame and one document, so this call alone decides that a
        // route starting at the frame begins at view and not at other.
        child->SetActiveView(view);
        Watch(view, "view");
        Watch(other, "other");
        Watch(&doc, "document");
        Watch(child, "child frame");
        Watch(frame, "main frame");
        Watch(wxTheApp, "app");
    }
    void TearDown() override {
        // The stages die with the fixture, while wxTheApp lives on and a destroyed frame is
        // deleted only later. A binding left in place would call a Stage that no longer exists.
        for (Stage& stage : stages) {
            stage.handler->Unbind(wxEVT_MENU, &Stage::OnCommand, &stage, kCommand);
            stage.handler->Unbind(wxEVT_UPDATE_UI, &Stage::OnUpdate, &stage, kCommand);
        }
        frame->Destroy();
    }
    void Watch(wxEvtHandler* handler, const std::string& name) {
        // Bind keeps the address of the stage, so the container must not move its elements as it
        // grows. A std::list guarantees that; a vector would not.
        Stage& stage = stages.emplace_back(Stage{name, &route, &stopAt, handler});
        handler->Bind(wxEVT_MENU, &Stage::OnCommand, &stage, kCommand);
        handler->Bind(wxEVT_UPDATE_UI, &Stage::OnUpdate, &stage, kCommand);
    }

    RouteDoc doc;
    MainFrame* frame = nullptr;
    zt::ui::ZtChildFrame* child = nullptr;
    zt::ui::ZtView* view = nullptr;
    zt::ui::ZtView* other = nullptr;
    std::list<Stage> stages;
    Route route;
    std::string stopAt;
};

const Route kWholeRoute{"view", "document", "child frame", "main frame", "app"};

TEST_F(ZtRouterTest, SendCommandGoesViewDocumentChildFrameMainFrameApp) {
    // Every stage skips, so the command ends unhandled and the result is false although the whole
    // route has run.
    EXPECT_FALSE(zt::ui::SendCommand(kCommand, view));
    EXPECT_EQ(route, kWholeRoute);
}

TEST_F(ZtRouterTest, SendCommandFromAnotherWindowStartsAtTheActiveView) {
    EXPECT_FALSE(zt::ui::SendCommand(kCommand, frame));
    EXPECT_EQ(route, kWholeRoute);
    // The origin view, not the active one, when a view sends it.
    route.clear();
    zt::ui::SendCommand(kCommand, other);
    EXPECT_EQ(route, (Route{"other", "document", "child frame", "main frame", "app"}));
}

TEST_F(ZtRouterTest, TheFirstStageThatHandlesTheCommandEndsTheRoute) {
    // Entry i holds the first i + 1 stages: with stopAt at "document", i is 1 and the route is
    // view, document.
    const Route expected[] = {{"view"}, {"view", "document"}, {"view", "document", "child frame"},
                              {"view", "document", "child frame", "main frame"}, kWholeRoute};
    int i = 0;
    for (const char* stage : {"view", "document", "child frame", "main frame", "app"}) {
        stopAt = stage;
        route.clear();
        EXPECT_TRUE(zt::ui::SendCommand(kCommand, view)) << stage;
        EXPECT_EQ(route, expected[i++]) << stage;
    }
}

TEST_F(ZtRouterTest, MenuCommandAtTheFrameTakesTheSameRoute) {
    // As a menu item or a tool of the frame's bars delivers it.
    wxCommandEvent command(wxEVT_MENU, kCommand);
    command.SetEventObject(frame);
    // The event enters at the main frame, yet that frame's own stage must come fourth, so the
    // event has to be offered to the active view first.
    frame->ProcessWindowEvent(command);
    EXPECT_EQ(route, kWholeRoute);
}

// Whether the busy cursor was on each time a stage saw the command.
struct BusyRecorder {
    std::vector<bool> busy;
    void OnCommand(wxCommandEvent& event) {
        busy.push_back(wxIsBusy());
        // Skipping keeps the recorder from ending the route, so the application is reached after
        // the document.
        event.Skip();
    }
};

TEST_F(ZtRouterTest, ALongCommandShowsTheBusyCursorAlongItsWholeRouteAndOnlyThen) {
    BusyRecorder recorder;  // at the document, then at the application
    doc.Bind(wxEVT_MENU, &BusyRecorder::OnCommand, &recorder, kCommand);
    wxTheApp->Bind(wxEVT_MENU, &BusyRecorder::OnCommand, &recorder, kCommand);
    const auto send = [&] {
        wxCommandEvent command(wxEVT_MENU, kCommand);
        command.SetEventObject(frame);
        frame->ProcessWindowEvent(command);
    };
    send();
    frame->longCommand = true;
    send();
    // The recorder is a local object, so both bindings must go before the test returns.
    wxTheApp->Unbind(wxEVT_MENU, &BusyRecorder::OnCommand, &recorder, kCommand);
    doc.Unbind(wxEVT_MENU, &BusyRecorder::OnCommand, &recorder, kCommand);
    // Two sends with two samples each: the ordinary command gives false at the document and at the
    // application, the long one gives true at both.
    EXPECT_EQ(recorder.busy, (std::vector<bool>{false, false, true, true}));
    EXPECT_FALSE(wxIsBusy());
}

TEST_F(ZtRouterTest, UpdateUiTakesTheSameRoute) {
    wxUpdateUIEvent update(kCommand);
    update.SetEventObject(frame);
    frame->ProcessWindowEvent(update);
    EXPECT_EQ(route, (Route{"ui view", "ui document", "ui child frame", "ui main frame", "ui app"}));
    route.clear();
    stopAt = "document";
    wxUpdateUIEvent second(kCommand);
    second.SetEventObject(frame);
    // The document does not skip this event, so it counts as handled and the three later stages
    // stay out of the route.
    EXPECT_TRUE(frame->ProcessWindowEvent(second));
    EXPECT_EQ(route, (Route{"ui view", "ui document"}));
}

TEST_F(ZtRouterTest, CommandSentInsideTheViewIsRoutedOnceOnly) {
    // A pop-up menu of the view delivers its command to the view, which passes
    // it on; the main frame must not offer it to the view again.
    wxCommandEvent command(wxEVT_MENU, kCommand);
    command.SetEventObject(view);
    view->ProcessWindowEvent(command);
    // A second offer from the main frame would put "view" and "document" into the list twice.
    EXPECT_EQ(route, kWholeRoute);
}

TEST_F(ZtRouterTest, WithoutAnActiveViewTheFrameStagesStillRun) {
    frame->active = nullptr;
    zt::ui::SendCommand(kCommand, frame);
    // The views, the document and the child frame still exist with their stages bound; they are
    // left out only because the main frame names no active child.
    EXPECT_EQ(route, (Route{"main frame", "app"}));
}

}  // namespace zt_router_test

#include "platform/ui/mfc/zt_router.h"

#include <algorithm>
#include <optional>
#include <vector>

#include <wx/app.h>
#include <wx/toplevel.h>

#include "platform/ui/mfc/zt_child_frame.h"
#include "platform/ui/mfc/zt_document.h"
#include "platform/ui/mfc/zt_main_frame.h"
#include "platform/ui/mfc/zt_view.h"

namespace zt::ui {
namespace {

// Events on their route right now (nested routes are possible: a handler may
// send another command).
std::vector<const wxEvent*> onRoute;

class OnRoute {
public:
    explicit OnRoute(const wxEvent& event) : event_(&event) { onRoute.push_back(event_); }
    ~OnRoute() { std::erase(onRoute, event_); }
    OnRoute(const OnRoute&) = delete;
    OnRoute& operator=(const OnRoute&) = delete;

private:
    const wxEvent* event_;
};

bool IsOnRoute(const wxEvent& event) { return std::find(onRoute.begin(), onRoute.end(), &event) != onRoute.end(); }

bool IsRoutable(const wxEvent& event) {
    return event.GetEventType() == wxEVT_MENU || event.GetEventType() == wxEVT_UPDATE_UI;
}

ZtChildFrame* ChildFrameOf(wxWindow* window) {
    for (wxWindow* w = window; w != nullptr; w = w->GetParent()) {
        if (auto* child = dynamic_cast<ZtChildFrame*>(w)) return child;
    }
    return nullptr;
}

// Whether the event was sent by `window` or a window inside it, so that it has
// already been offered there on its way up.
bool CameFromWithin(const wxEvent& event, const wxWindow* window) {
    for (auto* w = dynamic_cast<wxWindow*>(event.GetEventObject()); w != nullptr; w = w->GetParent()) {
        if (w == window) return true;
        if (w->IsTopLevel()) break;
    }
    return false;
}

bool OfferLocally(wxEvtHandler* handler, wxEvent& event) {
    if (handler == nullptr) return false;
    event.Skip(false);
    return handler->ProcessEventLocally(event);
}

// The view, document and child-frame stages; for an event that came up to the
// main frame, the stages it came up through have seen it already.
bool RouteStages(wxEvent& event, ZtView* view, bool cameUp) {
    if (view == nullptr) return false;
    if (!(cameUp && CameFromWithin(event, view)) && OfferLocally(view->GetEventHandler(), event)) return true;
    if (OfferLocally(view->GetDocument(), event)) return true;
    ZtChildFrame* child = ChildFrameOf(view);
    return child != nullptr && !(cameUp && CameFromWithin(event, child)) &&
           OfferLocally(child->GetEventHandler(), event);
}

}  // namespace

bool RouteBeforeFrame(wxEvent& event, ZtMainFrame&, ZtView* view) {
    if (!IsRoutable(event) || IsOnRoute(event)) return false;
    OnRoute mark(event);
    return RouteStages(event, view, true);
}

std::optional<bool> RouteFromView(wxEvent& event, ZtView& view) {
    if (!IsRoutable(event) || IsOnRoute(event)) return std::nullopt;
    OnRoute mark(event);
    if (OfferLocally(view.GetDocument(), event)) return true;
    // Up through the parents: the child frame, the main frame (which sees the
    // event on its route and does not route it again), then the application.
    wxWindow* parent = view.GetParent();
    if (parent == nullptr) return wxTheApp != nullptr && wxTheApp->ProcessEvent(event);
    event.Skip(false);
    return parent->GetEventHandler()->ProcessEvent(event);
}

bool SendCommand(int id, wxWindow* origin) {
    wxWindow* top = origin != nullptr ? wxGetTopLevelParent(origin) : (wxTheApp ? wxTheApp->GetTopWindow() : nullptr);
    auto* frame = dynamic_cast<ZtMainFrame*>(top);
    auto* view = dynamic_cast<ZtView*>(origin);
    if (view == nullptr && frame != nullptr) view = frame->GetActiveView();

    wxCommandEvent event(wxEVT_MENU, id);
    event.SetEventObject(origin != nullptr ? origin : top);
    OnRoute mark(event);
    if (RouteStages(event, view, false)) return true;
    event.Skip(false);
    if (top != nullptr) return top->GetEventHandler()->ProcessEvent(event);
    return wxTheApp != nullptr && wxTheApp->ProcessEvent(event);
}

}  // namespace zt::ui

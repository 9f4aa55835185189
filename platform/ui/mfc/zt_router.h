#pragma once
// Command routing in MFC's order: the active view, its document, its child frame,
// the main frame, the application. wx offers a command to the window that sent
// it and then to its parents; this adds the stages wx does not know of.
// Update-UI requests (wxEVT_UPDATE_UI) take the same route as commands.

#include <optional>

#include <wx/event.h>
#include <wx/window.h>

namespace zt::ui {

class ZtMainFrame;
class ZtView;

// Called by the main frame before its own handlers: offers a command or update-UI
// `event` to `view`, the view's document and the view's child frame, in that
// order. True when one of them handled it. An event that is already on its route
// (the stages passed it on, or it came up from the view itself) is not routed
// a second time; a stage the event came up through is skipped.
bool RouteBeforeFrame(wxEvent& event, ZtMainFrame& frame, ZtView* view);

// Called by a view after its own handlers: a command or update-UI event that the
// view sent itself (a pop-up menu, a control inside it) goes on to the document,
// then up through its parents to the main frame and the application, without
// being routed again. True when a handler took it; nullopt when the event is not
// one to route this way (then the view goes on as wx would).
std::optional<bool> RouteFromView(wxEvent& event, ZtView& view);

// Sends command `id` along the whole route. The route starts at `origin` when it
// is a view, else at the active view of the main frame `origin` belongs to (the
// application's top window when origin is null). True when a handler took it.
bool SendCommand(int id, wxWindow* origin);

}  // namespace zt::ui

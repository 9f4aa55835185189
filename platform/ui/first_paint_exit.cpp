#include "platform/ui/first_paint_exit.h"

#include <cstdio>
#include <cstdlib>
#include <unistd.h>

#include <wx/app.h>
#include <wx/eventfilter.h>
#include <wx/window.h>

#include "platform/ui/mfc/zt_main_frame.h"

namespace zt::ui {
namespace {

// The window whose paint shows the program's content: the main frame's active view, or
// any window of the application's top window when it has no view. Windows of their own,
// such as a start picture, do not count.
bool ShowsContent(wxWindow* window) {
    wxWindow* top = wxTheApp->GetTopWindow();
    if (window == nullptr || top == nullptr || wxGetTopLevelParent(window) != top) return false;
    const auto* frame = dynamic_cast<const ZtMainFrame*>(top);
    const ZtView* view = frame != nullptr ? frame->GetActiveView() : nullptr;
    return view == nullptr || window == view;
}

// The paint of the content ends the program once the paints of that round have been
// handled.
class FirstPaintExit : public wxEventFilter {
public:
    int FilterEvent(wxEvent& event) override {
        if (seen_ || event.GetEventType() != wxEVT_PAINT || wxTheApp == nullptr) return Event_Skip;
        if (!ShowsContent(wxDynamicCast(event.GetEventObject(), wxWindow))) return Event_Skip;
        seen_ = true;
        // Ends without the program's own shutdown, which is no part of its start.
        wxTheApp->CallAfter([] {
            std::fflush(nullptr);
            _exit(0);
        });
        return Event_Skip;
    }

private:
    bool seen_ = false;
};

}  // namespace

void ExitAfterFirstPaintIfAsked() {
    static FirstPaintExit filter;
    static bool added = false;
    if (added || std::getenv(kExitAfterFirstPaintVariable) == nullptr) return;
    added = true;
    wxEvtHandler::AddFilter(&filter);
}

}  // namespace zt::ui

#include "platform/ui/first_paint_exit.h"

#include <cstdio>
#include <cstdlib>
#include <unistd.h>

#include <wx/app.h>
#include <wx/eventfilter.h>
#include <wx/window.h>

namespace zt::ui {
namespace {

// A paint of the application's top window or of a window inside it ends the program
// once that paint has been handled. Windows of their own, such as a start picture,
// do not count.
class FirstPaintExit : public wxEventFilter {
public:
    int FilterEvent(wxEvent& event) override {
        if (seen_ || event.GetEventType() != wxEVT_PAINT || wxTheApp == nullptr) return Event_Skip;
        auto* window = wxDynamicCast(event.GetEventObject(), wxWindow);
        wxWindow* top = wxTheApp->GetTopWindow();
        if (window == nullptr || top == nullptr || wxGetTopLevelParent(window) != top) return Event_Skip;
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

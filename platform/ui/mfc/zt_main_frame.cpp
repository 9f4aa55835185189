#include "platform/ui/mfc/zt_main_frame.h"

#include <wx/display.h>
#include <wx/utils.h>

#include "platform/ui/mfc/zt_child_frame.h"
#include "platform/ui/mfc/zt_router.h"

namespace zt::ui {

ZtMainFrame::ZtMainFrame(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos,
                         const wxSize& size, long style)
    : wxFrame(parent, id, title, pos, size, style) {
#ifdef __WXGTK__
    // wxGTK would hold the first show back until the window manager names its frame's
    // size, realising the window meanwhile at a width of 2 pixels: GTK then lays every
    // tool bar and scroll bar out in 2 x 1 pixels once and complains on the standard
    // error. Shown at once, the window is laid out at its own size from the start.
    m_deferShow = false;
#endif
}

ZtView* ZtMainFrame::GetActiveView() const {
    if (ZtChildFrame* child = GetActiveChildFrame()) return child->GetActiveView();
    return activeView_.get();
}

void ZtMainFrame::ShowMaximised() {
    // Without a window manager (Xvfb) Maximize does nothing: size the frame to the
    // display's work area first; a window manager then maximises it properly.
    const int display = wxDisplay::GetFromWindow(this);
    SetSize(wxDisplay(display == wxNOT_FOUND ? 0u : static_cast<unsigned>(display)).GetClientArea());
    Show();
    Maximize();
}

bool ZtMainFrame::ProcessEvent(wxEvent& event) {
    if (event.GetEventType() != wxEVT_MENU || !IsLongCommand(event.GetId()))
        return wxFrame::ProcessEvent(event);
    // A modal dialog on the way keeps its own cursor (wxGTK exempts modal windows).
    wxBusyCursor busy;
    return wxFrame::ProcessEvent(event);
}

bool ZtMainFrame::TryBefore(wxEvent& event) {
    if (RouteBeforeFrame(event, *this, GetActiveView())) return true;
    return wxFrame::TryBefore(event);
}

}  // namespace zt::ui

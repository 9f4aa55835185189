#pragma once
// The main frame of the MFC-shaped layer: commands and update-UI requests that
// reach it are routed in MFC's order (see zt_router.h) before its own table.

#include <wx/frame.h>
#include <wx/weakref.h>

#include "platform/ui/mfc/zt_view.h"

namespace zt::ui {

class ZtChildFrame;

class ZtMainFrame : public wxFrame {
public:
    ZtMainFrame(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos = wxDefaultPosition,
                const wxSize& size = wxDefaultSize, long style = wxDEFAULT_FRAME_STYLE);

    // The child frame of the active design; null in a single-document program
    // and when no design is open. The multiple-document frame overrides it.
    virtual ZtChildFrame* GetActiveChildFrame() const { return nullptr; }

    // The view commands go to first: the active child frame's active view, else
    // (single-document programs) the frame's own active view.
    ZtView* GetActiveView() const;
    void SetActiveView(ZtView* view) { activeView_ = view; }

    // Fills the display: maximised where a window manager does it, else sized to the
    // display's work area.
    void ShowMaximised();

    // A long command (see IsLongCommand) runs under the busy cursor: every handler on
    // its route, and the work after its dialogs, shows the wait.
    bool ProcessEvent(wxEvent& event) override;

protected:
    bool TryBefore(wxEvent& event) override;
    // The commands that can take longer than a moment (making, opening, saving a
    // design); none here.
    virtual bool IsLongCommand(int id) const { return false; }

private:
    wxWeakRef<ZtView> activeView_;
};

}  // namespace zt::ui

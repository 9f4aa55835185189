#pragma once
// A design's child frame: a page of the main frame's notebook that holds the
// design's panes and knows which of its views is active.

#include <wx/panel.h>
#include <wx/weakref.h>

#include "platform/ui/mfc/zt_view.h"

namespace zt::ui {

class ZtChildFrame : public wxPanel {
public:
    ZtChildFrame(wxWindow* parent, wxWindowID id);

    // The view commands go to first: the one last pressed or focused. Null
    // before any (or after it was destroyed).
    ZtView* GetActiveView() const { return activeView_.get(); }
    void SetActiveView(ZtView* view) { activeView_ = view; }

private:
    wxWeakRef<ZtView> activeView_;
};

}  // namespace zt::ui

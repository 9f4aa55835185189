#include "platform/ui/mfc/zt_main_frame.h"

#include "platform/ui/mfc/zt_child_frame.h"
#include "platform/ui/mfc/zt_router.h"

namespace zt::ui {

ZtMainFrame::ZtMainFrame(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos,
                         const wxSize& size, long style)
    : wxFrame(parent, id, title, pos, size, style) {}

ZtView* ZtMainFrame::GetActiveView() const {
    if (ZtChildFrame* child = GetActiveChildFrame()) return child->GetActiveView();
    return activeView_.get();
}

bool ZtMainFrame::TryBefore(wxEvent& event) {
    if (RouteBeforeFrame(event, *this, GetActiveView())) return true;
    return wxFrame::TryBefore(event);
}

}  // namespace zt::ui

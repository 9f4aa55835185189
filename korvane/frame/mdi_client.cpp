#include "korvane/frame/mdi_client.h"

#include "platform/ui/paint_under_children.h"

namespace korvane {

CMdiClient::CMdiClient(wxWindow* parent)
    : wxAuiNotebook(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                    wxAUI_NB_TOP | wxAUI_NB_CLOSE_ON_ACTIVE_TAB | wxAUI_NB_SCROLL_BUTTONS |
                        wxAUI_NB_WINDOWLIST_BUTTON) {
    // The pages paint themselves: a change inside one leaves the notebook's own paint out.
    zt::ui::PaintOnlyBesideChildren(*this);
}

}  // namespace korvane

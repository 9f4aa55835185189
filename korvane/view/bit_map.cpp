#include "korvane/view/bit_map.h"

#include "korvane/view/blank_background.h"
#include "korvane/view/layer_tab_dlg.h"

namespace korvane {

// The tab strip is made with the pane: the child frame's panes are complete as soon
// as they are created, and the pane has no other use before it.
CBitMap::CBitMap(wxWindow* parent, wxWindowID id, zt::ui::ZtDocument& document)
    : ZtView(parent, id, &document), tabs_(new CLayerTabDlg(this)) {
    Bind(wxEVT_SIZE, &CBitMap::OnSize, this);
}

// Shows only where the tab strip does not cover the pane.
void CBitMap::OnDraw(wxDC& dc) { FillWindowBackground(dc); }

void CBitMap::OnUpdate(zt::ui::ZtView*, intptr_t, wxObject*) {}

void CBitMap::OnSize(wxSizeEvent& event) {
    const wxSize client = GetClientSize();
    for (wxWindow* child : GetChildren()) {
        if (!child->IsTopLevel()) child->SetSize(0, 0, client.x, client.y);
    }
    event.Skip();
}

}  // namespace korvane

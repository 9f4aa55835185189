#include "korvane/view/bit_map.h"

#include "korvane/view/blank_background.h"

namespace korvane {

CBitMap::CBitMap(wxWindow* parent, wxWindowID id, zt::ui::ZtDocument& document)
    : ZtView(parent, id, &document) {
    Bind(wxEVT_SIZE, &CBitMap::OnSize, this);
}

// Shows only where no hosted panel covers the pane.
void CBitMap::OnDraw(wxDC& dc) { FillWindowBackground(dc); }

void CBitMap::OnSize(wxSizeEvent& event) {
    const wxSize client = GetClientSize();
    for (wxWindow* child : GetChildren()) {
        if (!child->IsTopLevel()) child->SetSize(0, 0, client.x, client.y);
    }
    event.Skip();
}

}  // namespace korvane

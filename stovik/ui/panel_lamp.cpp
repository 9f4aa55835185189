#include "stovik/ui/panel_lamp.h"

#include <wx/dcmemory.h>

namespace stovik {

void CPanelLamp::DrawItem(wxDC& dc, const wxRect& rect, uint32_t itemState) {
    // A disabled lamp greys its text; it is drawn as it is.
    if ((itemState & zt::ui::ODS_DISABLED) != 0) {
        CLampButton::DrawItem(dc, rect, itemState);
        return;
    }
    wxBitmap& face = faces_[on() != 0 ? 1 : 0];
    if (!face.IsOk() || face.GetSize() != rect.GetSize()) {
        face = wxBitmap(rect.GetSize());
        wxMemoryDC memory(face);
        memory.SetFont(GetFont());
        CLampButton::DrawItem(memory, wxRect(rect.GetSize()), itemState);
    }
    dc.DrawBitmap(face, rect.GetTopLeft());
}

}  // namespace stovik

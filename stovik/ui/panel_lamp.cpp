#include "stovik/ui/panel_lamp.h"

#include <map>
#include <tuple>

#include <wx/dcmemory.h>
#include <wx/font.h>

namespace stovik {

void CPanelLamp::DrawItem(wxDC& dc, const wxRect& rect, uint32_t itemState) {
    // A disabled lamp greys its text; it is drawn as it is.
    if ((itemState & zt::ui::ODS_DISABLED) != 0) {
        CLampButton::DrawItem(dc, rect, itemState);
        return;
    }
    // Lamps of one size, label, font and state look alike and share their picture: a
    // start draws each kind of lamp once, not each of the panel's hundred and more. Kept
    // to the end of the process: pictures must not outlive the display.
    using Key = std::tuple<int, int, wxString, wxString, bool>;
    static auto* faces = new std::map<Key, wxBitmap>;
    const wxFont font = GetFont();
    wxBitmap& face =
        (*faces)[Key{rect.width, rect.height, GetLabel(),
                     font.IsOk() ? font.GetNativeFontInfoDesc() : wxString(), on() != 0}];
    if (!face.IsOk()) {
        face = wxBitmap(rect.GetSize());
        wxMemoryDC memory(face);
        memory.SetFont(font);
        CLampButton::DrawItem(memory, wxRect(rect.GetSize()), itemState);
    }
    dc.DrawBitmap(face, rect.GetTopLeft());
}

}  // namespace stovik

/*
 * Shows the stitch buffer in a window. Changes go to the buffer and request a repaint; each paint
 * then renders a new picture at the current client size.
 */
#include "korvane/controls/stitch_preview.h"

#include <wx/dcclient.h>
#include <wx/settings.h>

#include "platform/ui/present_raster.h"

namespace korvane {

CStitchPreview::CStitchPreview(wxWindow* parent, wxWindowID id, const wxPoint& pos,
                               const wxSize& size) {
    // The whole client area is painted from the raster.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    // Created in a second step so that the background style is already set when the window comes
    // into being.
    Create(parent, id, pos, size, wxBORDER_NONE);
    Bind(wxEVT_PAINT, &CStitchPreview::OnPaint, this);
}

void CStitchPreview::ResetSample() {
    buffer_.ResetSample();
    // No background erase is needed, as the picture covers the whole client area.
    Refresh(false);
}

void CStitchPreview::SetModule(const uint8_t* codes, uint16_t width, uint16_t height) {
    buffer_.SetModule(codes, width, height);
    Refresh(false);
}

draw::Raster CStitchPreview::Render() const {
    // Read for each picture, so a changed system colour shows at the next paint.
    const wxColour face = wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE);
    const wxSize size = GetClientSize();
    return RenderStitchPreview(buffer_, size.x, size.y,
                               draw::Xrgb(face.Red(), face.Green(), face.Blue()));
}

void CStitchPreview::OnPaint(wxPaintEvent&) {
    // A paint handler has to create this DC even if it draws nothing, or Windows keeps asking for
    // the repaint.
    wxPaintDC dc(this);
    const draw::Raster picture = Render();
    zt::ui::PresentRaster(dc, picture, wxRect(0, 0, picture.width(), picture.height()),
                          wxPoint(0, 0));
}

}  // namespace korvane

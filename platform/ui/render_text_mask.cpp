/*
 * Draws text into an off-screen bitmap and reduces it to a mask of ones and zeros. RenderTextImage
 * measures the text, then draws it on a bitmap of that size; RenderTextMask thresholds the result.
 */
#include "platform/ui/render_text_mask.h"

#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/graphics.h>

#include "platform/ui/font_from_logfont.h"

namespace zt::ui {
namespace {

// Font and smoothing of a memory DC: on GTK 3 the DC draws through cairo, whose
// antialiasing setting covers text as well as shapes.
void PrepareDc(wxMemoryDC& dc, const wxFont& font) {
    if (wxGraphicsContext* gc = dc.GetGraphicsContext()) gc->SetAntialiasMode(wxANTIALIAS_NONE);
    dc.SetFont(font);
}

}  // namespace

wxImage RenderTextImage(const zt::LOGFONT& font, std::string_view utf8) {
    wxString text = wxString::FromUTF8(utf8.data(), utf8.size());
    // Cutting after decoding counts characters, not bytes, so no UTF-8 sequence is split.
    if (text.length() > kMaxTextMaskChars) text.Truncate(kMaxTextMaskChars);
    if (text.empty()) return {};
    const wxFont wxfont = FontFromLogFont(font);

    // Measuring needs a DC with a bitmap selected before the real size is known; one pixel is
    // enough.
    wxBitmap probe(1, 1, 24);
    wxMemoryDC measure(probe);
    PrepareDc(measure, wxfont);
    const wxSize extent = measure.GetTextExtent(text);
    measure.SelectObject(wxNullBitmap);
    if (extent.x < 1 || extent.y < 1) return {};

    wxBitmap bitmap(extent, 24);
    if (!bitmap.IsOk()) return {};
    {
        // The scope ends the DC, which releases the bitmap before it is converted.
        wxMemoryDC dc(bitmap);
        dc.SetBackground(*wxBLACK_BRUSH);
        dc.Clear();
        PrepareDc(dc, wxfont);
        dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
        dc.SetTextForeground(*wxWHITE);
        dc.DrawText(text, 0, 0);
    }
    return bitmap.ConvertToImage();
}

zt::TextMask RenderTextMask(const zt::LOGFONT& font, std::string_view utf8) {
    zt::TextMask mask;
    const wxImage image = RenderTextImage(font, utf8);
    if (!image.IsOk()) return mask;
    mask.width = image.GetWidth();
    mask.height = image.GetHeight();
    const size_t count = static_cast<size_t>(mask.width) * mask.height;
    mask.bits.resize(count);
    const unsigned char* rgb = image.GetData();
    for (size_t i = 0; i < count; ++i) {
        // Only pure white counts: 255, 255, 255 gives 1, while 254, 255, 255 gives 0.
        mask.bits[i] = rgb[3 * i] == 255 && rgb[3 * i + 1] == 255 && rgb[3 * i + 2] == 255;
    }
    return mask;
}

}  // namespace zt::ui

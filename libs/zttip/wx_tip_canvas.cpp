/*
 * Draws the tip's text, fills and pictures on a wxDC that the caller supplies. Text settings go
 * straight to the context and stay there after the call, while FillSolidRect restores the pen and
 * brush it changes. Pictures come from the loader by resource id on each call; PictureSize and
 * LoadPicture apply the same size rules, so a picture is drawn as large as it was measured.
 */
#include "libs/zttip/wx_tip_canvas.h"

#include <utility>

#include <wx/brush.h>
#include <wx/image.h>
#include <wx/pen.h>

#include "platform/ui/colour.h"
#include "platform/ui/font_from_logfont.h"
#include "platform/ui/utf8_text.h"

namespace zttip {
// The context is held by reference and must outlive the canvas.
WxTipCanvas::WxTipCanvas(wxDC& dc, TipResourceLoader loader)
    : m_dc(dc), m_loader(std::move(loader)) {}

void WxTipCanvas::SelectFont(const zt::LOGFONT& font) {
    m_dc.SetFont(zt::ui::FontFromLogFont(font));
}

TipSize WxTipCanvas::TextExtent(std::string_view utf8) {
    wxCoord width = 0;
    wxCoord height = 0;
    m_dc.GetTextExtent(zt::ui::Utf8(utf8), &width, &height);
    return {width, height};
}

int32_t WxTipCanvas::CharHeight() { return m_dc.GetCharHeight(); }

int32_t WxTipCanvas::AverageCharWidth() { return m_dc.GetCharWidth(); }

void WxTipCanvas::SetTextColor(COLORREF colour) {
    m_dc.SetTextForeground(zt::ui::ToWxColour(colour));
}

// Read back from the context, so that a colour the window set on it directly counts.
COLORREF WxTipCanvas::GetTextColor() const {
    const wxColour& colour = m_dc.GetTextForeground();
    return colour.IsOk() ? zt::ui::ToColorRef(colour) : 0;
}

void WxTipCanvas::SetBkColor(COLORREF colour) {
    m_dc.SetTextBackground(zt::ui::ToWxColour(colour));
}

// The colour given to SetBkColor shows behind text only in the opaque mode.
void WxTipCanvas::SetBkOpaque(bool opaque) {
    m_dc.SetBackgroundMode(opaque ? wxBRUSHSTYLE_SOLID : wxBRUSHSTYLE_TRANSPARENT);
}

void WxTipCanvas::TextOut(int32_t x, int32_t y, std::string_view utf8) {
    m_dc.DrawText(zt::ui::Utf8(utf8), x, y);
}

void WxTipCanvas::FillSolidRect(const TipRect& rect, COLORREF colour) {
    if (rect.Width() <= 0 || rect.Height() <= 0) return;
    const wxBrush oldBrush = m_dc.GetBrush();
    const wxPen oldPen = m_dc.GetPen();
    m_dc.SetBrush(wxBrush(zt::ui::ToWxColour(colour)));
    // Without the transparent pen the rectangle would also get an outline in the context's current
    // pen.
    m_dc.SetPen(*wxTRANSPARENT_PEN);
    m_dc.DrawRectangle(rect.left, rect.top, rect.Width(), rect.Height());
    m_dc.SetPen(oldPen);
    m_dc.SetBrush(oldBrush);
}

TipSize WxTipCanvas::PictureSize(const TipPicture& picture) {
    const wxBitmap bitmap = m_loader ? m_loader(picture.id, picture.icon) : wxBitmap();
    if (!bitmap.IsOk()) return {};
    // Each axis falls back on its own: cx 32 and cy 0 with a 16 by 16 bitmap give 32 by 16.
    return {picture.cx > 0 ? picture.cx : bitmap.GetWidth(),
            picture.cy > 0 ? picture.cy : bitmap.GetHeight()};
}

void WxTipCanvas::DrawPicture(const TipPicture& picture, int32_t x, int32_t y) {
    const wxBitmap bitmap = LoadPicture(picture);
    if (!bitmap.IsOk()) return;
    // The last argument turns the mask on. A plain bitmap passes false, so its pixels are all
    // copied even if the loaded one carries a mask.
    m_dc.DrawBitmap(bitmap, x, y, picture.icon || picture.transparent);
}

wxBitmap WxTipCanvas::LoadPicture(const TipPicture& picture) const {
    const wxBitmap loaded = m_loader ? m_loader(picture.id, picture.icon) : wxBitmap();
    if (!loaded.IsOk()) return wxBitmap();
    const int width = picture.cx > 0 ? picture.cx : loaded.GetWidth();
    const int height = picture.cy > 0 ? picture.cy : loaded.GetHeight();
    // The shortcut holds only if there is nothing to scale, key or strip; a bitmap with alpha has
    // to go on, since it would be blended otherwise.
    if (!picture.icon && !picture.transparent && !loaded.HasAlpha() && width == loaded.GetWidth() &&
        height == loaded.GetHeight())
        return loaded;  // copied as it is; DrawPicture ignores its mask

    // Through an image: a new bitmap of our own, so the loader's stays as it was.
    wxImage image = loaded.ConvertToImage();
    if (width != image.GetWidth() || height != image.GetHeight())
        image.Rescale(width, height, wxIMAGE_QUALITY_NEAREST);  // keeps the mask colour exact
    if (!picture.icon) {
        // A bitmap is copied or keyed by its transparent colour, never blended.
        if (image.HasAlpha()) image.ClearAlpha();
        // A mask that came with the bitmap is dropped first, so that only the picture's own
        // transparent colour can leave pixels out. SetMaskColour then switches the mask on again.
        // For 0xFF00FF the key is red 255, green 0, blue 255.
        image.SetMask(false);
        if (picture.transparent)
            image.SetMaskColour(zt::GetRValue(picture.transparentColour),
                                zt::GetGValue(picture.transparentColour),
                                zt::GetBValue(picture.transparentColour));
    }
    return wxBitmap(image);
}

}  // namespace zttip

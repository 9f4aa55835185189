#pragma once
// The tip's device context on a wxDC, with the program's pictures found by resource id.

#include <functional>

#include <wx/bitmap.h>
#include <wx/dc.h>

#include "libs/zttip/core/tip_canvas.h"

namespace zttip {

// The program's bitmap (icon false) or icon (icon true) resource `id`, or an invalid
// bitmap when it has none. An icon carries its mask in the bitmap.
using TipResourceLoader = std::function<wxBitmap(uint32_t id, bool icon)>;

class WxTipCanvas : public ITipCanvas {
public:
    WxTipCanvas(wxDC& dc, TipResourceLoader loader);

    void SelectFont(const zt::LOGFONT& font) override;
    TipSize TextExtent(std::string_view utf8) override;
    int32_t CharHeight() override;
    int32_t AverageCharWidth() override;
    void SetTextColor(COLORREF colour) override;
    COLORREF GetTextColor() const override;
    void SetBkColor(COLORREF colour) override;
    void SetBkOpaque(bool opaque) override;
    void TextOut(int32_t x, int32_t y, std::string_view utf8) override;
    void FillSolidRect(const TipRect& rect, COLORREF colour) override;
    TipSize PictureSize(const TipPicture& picture) override;
    void DrawPicture(const TipPicture& picture, int32_t x, int32_t y) override;

private:
    // The picture as it is drawn: loaded, stretched to cx × cy where they are set, with
    // the mask its kind draws with; an invalid bitmap when the program has none.
    wxBitmap LoadPicture(const TipPicture& picture) const;

    wxDC& m_dc;
    TipResourceLoader m_loader;
};

}  // namespace zttip

#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "libs/zttip/core/tip_canvas.h"

// The tip's mark-up language: text runs with font, colour, alignment, tab, rule, line
// break and picture tags, laid out in two passes over the same text.
namespace zttip {

inline constexpr size_t kTipColorCount = 26;
using TipColorTable = std::array<COLORREF, kTipColorCount>;

// What the layout reads of the tooltip: its font, colour table and named images.
struct TipMarkupContext {
    const zt::LOGFONT& font;
    const TipColorTable& colours;
    std::span<const tagTipImage> images;
};

class CTipMarkup {
public:
    // measure: draws nothing and refills the line tables; otherwise draws into rect with
    // the line tables of the last measuring pass. Returns the block size; an empty text
    // gives (0, 0) and changes nothing.
    TipSize DrawMarkup(ITipCanvas& dc, const TipRect& rect, std::string_view text, bool measure,
                       const TipMarkupContext& context);

    const std::vector<uint32_t>& LineWidths() const { return m_lineWidths; }
    const std::vector<uint32_t>& LineHeights() const { return m_lineHeights; }

private:
    std::vector<uint32_t> m_lineWidths;
    std::vector<uint32_t> m_lineHeights;
};

// The tip's background: effect 1-6 are gradients of the colours c1, c2, c3, any other
// effect fills solid c1.
void FillBackground(ITipCanvas& dc, const TipRect& rect, int effect, COLORREF c1, COLORREF c2,
                    COLORREF c3);
// 64 bands from colour a to colour b, across (left to right) or down (top to bottom).
void FillGradient(ITipCanvas& dc, const TipRect& rect, COLORREF a, COLORREF b, bool across);

}  // namespace zttip

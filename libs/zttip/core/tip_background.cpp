/*
 * Paints the tip's background as one solid colour or as strips of mixed colour. FillBackground
 * picks the direction and the colours from the effect number and calls FillGradient once for the
 * whole rectangle or once for each half; FillGradient paints strips whose colours come from Mix.
 */
#include <cstdint>

#include "libs/zttip/core/markup.h"

namespace zttip {
namespace {

constexpr int kBands = 64;

// The two weights add up to 64, so the shift divides by their sum. From 0 to 255, band 0 gives 0,
// band 32 gives 127 and band 63 gives 251: the end colour itself is not reached.
uint8_t Mix(uint8_t a, uint8_t b, int band) {
    return static_cast<uint8_t>((a * (kBands - band) + b * band) >> 6);
}

}  // namespace

void FillGradient(ITipCanvas& dc, const TipRect& rect, COLORREF a, COLORREF b, bool across) {
    const int64_t start = across ? rect.left : rect.top;
    const int64_t span = across ? rect.Width() : rect.Height();
    for (int band = 0; band < kBands; ++band) {
        // Each band ends where the next one starts, so rounding leaves no gaps. With a span of 10,
        // bands 0 to 5 get no pixel and band 6 paints the first.
        const auto from = static_cast<int32_t>(start + ((span * band) >> 6));
        const auto to = static_cast<int32_t>(start + ((span * (band + 1)) >> 6));
        if (to <= from) continue;
        const COLORREF colour = zt::RGB(Mix(zt::GetRValue(a), zt::GetRValue(b), band),
                                        Mix(zt::GetGValue(a), zt::GetGValue(b), band),
                                        Mix(zt::GetBValue(a), zt::GetBValue(b), band));
        dc.FillSolidRect(across ? TipRect{from, rect.top, to, rect.bottom}
                                : TipRect{rect.left, from, rect.right, to},
                         colour);
    }
}

void FillBackground(ITipCanvas& dc, const TipRect& rect, int effect, COLORREF c1, COLORREF c2,
                    COLORREF c3) {
    const bool across = effect % 2 == 1;
    TipRect first = rect;
    TipRect second = rect;
    if (across) {
        first.right = second.left = rect.left + rect.Width() / 2;
    } else {
        first.bottom = second.top = rect.top + rect.Height() / 2;
    }
    switch (effect) {
        case 1:
        case 2:
            FillGradient(dc, rect, c1, c3, across);
            break;
        case 3:
        case 4:
            FillGradient(dc, first, c1, c3, across);
            FillGradient(dc, second, c3, c1, across);
            break;
        case 5:
        case 6:
            FillGradient(dc, first, c1, c2, across);
            FillGradient(dc, second, c2, c3, across);
            break;
        default:
            dc.FillSolidRect(rect, c1);
            break;
    }
}

}  // namespace zttip

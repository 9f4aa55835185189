/*
 * Works out how large the tip window is and where it goes. PrepareTipSize measures text and icon
 * and has TipBoxSize add the margins, anchor and shadow; PlaceTip takes a size and a cursor point
 * and sets the rectangle one axis at a time, turning the tip to the other side at a screen edge.
 */
#include "libs/zttip/core/tip_place.h"

#include <algorithm>

namespace zttip {

TipSize TipBoxSize(TipSize text, TipSize icon, uint32_t style, const TipSizeTable& sizes) {
    TipSize box = text;
    if (icon.cx != 0 || icon.cy != 0) {
        // The gap between icon and text is added only when there is text: a text 100 wide, an icon
        // 32 wide and a margin of 8 give 140 here and 156 with the outer margins.
        box.cx += icon.cx + (text.cx != 0 ? sizes[kTipMarginX] : 0);
        box.cy = std::max(text.cy, icon.cy);
    }
    box.cx += 2 * sizes[kTipMarginX];
    box.cy += sizes[kTipAnchorHeight] + 2 * sizes[kTipMarginY];
    if (style & kTipStyleShadow) {
        box.cx += sizes[kTipShadowX];
        box.cy += sizes[kTipShadowY];
    }
    return box;
}

std::optional<TipSize> PrepareTipSize(TipTools& tools, const tagToolInfo& current, const TipMeasurer& measure) {
    tools.SetSizePreset(current.id != kTipPlainId);
    if (current.icon == 0 && current.text.empty()) return std::nullopt;
    const TipSize text = measure.text(current.text);
    const TipSize icon = current.icon != 0 ? measure.icon(current.icon) : TipSize{};
    return TipBoxSize(text, icon, current.style, tools.Sizes());
}

namespace {

bool OpensRight(uint32_t d) { return d == 1 || d == 3; }
bool OpensDown(uint32_t d) { return d == 2 || d == 3; }

void PlaceAcross(TipRect& r, int32_t x, int32_t w, uint32_t d, int32_t offset, int32_t screenWidth) {
    if (OpensRight(d)) {
        r.left = x < offset ? 0 : x - offset;
        r.right = r.left + w;
    } else {
        r.right = std::min(x + offset, screenWidth);
        r.left = r.right - w;
    }
}

void PlaceUpDown(TipRect& r, int32_t y, int32_t h, uint32_t d) {
    if (OpensDown(d)) {
        r.top = y;
        r.bottom = y + h;
    } else {
        r.top = y - h;
        r.bottom = y;
    }
}

}  // namespace

// Bit 0 of the direction means right and bit 1 means down, so one bit flips each axis. With a
// screen width of 1000, an offset of 10, the cursor at 950 and a tip 200 wide, direction 1 would
// span 940 to 1140; it becomes 0 and spans 760 to 960.
TipPlacement PlaceTip(TipPoint cursor, TipSize size, uint32_t direction, TipSize screen, uint32_t style,
                      const TipSizeTable& sizes) {
    TipPlacement p{{}, direction & 3};
    const int32_t offset = sizes[kTipAnchorOffset];
    PlaceAcross(p.rect, cursor.x, size.cx, p.direction, offset, screen.cx);
    if (p.rect.left < 0 || p.rect.right > screen.cx) {
        p.direction ^= 1;  // 0<->1, 2<->3
        PlaceAcross(p.rect, cursor.x, size.cx, p.direction, offset, screen.cx);
    }
    PlaceUpDown(p.rect, cursor.y, size.cy, p.direction);
    if (p.rect.top < 0 || p.rect.bottom > screen.cy) {
        p.direction ^= 2;  // 0<->2, 1<->3
        PlaceUpDown(p.rect, cursor.y, size.cy, p.direction);
    }
    // Opposite edges move by the same amount, so the shift leaves the tip's size unchanged.
    if ((style & kTipStyleShadow) && !OpensRight(p.direction)) {
        p.rect.left += sizes[kTipShadowX];
        p.rect.right += sizes[kTipShadowX];
        p.rect.top += sizes[kTipShadowY];
        p.rect.bottom += sizes[kTipShadowY];
    }
    return p;
}

}  // namespace zttip

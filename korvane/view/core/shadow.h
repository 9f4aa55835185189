#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "platform/win/types.h"

namespace korvane {

class CKorvaneDoc;

// One row of the shadow dialog: while enabled, cells holding `cover` beside the edges of
// areas of `base` take `shadow`.
struct ShadowRule {
    uint8_t enabled = 0;
    uint8_t base = 0;
    uint8_t shadow = 0;
    uint8_t cover = 0;
};
using ShadowTable = std::array<ShadowRule, 6>;

// The dialog's direction buttons, left to right and top to bottom; the diagonals
// change nothing.
enum ShadowDirection : int {
    kShadowTopLeft,
    kShadowTop,
    kShadowTopRight,
    kShadowLeft,
    kShadowRight,
    kShadowBottomLeft,
    kShadowBottom,
    kShadowBottomRight,
};

// Which lines take part: every one, or every second from the range's second line
// ("偶数行") or from its first ("奇数行").
enum ShadowLines : int { kShadowAllLines, kShadowEvenLines, kShadowOddLines };

struct ShadowParams {
    int direction = kShadowTop;
    int width = 1;  // "总针数": cells of shadow per edge
    int gap = 0;    // "间隔距离": cells left between the edge and the shadow
    int lines = kShadowAllLines;
};

// Writes the shadow of every enabled rule, in table order (each sees what the ones before
// wrote), into plane 0 as one undo step, recorded even when nothing changes. Edges are
// looked for inside box (1-based columns left..right, rows bottom..top), or the whole
// canvas without one; the shadow may reach outside it but not outside the canvas.
// Top: below each lower edge of an area (in columns); bottom: above each upper edge;
// left: right of each right edge (in rows); right: left of each left edge. With gap 0
// the shadow starts in the first cell outside the area. Nothing without a canvas.
void ApplyShadow(CKorvaneDoc& doc, const std::optional<zt::RECT>& box, const ShadowTable& table,
                 const ShadowParams& params);

}  // namespace korvane

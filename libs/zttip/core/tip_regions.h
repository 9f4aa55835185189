#pragma once
// The tip window's shape: the body (a rounded or plain rectangle), the anchor triangle
// from the body to the cursor, and the shadow (the two moved by the shadow offsets).
// Regions are lists of pixel rectangles, one band of rows each, so that the window
// layer can join them into its own region type.

#include <cstdint>
#include <vector>

#include "libs/zttip/core/tip_tools.h"

namespace zttip {

struct TipShape {
    TipRect body;                 // pixels covered, right and bottom exclusive
    TipSize corner;               // corner ellipse; (0, 0) square corners
    std::vector<TipPoint> anchor;  // three points, empty without the anchor style
    bool shadow = false;
    TipPoint shadowOffset;
};

using TipRegion = std::vector<TipRect>;

// The shape of a tip of window size `size` (shadow included), opening to `direction`,
// with the cursor at `cursor` in the tip's client coordinates.
TipShape MakeTipShape(TipSize size, TipPoint cursor, uint32_t direction, uint32_t style, const TipSizeTable& sizes);

// Body joined with the anchor.
TipRegion TipBodyRegion(const TipShape& shape);
// The body region moved by the shadow offsets; empty without the shadow.
TipRegion TipShadowRegion(const TipShape& shape);

// Pixels of a rectangle with corners cut to quarter ellipses of size `corner`.
TipRegion RoundRectRegion(const TipRect& rect, TipSize corner);
// Pixels whose centres lie inside a polygon, by alternate filling.
TipRegion PolygonRegion(const std::vector<TipPoint>& points);

bool RegionContains(const TipRegion& region, TipPoint p);

}  // namespace zttip

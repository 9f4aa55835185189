/*
 * Turns a tip's size, direction and cursor position into lists of pixel rectangles. MakeTipShape
 * does the geometry; TipBodyRegion and TipShadowRegion then turn its result into pixels through
 * RoundRectRegion and PolygonRegion. Both of these scan downwards row by row, take a pixel when
 * its centre lies inside the shape, and pass their spans to AddRow, which merges equal rows into
 * bands. The lists may overlap where the anchor meets the body, so their areas must not be summed.
 */
#include "libs/zttip/core/tip_regions.h"

#include <algorithm>
#include <cmath>

namespace zttip {

TipShape MakeTipShape(TipSize size, TipPoint cursor, uint32_t direction, uint32_t style, const TipSizeTable& sizes) {
    TipShape shape;
    int32_t w = size.cx;
    int32_t h = size.cy;
    if (style & kTipStyleShadow) {
        w -= sizes[kTipShadowX];
        h -= sizes[kTipShadowY];
        shape.shadow = true;
        shape.shadowOffset = {sizes[kTipShadowX], sizes[kTipShadowY]};
    }
    // The strip of anchor height lies on the cursor's side of the body. With a height of 96 after
    // the shadow and an anchor height of 16, the body runs from 16 to 96 when opening down, else
    // from 0 to 80.
    const bool down = direction == 2 || direction == 3;
    const bool right = direction == 1 || direction == 3;
    TipRect body{0, 0, w, h};
    if (down) {
        body.top += sizes[kTipAnchorHeight];
    } else {
        body.bottom -= sizes[kTipAnchorHeight];
    }
    if (style & kTipStyleAnchor) {
        const int32_t edge = down ? body.top : body.bottom;
        // The base of the triangle is measured from the side nearest the cursor. With w 96, offset
        // 16 and width 12 it spans 16 to 28 when opening right, 80 down to 68 when opening left.
        const int32_t x1 = right ? body.left + sizes[kTipAnchorOffset] : body.right - sizes[kTipAnchorOffset];
        const int32_t x2 = right ? x1 + sizes[kTipAnchorWidth] : x1 - sizes[kTipAnchorWidth];
        shape.anchor = {cursor, {x1, edge}, {x2, edge}};
    }
    shape.body = {body.left, body.top, body.right + 1, body.bottom + 1};
    if (style & kTipStyleRounded) shape.corner = {sizes[kTipCornerWidth], sizes[kTipCornerHeight]};
    return shape;
}

namespace {

// Appends the row span [x0, x1) at y, growing the last band when it spans the same.
void AddRow(TipRegion& region, int32_t x0, int32_t x1, int32_t y) {
    // Only the last band is compared, so rows must arrive from top to bottom for merging to work.
    if (x0 >= x1) return;
    if (!region.empty()) {
        TipRect& last = region.back();
        if (last.left == x0 && last.right == x1 && last.bottom == y) {
            last.bottom = y + 1;
            return;
        }
    }
    region.push_back({x0, y, x1, y + 1});
}

}  // namespace

TipRegion RoundRectRegion(const TipRect& rect, TipSize corner) {
    TipRegion region;
    // The corner size is a full ellipse, so half of it is the radius. Capping it at the
    // rectangle's size keeps opposite corners from overlapping.
    const double rx = std::min(corner.cx, rect.Width()) / 2.0;
    const double ry = std::min(corner.cy, rect.Height()) / 2.0;
    for (int32_t y = rect.top; y < rect.bottom; ++y) {
        double inset = 0;
        if (rx > 0 && ry > 0) {
            const double yc = y + 0.5;
            double dy = 0;
            if (yc < rect.top + ry) dy = rect.top + ry - yc;
            if (yc > rect.bottom - ry) dy = yc - (rect.bottom - ry);
            const double t = dy / ry;
            // With both radii 6, the top row has dy 5.5 and an inset of about 3.6, which the
            // rounding below turns into four pixels cut at each end.
            inset = rx - rx * std::sqrt(std::max(0.0, 1.0 - t * t));
        }
        const auto x0 = static_cast<int32_t>(std::ceil(rect.left + inset - 0.5));
        const auto x1 = static_cast<int32_t>(std::ceil(rect.right - inset - 0.5));
        AddRow(region, x0, x1, y);
    }
    return region;
}

TipRegion PolygonRegion(const std::vector<TipPoint>& points) {
    TipRegion region;
    if (points.size() < 3) return region;
    int32_t top = points[0].y;
    int32_t bottom = points[0].y;
    for (const TipPoint& p : points) {
        top = std::min(top, p.y);
        bottom = std::max(bottom, p.y);
    }
    std::vector<double> xs;
    for (int32_t y = top; y < bottom; ++y) {
        const double yc = y + 0.5;
        xs.clear();
        for (size_t i = 0; i < points.size(); ++i) {
            const TipPoint& p = points[i];
            const TipPoint& q = points[(i + 1) % points.size()];
            // Each edge includes its upper end and excludes its lower one, so a corner shared by
            // two edges is not counted twice. Horizontal edges never match, which also keeps the
            // division below from dividing by zero.
            if ((p.y <= yc && yc < q.y) || (q.y <= yc && yc < p.y)) {
                xs.push_back(p.x + (yc - p.y) * (q.x - p.x) / (q.y - p.y));
            }
        }
        std::sort(xs.begin(), xs.end());
        for (size_t i = 0; i + 1 < xs.size(); i += 2) {
            AddRow(region, static_cast<int32_t>(std::ceil(xs[i] - 0.5)), static_cast<int32_t>(std::ceil(xs[i + 1] - 0.5)),
                   y);
        }
    }
    return region;
}

TipRegion TipBodyRegion(const TipShape& shape) {
    TipRegion region = RoundRectRegion(shape.body, shape.corner);
    const TipRegion anchor = PolygonRegion(shape.anchor);
    region.insert(region.end(), anchor.begin(), anchor.end());
    return region;
}

TipRegion TipShadowRegion(const TipShape& shape) {
    if (!shape.shadow) return {};
    TipRegion region = TipBodyRegion(shape);
    // The part beneath the body stays in the region, so the shadow has to be painted before the
    // body.
    for (TipRect& r : region) {
        r.left += shape.shadowOffset.x;
        r.right += shape.shadowOffset.x;
        r.top += shape.shadowOffset.y;
        r.bottom += shape.shadowOffset.y;
    }
    return region;
}

bool RegionContains(const TipRegion& region, TipPoint p) {
    return std::any_of(region.begin(), region.end(), [&](const TipRect& r) {
        return p.x >= r.left && p.x < r.right && p.y >= r.top && p.y < r.bottom;
    });
}

}  // namespace zttip

#include <algorithm>
#include <climits>

#include "korvane/shaping/shape_outline.h"
#include "libs/draw/primitives.h"
#include "libs/draw/raster.h"

namespace korvane {
namespace {

// Where a screen cell of the overlay lies in the raster: a whole cell from cell size 2,
// counting whole scrolled-off cells as the view lays out its cells; else one pixel.
zt::RECT OverlayCellPixels(zt::POINT cell, int32_t scrollX, int32_t scrollY, int f) {
    if (f < 2) return {cell.x - scrollX, cell.y - scrollY, cell.x - scrollX + 1, cell.y - scrollY + 1};
    const int32_t px = (cell.x - scrollX / f) * f, py = (cell.y - scrollY / f) * f;
    return {px, py, px + f, py + f};
}

}  // namespace

std::vector<zt::POINT> CShapeOutline::OverlayCells(zt::POINT origin, int32_t rows, int32_t startWidth,
                                                   int32_t leftExtension) const {
    // The screen shows the first knitted row at the bottom: r0 is the piece's top row.
    const int32_t x0 = origin.x - 1;
    const int32_t r0 = (rows - origin.y) - GetHeight() + 1;
    std::vector<zt::POINT> cells;
    // Each part's last point is its extent, not a point of the outline.
    const auto add = [&](const PointList& points, bool allButLast) {
        const size_t n = allButLast && !points.empty() ? points.size() - 1 : points.size();
        for (size_t i = 0; i < n; ++i) cells.push_back({points[i].x + x0, points[i].y + r0});
    };
    add(m_vBody, true);
    int32_t top = INT32_MAX, bottom = -1;
    for (size_t i = 0; i + 1 < m_vBody.size(); ++i) {
        top = std::min(top, m_vBody[i].y);
        bottom = std::max(bottom, m_vBody[i].y);
    }
    if (bottom + 1 > 0) {
        const int32_t centre = startWidth / 2 + leftExtension;
        for (int32_t py = top; py <= bottom; ++py) {
            cells.push_back({centre + x0, py + r0});
            if (startWidth % 2 == 0) cells.push_back({centre - 1 + x0, py + r0});
        }
    }
    add(m_vInnerLeft, false);
    add(m_vInnerRight, false);
    add(m_vInnerJoin, false);
    add(m_vRib, true);
    add(m_vTail, true);
    return cells;
}

void CShapeOutline::Draw(draw::Raster& raster, zt::POINT origin, int32_t scrollX, int32_t scrollY, int32_t rows,
                         int cellSize, int32_t startWidth, int32_t leftExtension) const {
    if (GetPointNum() <= 0) return;
    const int f = cellSize;
    const draw::Pen pen{draw::kWhite, 1};
    for (const zt::POINT& cell : OverlayCells(origin, rows, startWidth, leftExtension)) {
        const zt::RECT r = OverlayCellPixels(cell, scrollX, scrollY, f);
        if (f < 2) {
            raster.Set(r.left, r.top, draw::kWhite);
        } else if (r.right > 0 && r.bottom > 0 && r.left < raster.width() && r.top < raster.height()) {
            // Corners of f / 2 by f / 2 pixels.
            draw::DrawRoundRect(raster, r.left, r.top, f, f, f / 4, pen);
        }
    }
}

zt::RECT CShapeOutline::OverlayPixels(zt::POINT origin, int32_t scrollX, int32_t scrollY, int32_t rows,
                                      int cellSize, int32_t startWidth, int32_t leftExtension) const {
    if (GetPointNum() <= 0) return {0, 0, 0, 0};
    zt::RECT around{INT32_MAX, INT32_MAX, INT32_MIN, INT32_MIN};
    for (const zt::POINT& cell : OverlayCells(origin, rows, startWidth, leftExtension)) {
        const zt::RECT r = OverlayCellPixels(cell, scrollX, scrollY, cellSize);
        around = {std::min(around.left, r.left), std::min(around.top, r.top), std::max(around.right, r.right),
                  std::max(around.bottom, r.bottom)};
    }
    return around.left == INT32_MAX ? zt::RECT{0, 0, 0, 0} : around;
}

}  // namespace korvane

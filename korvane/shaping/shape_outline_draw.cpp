#include <algorithm>
#include <climits>

#include "korvane/shaping/shape_outline.h"
#include "libs/draw/primitives.h"
#include "libs/draw/raster.h"

namespace korvane {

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
        if (f < 2) {
            raster.Set(cell.x - scrollX, cell.y - scrollY, draw::kWhite);
            continue;
        }
        // Whole cells from the scrolled-off part, as the view lays out its cells.
        const int32_t px = (cell.x - scrollX / f) * f, py = (cell.y - scrollY / f) * f;
        if (px + f <= 0 || py + f <= 0 || px >= raster.width() || py >= raster.height()) continue;
        // Corners of f / 2 by f / 2 pixels.
        draw::DrawRoundRect(raster, px, py, f, f, f / 4, pen);
    }
}

}  // namespace korvane

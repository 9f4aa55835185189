// The box's border in the view's raster.

#include "korvane/view/core/select_box.h"

#include <algorithm>

namespace korvane {

void CSelectBox::DrawFrame(draw::Raster& raster, int32_t gridHeight, int32_t scrollX,
                           int32_t scrollY, int cellSize, int32_t clientWidth,
                           int32_t clientHeight) const {
    if (!IsValid()) return;
    const Edges e = GetEdges();
    const int g = cellSize;
    const auto drawCell = [&](int32_t c, int32_t r) {
        if (g < 2) {
            const int32_t px = c - 1 - scrollX, py = gridHeight - r - scrollY;
            if (px >= 0 && px < clientWidth && py >= 0 && py < clientHeight) {
                raster.Set(px, py, m_framePen.color);
            }
            return;
        }
        // Whole cells from the scrolled-off part, as the view lays out its cells.
        const int32_t px = (c - 1 - scrollX / g) * g;
        const int32_t py = (gridHeight - r - scrollY / g) * g;
        if (px + g <= 0 || px >= clientWidth || py + g <= 0 || py >= clientHeight) return;
        // Corner ellipses of g / 2 by g / 2 pixels.
        draw::DrawRoundRect(raster, px, py, g, g, g / 4, m_framePen);
    };
    for (int32_t c = e.left; c <= e.right; ++c) {
        drawCell(c, e.bottom);
        if (e.top != e.bottom) drawCell(c, e.top);
    }
    for (int32_t r = e.bottom + 1; r < e.top; ++r) {
        drawCell(e.left, r);
        if (e.right != e.left) drawCell(e.right, r);
    }
}

std::vector<zt::RECT> CSelectBox::FramePixels(int32_t gridHeight, int32_t scrollX, int32_t scrollY,
                                              int cellSize) const {
    if (!IsValid()) return {};
    const Edges e = GetEdges();
    const int g = std::max(cellSize, 1);
    const int32_t firstCol = scrollX / g, firstRow = scrollY / g;
    // Whole cells, with a pixel more for the rounded squares' last line.
    const auto cells = [&](int32_t left, int32_t top, int32_t right, int32_t bottom) {
        return zt::RECT{(left - firstCol) * g, (top - firstRow) * g, (right - firstCol) * g + 1,
                        (bottom - firstRow) * g + 1};
    };
    const int32_t top = gridHeight - e.top, bottom = gridHeight - e.bottom;  // rows from the top
    return {cells(e.left - 1, top, e.right, top + 1), cells(e.left - 1, bottom, e.right, bottom + 1),
            cells(e.left - 1, top, e.left, bottom + 1), cells(e.right - 1, top, e.right, bottom + 1)};
}

}  // namespace korvane

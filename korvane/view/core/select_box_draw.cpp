// The box's border in the view's raster.

#include "korvane/view/core/select_box.h"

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

}  // namespace korvane

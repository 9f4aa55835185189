/*
 * Computes where the cross-hair goes for one pointer position, then draws that result into a
 * raster. GetCrossHair makes the decisions and touches no pixels; DrawCrossHair relies on the
 * returned struct alone.
 */
#include "korvane/view/core/cross_hair.h"

#include "korvane/document/korvane_doc.h"
#include "libs/draw/grid_drawing.h"
#include "libs/draw/primitives.h"

namespace korvane {

CrossHair GetCrossHair(const ViewMetrics& m, zt::POINT mouse, const uint8_t* strip, int32_t row) {
    const int s = CellSizeOf(m);
    CrossHair hair;
    const bool inside =
        mouse.x >= 0 && mouse.y >= 0 && mouse.x < m.clientWidth && mouse.y < m.clientHeight;
    if (inside && !IsOverDesign(m, mouse.x, mouse.y)) {
        hair.shown = false;
        return hair;
    }
    // The raster starts at a whole cell: with cell size 8 and scrollX 19, pointer x 10 lands on
    // raster x 13.
    if (inside) hair.x = mouse.x + m.scrollX % s;
    hair.y = mouse.y + m.scrollY % s;
    if (strip != nullptr && row >= 1 && row <= m.height) {
        hair.direction = strip[static_cast<size_t>(row - 1) * kStripStride + ZT_OPT::kGauzeDrt];
    }
    return hair;
}

void DrawCrossHair(draw::Raster& raster, const CrossHair& hair, uint32_t color) {
    if (!hair.shown) return;
    draw::DrawCross(raster, hair.x, hair.y, raster.width(), raster.height(), draw::Pen{color});
    if (hair.direction != 1 && hair.direction != 2) return;
    const int side = hair.direction == 1 ? 1 : -1;
    // At x 100, direction 1 puts the tip at 120 and the base at 110; direction 2 mirrors them to
    // 80 and 90.
    const int tipX = hair.x + 20 * side, baseX = hair.x + 10 * side;
    const draw::Pen pen{color};
    draw::DrawLine(raster, tipX, hair.y, baseX, hair.y - 5, pen);
    draw::DrawLine(raster, tipX, hair.y, baseX, hair.y + 6, pen);
}

}  // namespace korvane

/*
 * Finds the centre column from the selection box or the plane, and paints it as a band one cell
 * wide at the current scroll and zoom.
 */
#include "korvane/view/core/centre_line.h"

#include <algorithm>

#include "korvane/document/grid_ops.h"
#include "libs/draw/primitives.h"

namespace korvane {

float CalcCenterLine(const uint8_t* plane, int32_t width, int32_t height, bool force,
                     const std::optional<zt::RECT>& box) {
    if (!force && box) return static_cast<float>(box->left + box->right) / 2.0f;
    return GetCenterCol(plane, width, height);
}

void DrawCenterLine(draw::Raster& raster, float centre, int32_t scrollX, int cellSize,
                    int32_t paintWidth, int32_t paintHeight) {
    const int s = std::max(1, cellSize);
    const int32_t first = scrollX / s;
    const int32_t beyond = (scrollX + paintWidth) / s + 1;
    // A centre column just left of the paint still reaches into it with its last line;
    // 0 is no centre.
    if (centre <= 0.0f || !(static_cast<float>(first) <= centre && centre < static_cast<float>(beyond))) return;
    // With 8-pixel cells and scrollX 20, first is 2; centre 5.5 gives (5.5 - 1 - 2) × 8 = 20, half
    // a cell right of column 5's left edge at 16.
    const int x0 =
        static_cast<int>((centre - 1.0f - static_cast<float>(first)) * static_cast<float>(s));
    const draw::Pen pen{kCentreLineColor};
    for (int i = 0; i <= s; ++i) draw::DrawLine(raster, x0 + i, 0, x0 + i, paintHeight, pen);
}

}  // namespace korvane

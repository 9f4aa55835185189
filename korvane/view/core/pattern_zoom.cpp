/*
 * Computes the next cell size and the scroll that goes with it. The functions keep no state: the
 * caller stores the new size first, then passes the old one to ZoomAtCell or ScaleScroll.
 */
#include "korvane/view/core/pattern_zoom.h"

#include <algorithm>

namespace korvane {

WheelZoom WheelZoomStep(int cellSize, int16_t delta) {
    if (delta > 0) {
        if (cellSize >= kMaxCellSize) return {kMaxCellSize, 0};
        // A size below the range, such as -5, is lifted to 1.
        return {std::max(cellSize + 1, kMinCellSize), 1};
    }
    if (cellSize <= kMinCellSize) return {kMinCellSize, 0};
    return {cellSize - 1, 1};
}

int ToggleZoomSize(int cellSize) { return cellSize < 2 ? kMaxCellSize : kMinCellSize; }

ZoomAt ZoomAtCell(const ViewMetrics& m, zt::POINT cell, int oldSize, zt::POINT pointer) {
    const int64_t s = CellSizeOf(m);
    const int64_t old = std::max(1, oldSize);
    int64_t px = pointer.x * s / old;
    int64_t py = pointer.y * s / old;
    const int64_t halfW = m.clientWidth / 2, halfH = m.clientHeight / 2;
    if (s > old) {
        px = std::min(px, halfW);
        py = std::min(py, halfH);
    } else {
        px = std::max(px, halfW);
        py = std::max(py, halfH);
    }
    const int64_t left = (cell.x - 1) * s;
    // Rows count upwards, so this is the cell's lower edge: row 1 gives height * s.
    const int64_t bottom = (static_cast<int64_t>(m.height) - cell.y + 1) * s;
    ZoomAt z;
    z.scrollX =
        ClampScroll(static_cast<int32_t>(std::clamp<int64_t>(left - px, INT32_MIN, INT32_MAX)),
                    m.width * s, m.clientWidth);
    z.scrollY =
        ClampScroll(static_cast<int32_t>(std::clamp<int64_t>(bottom - py, INT32_MIN, INT32_MAX)),
                    m.height * s, m.clientHeight);
    // Taken from the clamped scroll, so the pointer meets the corner even where the clamp moved
    // the view.
    z.pointer = {static_cast<int32_t>(left - z.scrollX), static_cast<int32_t>(bottom - z.scrollY)};
    return z;
}

int32_t ScaleScroll(int32_t scroll, int newSize, int oldSize) {
    // Going from size 10 to 3 turns 105 into 31.
    return static_cast<int32_t>(static_cast<int64_t>(scroll) * newSize / std::max(1, oldSize));
}

}  // namespace korvane

/*
 * Draws an ellipse or circle, outlined or filled, with the midpoint method. It first settles a
 * bounding box, then derives the half axes and a centre from it, and walks one quadrant from the
 * top to the side. Each step is handed to plot, which mirrors it into the other three quadrants.
 * The box and the parity corrections must be settled before the walk, as plot relies on them.
 */
#include <algorithm>
#include <cstdlib>

#include "korvane/edit/draw_tool.h"

namespace korvane {

void CDrawTool::DrawEllipse(int32_t x1, int32_t y1, int32_t x2, int32_t y2, uint8_t code,
                            int32_t width, int32_t height, uint8_t* grid, bool filled) {
    // The bounding box: from the fixed size, or by the reference point.
    int32_t left, right, bottom, top;
    if (m_settings.g_bShapeSized) {
        if (m_settings.g_nShapeWidth == 0 || m_settings.g_nShapeHeight == 0) return;
        // The fixed size grows right and up from (x2, y2), its lower left cell; the first point is
        // not used.
        left = x2;
        right = x2 + m_settings.g_nShapeWidth - 1;
        bottom = y2;
        top = y2 + m_settings.g_nShapeHeight - 1;
    } else {
        int32_t cx = 0, cy = 0;
        switch (m_settings.g_nShapeBase) {
            case 1: cx = x1; cy = y2; break;
            case 2: cx = x2; cy = y1; break;
            case 3: cx = x1; cy = y1; break;
            default: break;
        }
        if (m_settings.g_nShapeBase >= 1 && m_settings.g_nShapeBase <= 3) {
            const int32_t hx = std::abs(x1 - x2), hy = std::abs(y1 - y2);
            left = cx - hx;
            right = cx + hx;
            bottom = cy - hy;
            top = cy + hy;
        } else {
            left = std::min(x1, x2);
            right = std::max(x1, x2);
            bottom = std::min(y1, y2);
            top = std::max(y1, y2);
        }
    }

    int32_t a = (right - left) / 2;
    int32_t b = (top - bottom) / 2;
    // Both axes take the shorter one, and since the centre is counted from left and top, the
    // circle touches those two sides of the box.
    if (IsShiftDown()) a = b = std::min(a, b);
    // An even size puts the centre between two cells: the left and lower halves are
    // mirrored one cell further out.
    const int32_t wf = (right - left + 1) % 2 == 0 ? 1 : 0;
    const int32_t hf = (top - bottom + 1) % 2 == 0 ? 1 : 0;
    const int32_t cx = left + a + wf;
    const int32_t cy = top - b;

    auto plot = [&](int32_t dx, int32_t dy) {
        const int32_t east = cx + dx, west = cx - dx - wf;
        const int32_t north = cy + dy, south = cy - dy - hf;
        if (filled) {
            for (int32_t r = north; r >= south; --r) {
                PlotCell(east, r, code, width, height, grid, kSingleCell);
                PlotCell(west, r, code, width, height, grid, kSingleCell);
            }
            return;
        }
        PlotCell(east, north, code, width, height, grid, kSingleCell);
        PlotCell(west, north, code, width, height, grid, kSingleCell);
        PlotCell(west, south, code, width, height, grid, kSingleCell);
        PlotCell(east, south, code, width, height, grid, kSingleCell);
    };

    // Midpoint ellipse over the first quadrant, decision variables in single precision.
    const auto a2 = static_cast<float>(a) * static_cast<float>(a);
    const auto b2 = static_cast<float>(b) * static_cast<float>(b);
    int32_t dx = 0, dy = b;
    plot(dx, dy);
    float d1 = b2 - a2 * static_cast<float>(b) + a2 / 4.0f;
    // The flat part of the arc, one column per step. A negative d1 means the midpoint lies inside
    // the ellipse, so the row stays. For a = 4 and b = 2, d1 starts at -24 and the cells are (0,
    // 2), (1, 2), (2, 2), (3, 1).
    while (a2 * (static_cast<float>(dy) - 0.5f) > b2 * static_cast<float>(dx + 1)) {
        if (d1 < 0.0f) {
            d1 += b2 * static_cast<float>(2 * dx + 3);
        } else {
            // The increments use dx and dy as they were before the step, so both may change only
            // afterwards.
            d1 += b2 * static_cast<float>(2 * dx + 3) + a2 * static_cast<float>(2 - 2 * dy);
            --dy;
        }
        ++dx;
        plot(dx, dy);
    }
    const float hx = static_cast<float>(dx) + 0.5f;
    const auto ry = static_cast<float>(dy - 1);
    // The test value is computed afresh for the steep part, which goes down one row per step. In
    // the example d2 = 49 + 0 - 64 = -15, so the column moves out and the arc ends at (4, 0).
    float d2 = b2 * hx * hx + a2 * ry * ry - a2 * b2;
    while (dy > 0) {
        if (d2 < 0.0f) {
            d2 += b2 * static_cast<float>(2 * dx + 2) + a2 * static_cast<float>(3 - 2 * dy);
            ++dx;
        } else {
            d2 += a2 * static_cast<float>(3 - 2 * dy);
        }
        --dy;
        plot(dx, dy);
    }
    // A flat ellipse (b = 0) never enters the loops above: finish the middle row out to
    // the sides of the box.
    while (dx < a) plot(++dx, 0);
}

}  // namespace korvane

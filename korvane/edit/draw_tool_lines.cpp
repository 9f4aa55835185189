/*
 * Draws straight lines and chains of them by plotting the cells that ForEachLineStep yields.
 * DrawLine applies the dash settings and clips to the grid, DrawThinLine does neither, and
 * DrawPolyline runs DrawLine between neighbouring points.
 */
#include "korvane/edit/draw_tool.h"
#include "korvane/edit/line_steps.h"

namespace korvane {

void CDrawTool::DrawLine(int32_t x1, int32_t y1, int32_t x2, int32_t y2, uint8_t code,
                         int32_t width, int32_t height, uint8_t* grid, int plotMode) {
    const int32_t draw = m_settings.g_nLineDraw;
    const int32_t period = draw + m_settings.g_nLineGap;
    // Both lengths must be nonzero, which also keeps period from being 0 in the remainder below.
    const bool dashed = m_settings.g_nLineDraw != 0 && m_settings.g_nLineGap != 0;
    ForEachLineStep(x1, y1, x2, y2, [&](int32_t column, int32_t row, int32_t k) {
        if (row < 1 || row > height || column < 1 || column > width) return;
        // With 3 drawn and 1 gap, steps 0 to 2 are plotted and 3 is skipped. k also counts clipped
        // cells, so the pattern does not shift at the grid's edge.
        if (dashed && k % period >= draw) return;
        PlotCell(column, row, code, width, height, grid, plotMode);
    });
}

void CDrawTool::DrawThinLine(int32_t x1, int32_t y1, int32_t x2, int32_t y2, uint8_t code,
                             int32_t width, int32_t height, uint8_t* grid) {
    ForEachLineStep(x1, y1, x2, y2, [&](int32_t column, int32_t row, int32_t) {
        PlotCell(column, row, code, width, height, grid, kSingleCell);
    });
}

void CDrawTool::DrawPolyline(int32_t first, int32_t last, std::span<const zt::POINT> points,
                             uint8_t code, int32_t width, int32_t height, uint8_t* grid) {
    // A range that does not fit the points draws nothing, and first == last has no segment. The
    // dash count restarts at each point.
    if (first < 0 || last < first || static_cast<size_t>(last) >= points.size()) return;
    for (int32_t i = first; i < last; ++i) {
        const zt::POINT& a = points[static_cast<size_t>(i)];
        const zt::POINT& b = points[static_cast<size_t>(i) + 1];
        DrawLine(a.x, a.y, b.x, b.y, code, width, height, grid, kSingleCell);
    }
}

}  // namespace korvane

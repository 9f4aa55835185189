/*
 * Draws diamonds in three ways and reports their size. The plain diamond joins four corner points
 * with lines, the regular one repeats equal steps whose proportion is rounded to a whole number,
 * and the fixed one stacks blocks of a set step size. The regular form is computed as one quarter
 * and mirrored, and GetRegularDiamondSteps serves both its drawing and GetDiamondSize, so the two
 * must keep the same reading of the steps. Grid cells count from 1 and rows grow upwards, while
 * the regular and fixed forms work from 0 and add 1 when plotting.
 */
#include <algorithm>
#include <cstdlib>

#include "korvane/edit/draw_tool.h"
#include "korvane/edit/line_steps.h"

namespace korvane {

// With shape base 1, 2 or 3 one corner of the drag rectangle is the centre and the drag gives the
// half size; otherwise the half size is half the drag. From (1, 1) to (9, 5) that default gives
// centre (5, 3), columns 1 to 9 and rows 1 to 5.
void CDrawTool::DrawDiamond(int32_t x1, int32_t y1, int32_t x2, int32_t y2, uint8_t code,
                            int32_t width, int32_t height, uint8_t* grid, bool filled) {
    int32_t p = x2 - x1, q = y2 - y1;
    int32_t cx = x1, cy = y1;
    switch (m_settings.g_nShapeBase) {
        case 1: cy = y2; break;
        case 2: cx = x2; break;
        case 3: break;
        default:  // the two points span the diamond
            p /= 2;
            q /= 2;
            // The centre needs the signed halves, so this comes before the signs are dropped
            // below.
            cx = x1 + p;
            cy = y1 + q;
            break;
    }
    p = std::abs(p);
    q = std::abs(q);
    const int32_t topY = cy + q, leftX = cx - p, rightX = cx + p, bottomY = cy - q;
    if (!filled) {
        DrawLine(cx, topY, leftX, cy, code, width, height, grid, kSingleCell);
        DrawLine(cx, topY, rightX, cy, code, width, height, grid, kSingleCell);
        DrawLine(leftX, cy, cx, bottomY, code, width, height, grid, kSingleCell);
        DrawLine(rightX, cy, cx, bottomY, code, width, height, grid, kSingleCell);
        return;
    }
    // Each cell of the two upper edges fills its column down to its mirror row.
    auto fill = [&](int32_t column, int32_t row, int32_t) {
        // With cy = 3, an edge cell in row 5 fills down to row 1.
        const int32_t mirror = 2 * cy - row;
        for (int32_t r = std::max(row, mirror); r >= std::min(row, mirror); --r) {
            PlotCell(column, r, code, width, height, grid, kSingleCell);
        }
    };
    // Stepping the edges directly keeps the dash pattern of DrawLine out of the fill, where its
    // gaps could leave columns empty.
    ForEachLineStep(cx, topY, leftX, cy, fill);
    ForEachLineStep(cx, topY, rightX, cy, fill);
}

// Finds the quarter's size (rx columns, ry rows) and its step (cs columns by rs rows), one of cs
// and rs being 1. With hw = 10 and hh = 4 the ratio 2.5 rounds to o = 3, so rx = 12, ry = 4, cs =
// 3 and rs = 1: the shorter side is kept and the longer one adjusted to a multiple of it.
std::optional<RegularDiamondSteps> CDrawTool::GetRegularDiamondSteps(int32_t x1, int32_t y1,
                                                                     int32_t x2, int32_t y2,
                                                                     int base) {
    RegularDiamondSteps s;
    if (base >= 1 && base <= 3) {
        s.hw = std::abs(x1 - x2) + 1;
        s.hh = std::abs(y1 - y2) + 1;
    } else {
        s.hw = (std::abs(x1 - x2) + 1) / 2;
        s.hh = (std::abs(y1 - y2) + 1) / 2;
        // A drag with no extent in one direction halves to (0 + 1) / 2 = 0, which would divide by
        // zero below.
        if (s.hw == 0 || s.hh == 0) return std::nullopt;
    }
    const auto longer = static_cast<float>(std::max(s.hw, s.hh));
    const auto shorter = static_cast<float>(std::min(s.hw, s.hh));
    s.o = static_cast<int32_t>(longer / shorter + 0.5f);
    if (s.hw > s.hh) {
        s.rx = s.hh * s.o;
        s.ry = s.hh;
    } else {
        s.rx = s.hw;
        s.ry = s.hw * s.o;
    }
    s.cs = s.rx > s.ry ? s.rx / s.ry : 1;
    s.rs = s.rx > s.ry ? 1 : s.ry / s.rx;
    return s;
}

void CDrawTool::DrawRegularDiamond(int32_t x1, int32_t y1, int32_t x2, int32_t y2,
                                   uint8_t code, int32_t width, int32_t height, uint8_t* grid,
                                   bool filled) {
    const int base = m_settings.g_nShapeBase;
    const auto steps = GetRegularDiamondSteps(x1, y1, x2, y2, base);
    if (!steps) return;
    const RegularDiamondSteps& s = *steps;

    // Anchor of the staircase, its vertical direction, and the mirror axes (0-based).
    const int32_t sx = x2 < x1 ? -1 : 1;
    int32_t anchorX = x1, anchorY = y1, v = 1;
    switch (base) {
        case 1: v = y2 < y1 ? -1 : 1; break;
        case 2:
            anchorX = x1 + sx * (s.rx - 1);
            anchorY = y1 - s.ry + 1;
            break;
        case 3: anchorY = y1 - s.ry + 1; break;
        default:
            anchorX = x1 + sx * (s.rx - 1);
            if (y2 < y1) anchorY = y1 - (2 * s.ry - 1);
            break;
    }
    const auto axisColumn = static_cast<float>(anchorX - 1);
    // The mirror row is the middle of the last step, so that step is not doubled. For ry = 12 and
    // rs = 3 the last step covers rows 9 to 11 from the tip and the axis is 10; an even rs gives a
    // half row, which doubling makes whole again in emit.
    const float axisRow =
        static_cast<float>(anchorY - 1) +
        static_cast<float>(v) * (static_cast<float>(s.ry - 1) - static_cast<float>(s.rs) / 2.0f + 0.5f);

    auto emit = [&](int32_t column, int32_t row) {  // 0-based staircase cell
        const auto mirrorColumn = static_cast<int32_t>(2.0f * axisColumn - static_cast<float>(column));
        const auto mirrorRow = static_cast<int32_t>(2.0f * axisRow - static_cast<float>(row));
        if (!filled) {
            PlotCell(column + 1, row + 1, code, width, height, grid, kSingleCell);
            PlotCell(mirrorColumn + 1, row + 1, code, width, height, grid, kSingleCell);
            PlotCell(column + 1, mirrorRow + 1, code, width, height, grid, kSingleCell);
            PlotCell(mirrorColumn + 1, mirrorRow + 1, code, width, height, grid, kSingleCell);
            return;
        }
        for (int32_t r = std::min(row, mirrorRow); r <= std::max(row, mirrorRow); ++r) {
            PlotCell(column + 1, r + 1, code, width, height, grid, kSingleCell);
            PlotCell(mirrorColumn + 1, r + 1, code, width, height, grid, kSingleCell);
        }
    };

    const int32_t n = std::max(s.rx, s.ry) / s.o;
    int32_t u = 0, w = 0;
    // For rx = 12 and ry = 4, step 0 emits columns 0 to 2 in row 0 and step 3 columns 9 to 11 in
    // row 3, counted from the tip. A negative v also turns the columns round, which only swaps the
    // sides, as emit mirrors them.
    for (int32_t step = 0; step < n; ++step) {
        for (int32_t j = 0; j < s.cs; ++j) {
            for (int32_t k = 0; k < s.rs; ++k) {
                emit(anchorX - 1 + v * (u + j), anchorY - 1 + v * (w + k));
            }
            if (s.rx <= s.ry) w += s.rs;
        }
        u += s.cs;
        if (s.rx > s.ry) w += 1;
    }
}

// A width of 20 with a step of 3 gives 20 / 3 = 6, made odd as 5 steps and 15 columns. A delta of
// 0 counts as 1 to avoid dividing by zero, and the products are 64-bit because either count may be
// combined with the other side's delta.
FixedDiamondSize CDrawTool::GetFixedDiamondSize() const {
    const int32_t dx = m_settings.g_nShapeDeltaX ? m_settings.g_nShapeDeltaX : 1;
    const int32_t dy = m_settings.g_nShapeDeltaY ? m_settings.g_nShapeDeltaY : 1;
    const int32_t q = m_settings.g_bShapeWidthFirst ? m_settings.g_nShapeWidth / dx
                                                    : m_settings.g_nShapeHeight / dy;
    // An odd count keeps one middle step.
    const int32_t n = q % 2 == 1 ? q : std::max(q - 1, 0);
    return {n, int64_t{n} * dx, int64_t{n} * dy};
}

void CDrawTool::DrawFixedDiamond(int32_t x, int32_t y, uint8_t code, int32_t width,
                                 int32_t height, uint8_t* grid, bool filled) {
    if (m_settings.g_nShapeWidth == 0 || m_settings.g_nShapeHeight == 0) return;
    const int32_t dx = m_settings.g_nShapeDeltaX ? m_settings.g_nShapeDeltaX : 1;
    const int32_t dy = m_settings.g_nShapeDeltaY ? m_settings.g_nShapeDeltaY : 1;
    const int32_t n = GetFixedDiamondSize().steps;
    // 0-based: the left block's first column, the right block's last column.
    int32_t leftStart = x - 1 + dx * ((n - 1) / 2);
    int32_t rightEnd = leftStart + dx - 1;
    int32_t row = y - 1;
    auto inside = [&](int32_t c) { return c >= 0 && c < width; };
    for (int32_t step = 0; step < n; ++step) {
        for (int32_t r = 0; r < dy; ++r, ++row) {
            if (row >= height) return;  // rows only grow from here
            for (int32_t c = 0; c < dx; ++c) {
                const int32_t from = leftStart + c, to = rightEnd - c;
                if (!filled) {
                    PlotCell(from + 1, row + 1, code, width, height, grid, kSingleCell);
                    PlotCell(to + 1, row + 1, code, width, height, grid, kSingleCell);
                } else if (inside(from) && inside(to) && row >= 0 && row < height) {
                    for (int32_t col = from; col <= to; ++col) {
                        PlotCell(col + 1, row + 1, code, width, height, grid, kSingleCell);
                    }
                }
            }
        }
        // The first n / 2 steps widen the shape and the later ones narrow it: for n = 5, steps 0
        // and 1 move outwards.
        const int32_t move = step < n / 2 ? dx : -dx;
        leftStart -= move;
        rightEnd += move;
    }
}

zt::SIZE CDrawTool::GetDiamondSize() const {
    const int32_t dx = std::abs(m_end.x - m_start.x), dy = std::abs(m_end.y - m_start.y);
    if (IsShiftDown()) {
        const auto s = GetRegularDiamondSteps(m_start.x, m_start.y, m_end.x, m_end.y,
                                              m_settings.g_nShapeBase);
        if (!s) return {0, 0};
        // The middle step is shared by both halves, so rx = 12, ry = 4 and rs = 1 give 23 x 7
        // cells.
        return {2 * s->rx - 1, 2 * s->ry - s->rs};
    }
    if (m_settings.g_nShapeBase >= 1 && m_settings.g_nShapeBase <= 3) {
        return {2 * dx + 1, 2 * dy + 1};
    }
    return {dx + 1, dy + 1};
}

}  // namespace korvane

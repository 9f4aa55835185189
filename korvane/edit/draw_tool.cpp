/*
 * Rasterises shapes into a code grid. DrawShape picks the routine for a tool type and records the
 * start and end points that the getters return. Points and rectangles reach the grid through
 * PlotCell, which clips, applies replacement or masking, moves cells off hidden rows and then
 * mirrors. Writes made there widen one bounding rectangle, which Written reports and ForgetWritten
 * empties, so a caller wanting a single stroke's area has to forget the previous one first.
 */
#include "korvane/edit/draw_tool.h"

#include <algorithm>
#include <cstdlib>
#include <numeric>

#include "korvane/document/app_helpers.h"
#include "korvane/document/korvane_doc.h"

namespace korvane {

namespace {


// Bytes per row, rounded up to a multiple of 4: a width of 5 gives 8.
int32_t StrideOf(int32_t width) { return (width + 3) / 4 * 4; }

}  // namespace

// An entry equal to its own index means "not replaced", which PlotCell tests; a zero-filled map
// would turn the other codes into 0.
CDrawTool::CDrawTool() { std::iota(m_codeMap.begin(), m_codeMap.end(), 0); }

void CDrawTool::SetColorMap(std::span<const uint8_t> codes,
                            std::span<const uint8_t> replacements) {
    // Starting again from identity drops the pairs of an earlier call.
    std::iota(m_codeMap.begin(), m_codeMap.end(), 0);
    const size_t count = std::min(codes.size(), replacements.size());
    for (size_t i = 0; i < count; ++i) {
        // Equal pairs are skipped, so they do not undo an earlier one: 5 to 7 followed by 5 to 5
        // leaves 7. Of several differing pairs for one code, the last wins.
        if (codes[i] != replacements[i]) m_codeMap[codes[i]] = replacements[i];
    }
}

void CDrawTool::Reset() {
    m_start = {-1, -1};
    m_end = {-1, -1};
}

bool CDrawTool::IsHiddenRow(int32_t row) const {
    // Rows without strip data count as visible.
    if (!m_context.stripRows || row < 1 || row > m_context.stripRowCount) return false;
    return m_context.stripRows[static_cast<size_t>(row - 1) * kStripStride + kHiddenRowByte] ==
           1;
}

DocRect CDrawTool::Written() const {
    if (m_writtenLeft > m_writtenRight) return {};
    // From 1-based inclusive bounds to offset and size: columns 3 to 5 become offset 2, width 3.
    return {m_writtenLeft - 1, m_writtenBottom - 1, m_writtenRight - m_writtenLeft + 1, m_writtenTop - m_writtenBottom + 1};
}

void CDrawTool::ForgetWritten() {
    m_writtenLeft = m_writtenBottom = 1;
    m_writtenRight = m_writtenTop = 0;
}

void CDrawTool::MarkWritten(int32_t first, int32_t last, int32_t row, int32_t rows) {
    // The first write after a reset sets the bounds outright; taking the minimum with the empty
    // marker's 1 would stretch them to the grid's corner.
    if (m_writtenLeft > m_writtenRight) {
        m_writtenLeft = first;
        m_writtenRight = last;
        m_writtenBottom = row;
        m_writtenTop = row + rows - 1;
        return;
    }
    // The bounds form one rectangle, so they can also cover cells between two writes that were
    // left alone.
    m_writtenLeft = std::min(m_writtenLeft, first);
    m_writtenRight = std::max(m_writtenRight, last);
    m_writtenBottom = std::min(m_writtenBottom, row);
    m_writtenTop = std::max(m_writtenTop, row + rows - 1);
}

void CDrawTool::WriteMirror(int32_t x, int32_t row, uint8_t code, int32_t width, uint8_t* grid,
                            int32_t stride) {
    if (!m_context.symmetric) return;
    // About centre 10.5, column 3 mirrors to 18. About a whole centre of 10, column 10 mirrors to
    // itself, and the write below then replaces the cell just plotted.
    const auto m = static_cast<int32_t>(2.0f * m_context.centreColumn - static_cast<float>(x));
    if (m < 1 || m > width) return;
    MarkWritten(m, m, row, 1);
    grid[static_cast<size_t>(row - 1) * stride + m - 1] =
        m_context.mirrorReplace && m_context.mirrorPairs
            ? GetMirrorCode(code, m_context.mirrorPairs)
            : code;
}

void CDrawTool::PlotCell(int32_t x, int32_t y, uint8_t code, int32_t width, int32_t height,
                         uint8_t* grid, int plotMode) {
    if (!grid || y < 1 || y > height || x < 1 || x > width) return;
    const int32_t stride = StrideOf(width);
    const size_t at = static_cast<size_t>(y - 1) * stride + x - 1;
    // Masked codes are consulted only while no replacement source is set.
    if (m_replaceSource) {
        // Cells that held a replaced code before the stroke get its replacement, so a
        // stroke crossing itself still reads the layer as it was.
        const uint8_t before = m_replaceSource[at];
        if (m_codeMap[before] != before) code = m_codeMap[before];
    } else if (m_context.maskedCodes) {
        const auto& masked = *m_context.maskedCodes;
        if (std::find(masked.begin(), masked.end(), grid[at]) != masked.end()) return;
    }
    const bool skipHidden = m_context.hideEmptyRows;
    int32_t row = y;
    // With rows 4 and 5 hidden, a cell meant for row 4 lands on row 6; if no visible row is left
    // up to the height, nothing is written.
    if (plotMode == kSingleCell) {
        while (skipHidden && row <= height && IsHiddenRow(row)) ++row;
        if (row > height) return;
        grid[static_cast<size_t>(row - 1) * stride + x - 1] = code;
        MarkWritten(x, x, row, 1);
    } else {
        const int32_t brushWidth = std::max<int32_t>(m_settings.g_nPointWidth, 1);
        const int32_t brushHeight = std::max<int32_t>(m_settings.g_nPointHeight, 1);
        // The brush grows right and up from (x, y) and is cut at the grid's edge.
        const int32_t last = std::min(x + brushWidth - 1, width);
        int32_t firstRow = 0;
        // A brush 3 high at row 4 with row 5 hidden fills rows 4, 6 and 7. Since row shifts during
        // the loop, firstRow keeps the anchor for the mirror; 0 means no row was drawn.
        for (int32_t i = 0; i < brushHeight; ++i) {
            // A hidden row pushes the rest of the brush up with it.
            while (skipHidden && row + i <= height && IsHiddenRow(row + i)) ++row;
            if (row + i > height) break;
            if (i == 0) firstRow = row;
            std::fill(grid + static_cast<size_t>(row + i - 1) * stride + x - 1,
                      grid + static_cast<size_t>(row + i - 1) * stride + last, code);
            MarkWritten(x, last, row + i, 1);
        }
        if (firstRow == 0) return;
        row = firstRow;
    }
    // Only the one given cell is mirrored, also for the brush.
    WriteMirror(x, row, code, width, grid, stride);
}

void CDrawTool::DrawPoint(int32_t x, int32_t y, uint8_t code, int32_t width, int32_t height,
                          uint8_t* grid) {
    PlotCell(x, y, code, width, height, grid, kBrush);
}

void CDrawTool::DrawShape(int32_t x1, int32_t y1, int32_t x2, int32_t y2, uint8_t code,
                          int32_t width, int32_t height, uint8_t* grid, int type,
                          int plotMode) {
    if (x1 < 0 || y1 < 0 || x2 < 0 || y2 < 0) return;
    // Points return before the start and end points are stored, so those keep the values of the
    // previous shape.
    if (type == kPoint) {
        DrawPoint(x1, y1, code, width, height, grid);
        return;
    }
    const bool shift = IsShiftDown();
    switch (type) {
        case kLine:
            // From (2, 2) to (9, 4) the height 2 is less than the width 7, so the line stays on
            // row 2.
            if (shift) {
                // The nearer axis wins; a tie makes the line vertical.
                if (std::abs(y2 - y1) < std::abs(x2 - x1)) {
                    y2 = y1;
                } else {
                    x2 = x1;
                }
            }
            // Stored after the SHIFT adjustment, so GetEndPoint gives the end actually drawn.
            m_start = {x1, y1};
            m_end = {x2, y2};
            DrawLine(x1, y1, x2, y2, code, width, height, grid, plotMode);
            return;
        case kThinLine:
            m_start = {x1, y1};
            m_end = {x2, y2};
            DrawThinLine(x1, y1, x2, y2, code, width, height, grid);
            return;
        case kHollowRect:
        case kFilledRect:
            // DrawRect stores the points itself, because SHIFT can move the far corner.
            DrawRect(x1, y1, x2, y2, code, width, height, grid, type == kFilledRect);
            return;
        case kHollowEllipse:
        case kFilledEllipse:
            m_start = {x1, y1};
            m_end = {x2, y2};
            DrawEllipse(x1, y1, x2, y2, code, width, height, grid, type == kFilledEllipse);
            return;
        case kHollowDiamond:
        case kFilledDiamond:
            m_start = {x1, y1};
            m_end = {x2, y2};
            // The fixed size takes precedence over SHIFT and is placed by the end point alone.
            if (m_settings.g_bShapeSized) {
                DrawFixedDiamond(x2, y2, code, width, height, grid, type == kFilledDiamond);
            } else if (shift) {
                DrawRegularDiamond(x1, y1, x2, y2, code, width, height, grid,
                                   type == kFilledDiamond);
            } else {
                DrawDiamond(x1, y1, x2, y2, code, width, height, grid, type == kFilledDiamond);
            }
            return;
        default:
            return;
    }
}

void CDrawTool::DrawRect(int32_t x1, int32_t y1, int32_t x2, int32_t y2, uint8_t code,
                         int32_t width, int32_t height, uint8_t* grid, bool filled) {
    int32_t sx = std::abs(x1 - x2);
    int32_t sy = std::abs(y1 - y2);
    // SHIFT makes a square of the shorter side, with the start corner staying put: (10, 10) to (4,
    // 13) has sides 6 and 3, so the far corner becomes (7, 13).
    if (IsShiftDown()) sx = sy = std::min(sx, sy);
    const int32_t farX = x2 > x1 ? x1 + sx : x1 - sx;
    const int32_t farY = y2 > y1 ? y1 + sy : y1 - sy;
    m_start = {x1, y1};
    m_end = {farX, farY};
    const int32_t left = std::min(x1, farX), right = std::max(x1, farX);
    const int32_t bottom = std::min(y1, farY), top = std::max(y1, farY);
    if (filled) {
        for (int32_t r = bottom; r <= top; ++r) {
            for (int32_t c = left; c <= right; ++c) PlotCell(c, r, code, width, height, grid, kSingleCell);
        }
        return;
    }
    // The horizontal edges include the corners and the sides below leave them out; the inequality
    // tests keep a rectangle one cell high or wide from plotting its edge twice.
    for (int32_t c = left; c <= right; ++c) {
        PlotCell(c, bottom, code, width, height, grid, kSingleCell);
        if (top != bottom) PlotCell(c, top, code, width, height, grid, kSingleCell);
    }
    for (int32_t r = bottom + 1; r < top; ++r) {
        PlotCell(left, r, code, width, height, grid, kSingleCell);
        if (right != left) PlotCell(right, r, code, width, height, grid, kSingleCell);
    }
}

}  // namespace korvane

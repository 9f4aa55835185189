/*
 * Converts between strip cells, client pixels and scroll positions, working on a ViewMetrics
 * passed by value or const reference and keeping no state. Products are formed in 64 bits and
 * narrowed at the end, and zooming reuses the same clamp as scrolling.
 */
#include "korvane/view/core/strip_view_geometry.h"

#include <algorithm>

#include "korvane/document/korvane_doc.h"

namespace korvane {
namespace {

constexpr int kStripBoxTool = 2;

// Saturates instead of wrapping, so an oversized product stays at the end of the range.
int32_t ToInt32(int64_t value) { return static_cast<int32_t>(std::clamp<int64_t>(value, INT32_MIN, INT32_MAX)); }

}  // namespace

ViewMetrics StripMetrics(int32_t height, int cellSize, int32_t clientWidth, int32_t clientHeight,
                         int32_t scrollX, int32_t scrollY) {
    return ViewMetrics{kStripWidth, height, cellSize, clientWidth, clientHeight, scrollX, scrollY};
}

zt::POINT ClampStripScroll(const ViewMetrics& m) {
    const int64_t s = CellSizeOf(m);
    const int64_t stripHeight = s * m.height;
    const int32_t x = ToInt32(std::clamp<int64_t>(m.scrollX, 0, s * kStripWidth));
    // The height test must come first: a negative upper bound would break std::clamp's
    // precondition. With cells of 10, 100 rows and a client height of 300, y may reach 700.
    const int32_t y = stripHeight < m.clientHeight
                          ? 0
                          : ToInt32(std::clamp<int64_t>(m.scrollY, 0, stripHeight - m.clientHeight));
    return {x, y};
}

zt::SIZE StripScrollSizes(const ViewMetrics& m) {
    const int64_t s = CellSizeOf(m);
    const int64_t stripHeight = s * m.height;
    const int64_t high = m.clientHeight + 20;
    return {ToInt32(m.clientWidth + s * kStripWidth), ToInt32(high >= stripHeight ? high : stripHeight)};
}

zt::POINT StripPixelToCell(const ViewMetrics& m, int32_t x, int32_t y, const DisplayRows& rows, int tool) {
    // Only the box tool keeps to displayed rows here; PixelToCell's other displayed-row
    // tools are the pattern view's.
    return PixelToCell(m, x, y, rows, tool == kStripBoxTool ? kStripBoxTool : 0);
}

StripZoom StripZoomAtCell(const ViewMetrics& m, zt::POINT cell, int oldSize) {
    const int64_t o = std::max(1, oldSize);
    const int64_t n = CellSizeOf(m);
    // Columns count from 1 at the left and rows from 1 at the bottom, so these are the cells left
    // of the cell's left edge and above its bottom edge.
    const int64_t left = cell.x - 1;
    const int64_t below = static_cast<int64_t>(m.height) - cell.y + 1;
    // Client position of that corner before the zoom. For column 11, scrollX 40 and a size going
    // from 10 to 20, x is 60 and the new target 200 - 60 = 140.
    const int64_t x = left * o - m.scrollX;
    const int64_t y = below * o - m.scrollY;
    ViewMetrics zoomed = m;
    zoomed.scrollX = ToInt32(left * n - x);
    zoomed.scrollY = ToInt32(below * n - y);
    const zt::POINT clamped = ClampStripScroll(zoomed);
    // Computed from the clamped targets, so the pointer follows the cell even where clamping
    // shifted it.
    return {clamped.x, clamped.y,
            {ToInt32(left * n - clamped.x), ToInt32(below * n - clamped.y)}};
}

}  // namespace korvane

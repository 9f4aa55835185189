#pragma once

#include <cstdint>

#include "korvane/view/core/pattern_geometry.h"
#include "platform/win/types.h"

// Where the function-strip view's cells lie. The strip is kStripWidth columns of the
// document's cell size and its height rows; the metrics' width is the strip width.
// Unlike the pattern view, the strip scrolls one client width further to the right,
// so that its last column can reach the left edge.
namespace korvane {

// The view's metrics for a design of `height` rows.
ViewMetrics StripMetrics(int32_t height, int cellSize, int32_t clientWidth, int32_t clientHeight,
                         int32_t scrollX, int32_t scrollY);

// The scroll targets clamped as every paint clamps them: horizontally 0..s × 130,
// vertically 0 while the strip is lower than the client, else 0..s × h - client height.
zt::POINT ClampStripScroll(const ViewMetrics& m);

// The scroll sizes: one client width plus the strip's width, and the strip's height or
// the client height plus 20 when that is not smaller.
zt::SIZE StripScrollSizes(const ViewMetrics& m);

// The cell under client pixel (x, y), clamped to the strip. While rows are collapsed,
// every tool but 2 (the box, which works on displayed rows) gets the document row.
zt::POINT StripPixelToCell(const ViewMetrics& m, int32_t x, int32_t y, const DisplayRows& rows, int tool);

// After the cell size changed from oldSize to m.cellSize: the scroll targets that keep
// the left and bottom edges of `cell` where they were in the client area (clamped), and
// the cell's new lower-left corner, where the pointer goes. m's targets are those
// before the change.
struct StripZoom {
    int32_t scrollX = 0;
    int32_t scrollY = 0;
    zt::POINT pointer{0, 0};
};
StripZoom StripZoomAtCell(const ViewMetrics& m, zt::POINT cell, int oldSize);

}  // namespace korvane

#pragma once

#include <cstdint>

#include "korvane/view/core/pattern_geometry.h"
#include "platform/win/types.h"

// The pattern view's zoom: the wheel's one-pixel steps, the Alt+F10 toggle and the
// scroll position that keeps the zoomed cell under the pointer. The cell size belongs
// to the document, so a zoom changes every view of it.
namespace korvane {

inline constexpr int kMinCellSize = 1;
inline constexpr int kMaxCellSize = 20;

// One wheel step from cell size s: up for a positive delta (a signed 16-bit value),
// down otherwise. At the end of the range the size is held there and result is 0 (no
// zoom); else result is 1 and the caller keeps the cell under the pointer (ZoomAtCell).
struct WheelZoom {
    int cellSize = 0;
    int result = 0;
};
WheelZoom WheelZoomStep(int cellSize, int16_t delta);

// Alt+F10: 20 from a size below 2, else 1.
int ToggleZoomSize(int cellSize);

// Where the view goes after the cell size changed from oldSize to m.cellSize so that
// `cell` stays under the pointer: the pointer (client pixels) is scaled by the change,
// held on the near side of the client's middle when zooming in and the far side when
// zooming out, the scroll set from it and clamped to the design, and the pointer put on
// the cell's corner. `cell` is the displayed cell (PixelToCell with DisplayRows()):
// while hidden rows are collapsed, a document row is shown lower than its number says.
struct ZoomAt {
    int32_t scrollX = 0;
    int32_t scrollY = 0;
    zt::POINT pointer{0, 0};  // where the pointer is put, client pixels
};
ZoomAt ZoomAtCell(const ViewMetrics& m, zt::POINT cell, int oldSize, zt::POINT pointer);

// The strip view's horizontal scroll after the same change: scaled, truncated.
int32_t ScaleScroll(int32_t scroll, int newSize, int oldSize);

}  // namespace korvane

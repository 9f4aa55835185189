#include "stovik/core/view_geometry.h"

#include <algorithm>

namespace stovik {

std::string CellText(CellPos cell) {
    return "X = " + std::to_string(cell.needle) + "  Y = " + std::to_string(cell.row);
}

int ViewColumnsFor(int width) { return std::max(width, kMinViewColumns); }
int ViewRowsFor(int height) { return std::max(height, kMinViewRows); }

bool IsMarkedRow(const RowMarks& marks, int machineKind, int row) {
    // Positions (0-based) of the marks a machine kind fills.
    static constexpr bool kUsed[3][8] = {
        {true, true, false, false, true, true, false, false},  // one or two systems
        {true, true, true, false, true, true, true, false},    // kind 3
        {true, true, true, true, true, true, true, true},      // kind 4
    };
    const int set = machineKind == 3 ? 1 : machineKind == 4 ? 2 : 0;
    for (int i = 0; i < 8; ++i) {
        if (kUsed[set][i] && marks[static_cast<size_t>(i)] == row) return true;
    }
    return false;
}

void ViewGeometry::ShowBottom() {
    // Row 1 sits on the window's bottom edge. (Taking two more cells off, as the frame's
    // margin would suggest, hides rows 1 and 2 below the window.)
    scrollX = 0;
    scrollY = ImageHeight() - clientHeight;
    ClampScroll();
}

void ViewGeometry::ClampScroll() {
    const auto clamp = [](int pos, int image, int client) {
        return image < client ? 0 : std::clamp(pos, 0, image - client);
    };
    scrollX = clamp(scrollX, ImageWidth(), clientWidth);
    scrollY = clamp(scrollY, ImageHeight(), clientHeight);
}

CellPos ViewGeometry::CellFromPoint(int x, int y) const {
    return CellPos{std::clamp((x + scrollX) / cell + 1, 1, columns),
                   std::clamp((ImageHeight() - scrollY - y) / cell + 1, 1, rows)};
}

bool ViewGeometry::ZoomIn() {
    if (cell >= kMaxCellSize) return false;
    ++cell;
    return true;
}

bool ViewGeometry::ZoomOut() {
    if (cell <= kMinCellSize) return false;
    --cell;
    return true;
}

void ViewGeometry::ScrollBy(int dx, int dy) {
    if (ScrollsX()) scrollX += dx;
    if (ScrollsY()) scrollY += dy;
}

bool ViewGeometry::WheelZoom(int delta, int x, int y, int& cursorDx, int& cursorDy) {
    cursorDx = 0;
    cursorDy = 0;
    const CellPos at = CellFromPoint(x, y);
    const bool scrollsX = ScrollsX();
    const bool scrollsY = ScrollsY();
    int step = 0;
    if (delta < 0 && ZoomOut()) step = -1;
    if (delta > 0 && ZoomIn()) step = 1;
    if (step == 0) return false;
    // Each cell between the edge and the one under the mouse grew or shrank by a pixel.
    const int shiftX = step * (at.needle - 1);
    const int shiftY = step * (rows - at.row);
    (scrollsX ? scrollX : cursorDx) += shiftX;
    (scrollsY ? scrollY : cursorDy) += shiftY;
    return true;
}

void ViewGeometry::ScrollToMarks(const RowMarks& marks) {
    const int height = ImageHeight();
    if (height < clientHeight) return;
    int hi = 0;
    int lo = rows;
    for (const int i : {0, 1, 2, 4, 5, 6}) {
        const int mark = marks[static_cast<size_t>(i)];
        hi = std::max(hi, mark);
        if (mark != 0) lo = std::min(lo, mark);
    }
    if (hi == 0) return;
    // The top edge of row hi above the window: the window's bottom goes to row lo − 1.
    if (height - scrollY < hi * cell) scrollY = height - (lo - 2) * cell - clientHeight;
    // The window ending above the bottom of row lo − 1: its top goes to row hi + 2.
    if (scrollY + clientHeight < height - (lo - 2) * cell) scrollY = height - (hi + 2) * cell;
    ClampScroll();
}

}  // namespace stovik

#pragma once

#include <array>
#include <cstdint>
#include <string>

// Where the simulation view's cells lie on the screen: the size of the image in cells,
// the one cell size that the view and both rulers share, the scroll position and the
// client area. Machine row 1 is the bottom row of the image; the vertical scroll
// position counts pixels from the top of the enlarged image.
namespace stovik {

inline constexpr int kMinCellSize = 2;
inline constexpr int kMaxCellSize = 16;
// The image is never smaller than this, so that a small program still fills the view.
inline constexpr int kMinViewColumns = 100;
inline constexpr int kMinViewRows = 80;

// The eight machine rows (1-based; 0 none) of the control line the machine panel shows:
// four upper marks for columns 1 to 4, then four lower marks.
using RowMarks = std::array<uint16_t, 8>;

// A cell of the image: needle (column) and machine row, both 1-based.
struct CellPos {
    int needle = 1;
    int row = 1;
    bool operator==(const CellPos&) const = default;
};

// The cell tooltip's text: "X = needle  Y = row".
std::string CellText(CellPos cell);

// The image size in cells for a document of width × height needles.
int ViewColumnsFor(int width);
int ViewRowsFor(int height);

// True when the row equals one of the marks that machine kind uses: kind 3 marks 1, 2,
// 3, 5, 6 and 7, kind 4 all eight, every other kind marks 1, 2, 5 and 6.
bool IsMarkedRow(const RowMarks& marks, int machineKind, int row);

struct ViewGeometry {
    int columns = kMinViewColumns;
    int rows = kMinViewRows;
    int cell = kMaxCellSize;
    int scrollX = 0;
    int scrollY = 0;
    int clientWidth = 0;
    int clientHeight = 0;

    int ImageWidth() const { return columns * cell; }
    int ImageHeight() const { return rows * cell; }
    // True when the image is at least as wide (high) as the client area.
    bool ScrollsX() const { return ImageWidth() >= clientWidth; }
    bool ScrollsY() const { return ImageHeight() >= clientHeight; }

    // The start position: left edge and row 1 at the bottom of the window.
    void ShowBottom();
    // Keeps each scroll position within 0 … image − client (0 when the image is smaller).
    void ClampScroll();
    // The cell under client point (x, y), limited to the image.
    CellPos CellFromPoint(int x, int y) const;

    // One step of the zoom commands; false at the limit (nothing changes).
    bool ZoomIn();
    bool ZoomOut();
    // Scrolls by whole pixels in the directions in which the image is not smaller than
    // the client (arrow keys and scroll bars); the other direction stays.
    void ScrollBy(int dx, int dy);

    // The wheel's zoom at client point (x, y): towards the user (negative) shrinks the
    // cell, away grows it. The cell under the point stays under it: in a direction that
    // scrolls, the scroll position moves by one pixel per cell between the image's left
    // (top) edge and the cell; in the other the mouse must move by that much, returned
    // in cursorDx / cursorDy. False when the cell size is at its limit.
    bool WheelZoom(int delta, int x, int y, int& cursorDx, int& cursorDy);

    // Brings the marked rows into sight after the panel moved to a control line.
    void ScrollToMarks(const RowMarks& marks);
};

}  // namespace stovik

#pragma once

#include <cstdint>
#include <vector>

#include "korvane/document/korvane_doc.h"
#include "libs/draw/grid_drawing.h"
#include "libs/draw/raster.h"
#include "platform/win/types.h"

// Where the pattern view's cells lie: the visible block, the cell under a client
// pixel, the rows shown while hidden rows are collapsed, and the scroll arithmetic
// of the scroll bars, the edge auto-scroll and right-drag panning. Cells are 1-based,
// row 1 at the bottom of the picture; scroll positions are in pixels, 0 with the
// top-left of the design at the top-left of the client area.
namespace korvane {

// The numbers every computation of the view reads.
struct ViewMetrics {
    int32_t width = 0;   // design columns W
    int32_t height = 0;  // design rows H
    int cellSize = 1;    // s, 1-20; below 1 is read as 1
    int32_t clientWidth = 0;
    int32_t clientHeight = 0;
    int32_t scrollX = 0;  // the view's scroll targets
    int32_t scrollY = 0;

    bool operator==(const ViewMetrics&) const = default;
};

// The cell size actually used: s, or 1 for a size below 1.
int CellSizeOf(const ViewMetrics& m);

// The visible block of cells (first column and first row 0-based, the row counted
// from the bottom), shared with the function-strip view.
draw::SrcInfo CalcVisibleCells(const ViewMetrics& m);

// The rows shown while hidden rows are collapsed: the strip rows whose byte 13 is 1
// are left out and the kept rows packed from the bottom; the rows above the last kept
// row repeat it. With every row hidden the view shows empty rows. A map of row indices
// into the document's plane: nothing is copied.
class DisplayRows {
public:
    // Identity: every row shown where it is.
    DisplayRows() = default;
    // Collapsed when `collapse` is set (display bit 2 and the hide-empty-rows flag)
    // and at least one of the height strip rows (132 bytes each) is hidden.
    DisplayRows(const uint8_t* strip, int32_t height, bool collapse);
    // The document's rows as its views show them now.
    static DisplayRows Of(const CKorvaneDoc& doc);

    bool IsCollapsed() const { return m_collapsed; }
    // While collapsed: the number of rows not hidden, and the document row (1-based) of
    // the n-th of them (0 beyond them). 0 when not collapsed.
    int32_t KeptRows() const { return static_cast<int32_t>(m_kept); }
    int32_t KeptRow(int32_t n) const;
    // The plane as the view shows it: the design's rows through the map (the strip rows
    // too, as a plane of width 130). The view reads this object's map, which must
    // outlive it.
    draw::Plane8View View(const uint8_t* plane, int32_t width, int32_t height) const;

private:
    bool m_collapsed = false;
    size_t m_kept = 0;
    // 0-based plane row of each displayed row, bottom first; the design height long,
    // or empty when every row is hidden.
    std::vector<int32_t> m_rows;
};

// Tools that work on displayed rows rather than document rows: region select, the two
// repeats and row copy.
bool WorksOnDisplayedRows(int tool);

// The cell under client pixel (x, y), clamped to 1..W and 1..H. While rows are
// collapsed, tools other than 2, 12, 13 and 31 get the document row: the n-th
// displayed row is the n-th row not hidden, and a row above the kept ones is row H.
zt::POINT PixelToCell(const ViewMetrics& m, int32_t x, int32_t y, const DisplayRows& rows,
                      int tool);

// Whether client pixel (x, y) lies on the design's cells (not on the empty area right of
// or below them when the design is smaller than the client).
bool IsOverDesign(const ViewMetrics& m, int32_t x, int32_t y);

// A scroll target clamped to the picture: 0 when the client is larger than the
// picture, else within 0..total - client.
int32_t ClampScroll(int32_t target, int64_t total, int32_t client);

// What a paint sets up before it draws: the scroll targets clamped to the design and
// the scroll sizes (the design's size, or the client size plus 20 when the design is
// not larger than that).
struct PaintScroll {
    int32_t scrollX = 0;
    int32_t scrollY = 0;
    int64_t totalWidth = 0;
    int64_t totalHeight = 0;
};
PaintScroll GetPaintScroll(const ViewMetrics& m);

// The scroll-bar requests the views handle (Win32 SB_* values); others change nothing.
enum class ScrollCode : int {
    kLineUp = 0,  // also line left
    kLineDown = 1,
    kPageUp = 2,
    kPageDown = 3,
    kThumbTrack = 5,
    kEndScroll = 8,
};

// One scroll-bar step: a line is one cell, a page four cells, the thumb goes to
// trackPos. pointerShift is what a pointer must move by to stay on its cell (old
// target - new target), which the status texts follow. Nothing when the picture of
// `total` pixels is smaller than the client.
struct ScrollStep {
    int32_t target = 0;
    int32_t pointerShift = 0;
};
ScrollStep ScrollBarStep(ScrollCode code, int32_t target, int32_t trackPos, int cellSize,
                         int64_t total, int32_t client);

// The mouse move's scrolling. Edge auto-scroll: while a tool action is pending, the
// right button up and x, y >= 0, a pointer within 20 pixels of an edge moves that way by
// 20 pixels. Right-drag panning (when enabled, right button down): a pointer away from
// the press point drags the picture by its move from the pan point, which follows it.
struct MouseScrollInput {
    bool actionPending = false;  // the idle flag is 0
    bool rightButtonDown = false;
    bool panningEnabled = false;  // bit 30 of the application flags
    zt::POINT pointer{0, 0};
    zt::POINT rightPressPoint{0, 0};
    zt::POINT panPoint{0, 0};
};
struct MouseScroll {
    int32_t scrollX = 0;
    int32_t scrollY = 0;
    zt::POINT panPoint{0, 0};
    bool changed = false;  // a target moved: the strip view follows, both repaint
};
MouseScroll ScrollByMouse(const ViewMetrics& m, const MouseScrollInput& in);

}  // namespace korvane

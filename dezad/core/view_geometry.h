#pragma once

#include <cstdint>
#include <vector>

#include "dezad/core/stitch_trace.h"

// Where the build-up view's cells lie: one column of 20 pixels per needle, one row of
// 30 pixels per pass, the back bed in the upper half of a row and the front bed in the
// lower half, the first pass at the bottom. The view keeps its own scroll position in
// pixels; the picture is drawn into a cache of whole cells (the client area plus two
// columns and two rows), which the window shows from (SourceX(), SourceY()).
namespace dezad {

inline constexpr int kCellWidth = 20;
inline constexpr int kRowHeight = 30;

// The cells a refresh draws: needles from firstNeedle (0-based), and `rows` display
// rows, of which row r (0 at the top) shows pass firstPass + rows - 1 - r.
struct VisibleRange {
    int firstNeedle = 0;
    int firstPass = 0;
    int rows = 0;
};

// What lies under a client point.
struct HitResult {
    int column = 0;      // cache column, 0-based
    int row = 0;         // display row, 0 at the top
    int pass = 0;        // the pass drawn in that row; may lie outside the pass list
    int needle = 0;      // 0-based
    bool front = false;  // lower half of the pass row
};

struct BuildupGeometry {
    int clientWidth = 0;
    int clientHeight = 0;
    int width = 0;  // needles per machine row, 0 when nothing is loaded
    int passCount = 0;
    int scrollX = 0;
    int scrollY = 0;

    // The scroll sizes: never less than the client area plus 20 pixels.
    int ContentWidth() const;
    int ContentHeight() const;
    // The cache bitmap: whole cells of the client area plus two columns and two rows.
    int CacheWidth() const;
    int CacheHeight() const;
    // Scrolling is possible only where the panel is not smaller than the client area.
    bool ScrollsX() const;
    bool ScrollsY() const;
    int MaxScrollX() const;
    int MaxScrollY() const;

    // Scroll x within 0 … MaxScrollX() (0 for a narrow panel); scroll y within
    // 0 … MaxScrollY(), or 20 for a panel lower than the client area.
    void ClampScroll();
    // After a load and at the first layout: the left edge and the first pass in sight.
    void ShowBottom();

    VisibleRange Visible() const;
    // The pass that display row `row` shows, and the display row of pass `pass`.
    int PassOfRow(int row) const;
    int RowOfPass(int pass) const;
    HitResult HitTest(int x, int y) const;
    // The frame the stitch trace places its marks in.
    TraceFrame Frame() const;

    // Where the window's copy of the cache starts; also the needle ruler's and the row
    // ruler's offsets.
    int SourceX() const { return scrollX % kCellWidth; }
    int SourceY() const { return scrollY % kRowHeight; }
    // The needle ruler's first needle (1-based).
    int FirstRulerNeedle() const { return scrollX / kCellWidth + 1; }
};

// Scroll-bar codes of the view's two bars.
enum class ScrollCode {
    LineBack,
    LineForward,
    PageBack,
    PageForward,
    ThumbTrack,
    EndScroll,
    Other
};
enum class ArrowKey { Left, Right, Up, Down };

// What a change asks of the view: Refresh(ruler, header), or nothing.
struct ViewRefresh {
    bool refresh = false;
    bool ruler = false;
    bool header = false;
    bool operator==(const ViewRefresh&) const = default;
};

// The scroll operations of the view. Each moves the scroll position and moves the trace
// marks with the picture by whole cells when the new position lies within the scroll
// range; thumb tracking moves them by the cells between the old and the new position.
// The caller stops the row blink before any of them. A direction in which the panel
// cannot scroll changes nothing.
// trackPos: the thumb's position in pixels (ThumbTrack only).
ViewRefresh OnHScroll(BuildupGeometry& view, std::vector<TraceMark>& marks, ScrollCode code,
                      int trackPos = 0);
ViewRefresh OnVScroll(BuildupGeometry& view, std::vector<TraceMark>& marks, ScrollCode code,
                      int trackPos = 0);
// delta as the wheel reports it: positive away from the user (up).
ViewRefresh OnMouseWheel(BuildupGeometry& view, std::vector<TraceMark>& marks, int delta);
ViewRefresh OnArrowKey(BuildupGeometry& view, std::vector<TraceMark>& marks, ArrowKey key);

// The row blink of the view's timer 0 (period 1000 ms): ten ticks blink the selected row
// five times in blue.
class RowBlink {
public:
    // A new blink starts counting from the first tick.
    void Start() { m_nCount = 0; }
    void Stop() { m_bOn = false; }
    // One tick; true when the timer must stop. The view refreshes after every tick.
    bool Tick();

    bool On() const { return m_bOn; }
    uint32_t Colour() const { return m_crBlink; }

private:
    int m_nCount = 0;
    bool m_bOn = false;
    uint32_t m_crBlink = 0;
};

}  // namespace dezad

/*
 * Converts between scroll positions in pixels, cells of the cache and the needles and passes they
 * show, and applies scroll input. Hit tests, row lookups and trace frames all start from Visible,
 * so they agree on which pass a row shows. The scroll handlers share one path: ScrollTo sets the
 * new position, the existing trace marks are shifted, then ClampScroll brings the position into
 * range. RowBlink stands apart and only counts timer ticks.
 */
#include "dezad/core/view_geometry.h"

#include <algorithm>

#include "libs/draw/grid_drawing.h"
#include "libs/draw/raster.h"

namespace dezad {
namespace {

// The scroll sizes exceed the client area by this much; a low panel is shown from this
// far into the cache.
constexpr int kScrollSlack = 20;

}  // namespace

int BuildupGeometry::ContentWidth() const {
    return std::max(clientWidth + kScrollSlack, kCellWidth * width);
}

int BuildupGeometry::ContentHeight() const {
    return std::max(clientHeight + kScrollSlack, kRowHeight * passCount);
}

int BuildupGeometry::CacheWidth() const {
    // The two extra cells cover a cut last cell plus the scroll remainder: client width 410 gives
    // 440, while at most 410 + 19 pixels are needed.
    return std::max(clientWidth, 0) / kCellWidth * kCellWidth + 2 * kCellWidth;
}

int BuildupGeometry::CacheHeight() const {
    return std::max(clientHeight, 0) / kRowHeight * kRowHeight + 2 * kRowHeight;
}

// An exact fit counts as scrollable with a range of 0; on the vertical axis it therefore rests at
// 0 and not at the slack of 20.
bool BuildupGeometry::ScrollsX() const { return kCellWidth * width >= clientWidth; }
bool BuildupGeometry::ScrollsY() const { return kRowHeight * passCount >= clientHeight; }
int BuildupGeometry::MaxScrollX() const { return std::max(kCellWidth * width - clientWidth, 0); }
int BuildupGeometry::MaxScrollY() const {
    return std::max(kRowHeight * passCount - clientHeight, 0);
}

void BuildupGeometry::ClampScroll() {
    scrollX = ScrollsX() ? std::clamp(scrollX, 0, MaxScrollX()) : 0;
    scrollY = ScrollsY() ? std::clamp(scrollY, 0, MaxScrollY()) : kScrollSlack;
}

void BuildupGeometry::ShowBottom() {
    scrollX = 0;
    // ContentHeight may include the slack, so the clamp matters: 10 passes in 290 pixels give 310
    // - 290 = 20, cut to 10.
    scrollY = ContentHeight() - clientHeight;
    ClampScroll();
}

VisibleRange BuildupGeometry::Visible() const {
    const draw::SrcInfo info = draw::GetSrcInfo(clientWidth, clientHeight, scrollX, scrollY, width,
                                                passCount, kCellWidth, kRowHeight);
    // Rounded up so the rows fill the client height even with few passes: 100 pixels need 4 rows.
    const int fill = (std::max(clientHeight, 0) + kRowHeight - 1) / kRowHeight;
    return {info.firstColumn, info.firstRow, std::max(info.rows, fill)};
}

int BuildupGeometry::PassOfRow(int row) const {
    const VisibleRange v = Visible();
    // Rows count down through the passes: firstPass 10 and 4 rows put pass 13 in row 0 and pass 10
    // in row 3. The result is not limited to the pass list.
    return v.firstPass + v.rows - 1 - row;
}

int BuildupGeometry::RowOfPass(int pass) const {
    const VisibleRange v = Visible();
    return v.firstPass + v.rows - 1 - pass;
}

HitResult BuildupGeometry::HitTest(int x, int y) const {
    const int cx = x + SourceX();
    const int cy = y + SourceY();
    HitResult hit;
    hit.column = cx / kCellWidth;
    hit.row = cy / kRowHeight;
    hit.pass = PassOfRow(hit.row);
    hit.needle = Visible().firstNeedle + hit.column;
    // The middle line itself belongs to the back bed: remainder 15 is back, 16 is front.
    hit.front = cy % kRowHeight > kRowHeight / 2;
    return hit;
}

TraceFrame BuildupGeometry::Frame() const {
    const VisibleRange v = Visible();
    return {v.firstNeedle, v.firstPass, v.rows};
}

namespace {

// The marks move with the picture, against the scroll position.
void MoveMarks(std::vector<TraceMark>& marks, int columns, int rows) {
    for (TraceMark& mark : marks) {
        mark.nColumn += columns;
        mark.nRow += rows;
    }
}

// One axis: scroll to `target`; the marks move by the whole cells passed when the new
// position lies within 0 … max.
struct Axis {
    // A reference, so that ScrollTo writes the view's own scrollX or scrollY.
    int& scroll;
    int max;
    int cell;
};

int ScrollTo(Axis axis, int target, bool byCells) {
    const int old = axis.scroll;
    // The target is stored unchecked, so the caller must run ClampScroll afterwards.
    axis.scroll = target;
    if (target < 0 || target > axis.max) return 0;
    // Counting by cells compares cell numbers, which suits a thumb that stops anywhere: 55 to 65
    // with cell 20 gives -1, where the plain distance would give 0.
    return byCells ? old / axis.cell - target / axis.cell : (old - target) / axis.cell;
}

// The change of a scroll-bar code; 0 for the codes that move nothing.
int Step(ScrollCode code, int cell) {
    switch (code) {
        case ScrollCode::LineBack: return -cell;
        case ScrollCode::LineForward: return cell;
        case ScrollCode::PageBack: return -4 * cell;
        case ScrollCode::PageForward: return 4 * cell;
        default: return 0;
    }
}

// Applies a scroll-bar code on one axis; returns the cells the marks move, and whether
// anything is to be refreshed.
bool ApplyCode(Axis axis, ScrollCode code, int trackPos, int& moved) {
    moved = 0;
    switch (code) {
        case ScrollCode::EndScroll: return false;
        case ScrollCode::ThumbTrack: moved = ScrollTo(axis, trackPos, true); return true;
        case ScrollCode::Other: return true;
        default: moved = ScrollTo(axis, axis.scroll + Step(code, axis.cell), false); return true;
    }
}

}  // namespace

ViewRefresh OnHScroll(BuildupGeometry& view, std::vector<TraceMark>& marks, ScrollCode code,
                      int trackPos) {
    if (!view.ScrollsX()) return {};
    int moved = 0;
    if (!ApplyCode({view.scrollX, view.MaxScrollX(), kCellWidth}, code, trackPos, moved)) return {};
    MoveMarks(marks, moved, 0);
    view.ClampScroll();
    return {true, false, true};
}

ViewRefresh OnVScroll(BuildupGeometry& view, std::vector<TraceMark>& marks, ScrollCode code,
                      int trackPos) {
    if (!view.ScrollsY()) return {};
    int moved = 0;
    if (!ApplyCode({view.scrollY, view.MaxScrollY(), kRowHeight}, code, trackPos, moved)) return {};
    MoveMarks(marks, 0, moved);
    view.ClampScroll();
    return {true, true, false};
}

ViewRefresh OnMouseWheel(BuildupGeometry& view, std::vector<TraceMark>& marks, int delta) {
    if (!view.ScrollsY()) return {};
    // Turning the wheel up lowers the scroll position, so the marks move down: delta 120 shifts
    // them by 4 rows.
    MoveMarks(marks, 0,
              ScrollTo({view.scrollY, view.MaxScrollY(), kRowHeight}, view.scrollY - delta, false));
    view.ClampScroll();
    return {true, true, false};
}

ViewRefresh OnArrowKey(BuildupGeometry& view, std::vector<TraceMark>& marks, ArrowKey key) {
    switch (key) {
        case ArrowKey::Left: return OnHScroll(view, marks, ScrollCode::LineBack);
        case ArrowKey::Right: return OnHScroll(view, marks, ScrollCode::LineForward);
        case ArrowKey::Up: return OnVScroll(view, marks, ScrollCode::LineBack);
        case ArrowKey::Down: return OnVScroll(view, marks, ScrollCode::LineForward);
    }
    return {};
}

bool RowBlink::Tick() {
    ++m_nCount;
    m_bOn = true;
    bool stop = false;
    // The tenth tick resets the count to 0, which is even, so the blink ends unlit after being lit
    // on ticks 1, 3, 5, 7 and 9.
    if (m_nCount > 9) {
        stop = true;
        m_nCount = 0;
    }
    if (m_nCount % 2 == 1)
        m_crBlink = draw::Xrgb(0, 0, 255);
    else
        m_bOn = false;
    return stop;
}

}  // namespace dezad

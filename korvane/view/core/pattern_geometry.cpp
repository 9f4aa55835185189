/*
 * Computes which cells are visible, which cell a pixel hits and where a scroll request leads. The
 * free functions read a ViewMetrics and return new values, so storing a new scroll target is left
 * to the caller. DisplayRows holds the only state, a row map built once from the strip and then
 * read by PixelToCell and by drawing through View; it has to be rebuilt when the hidden rows
 * change. ScrollBarStep and ScrollByMouse return unclamped targets, which GetPaintScroll brings
 * back into range.
 */
#include "korvane/view/core/pattern_geometry.h"

#include <algorithm>

namespace korvane {
namespace {

constexpr int kEdge = 20;           // auto-scroll band and step, pixels

// Takes a 0-based row; only the value 1 hides it, other non-zero values do not.
bool IsHidden(const uint8_t* strip, int32_t row0) {
    return strip[static_cast<size_t>(row0) * kStripStride + kHiddenRowByte] == 1;
}

}  // namespace

int CellSizeOf(const ViewMetrics& m) { return std::max(1, m.cellSize); }

draw::SrcInfo CalcVisibleCells(const ViewMetrics& m) {
    const int s = CellSizeOf(m);
    return draw::GetSrcInfo(m.clientWidth, m.clientHeight, m.scrollX, m.scrollY, m.width, m.height,
                            s, s);
}

DisplayRows::DisplayRows(const uint8_t* strip, int32_t height, bool collapse) {
    if (!collapse || strip == nullptr || height <= 0) return;
    std::vector<int32_t> kept;
    for (int32_t r = 0; r < height; ++r) {
        if (!IsHidden(strip, r)) kept.push_back(r);
    }
    // With nothing hidden the object stays the identity, so IsCollapsed is false even though
    // collapsing was asked for.
    if (kept.size() == static_cast<size_t>(height)) return;
    m_collapsed = true;
    // The count is taken before the padding below, because afterwards the map's length no longer
    // tells how many rows are real. Of five rows with indices 1 and 3 hidden, the map becomes 0,
    // 2, 4, 4, 4 with a count of 3.
    m_kept = kept.size();
    m_rows = std::move(kept);
    if (!m_rows.empty()) m_rows.resize(static_cast<size_t>(height), m_rows.back());
}

DisplayRows DisplayRows::Of(const CKorvaneDoc& doc) {
    const bool collapse = (doc.GetModeBits() & kModeSkipHidden) != 0 && doc.GetHideFlag() != 0;
    return DisplayRows(doc.GetOptData(), doc.GetHeight(), collapse);
}

int32_t DisplayRows::KeptRow(int32_t n) const {
    // Checks against the kept count, not the map's length, so the repeated rows at the top give 0.
    // In a map 0, 2, 4, 4, 4 with 3 kept, n = 2 gives row 3 and n = 4 gives 0.
    if (n < 1 || static_cast<size_t>(n) > m_kept) return 0;
    return m_rows[static_cast<size_t>(n - 1)] + 1;
}

draw::Plane8View DisplayRows::View(const uint8_t* plane, int32_t width, int32_t height) const {
    draw::Plane8View view = draw::Plane8View::Padded(plane, width, height);
    if (m_collapsed) {
        view.rowMap = m_rows.data();
        // The height follows the map, so with every row hidden it is 0 and the empty map has no
        // entry to be read.
        view.height = static_cast<int>(m_rows.size());
    }
    return view;
}

bool WorksOnDisplayedRows(int tool) { return tool == 2 || tool == 12 || tool == 13 || tool == 31; }

zt::POINT PixelToCell(const ViewMetrics& m, int32_t x, int32_t y, const DisplayRows& rows,
                      int tool) {
    const int64_t s = CellSizeOf(m);
    const int32_t w = std::max(m.width, 1), h = std::max(m.height, 1);
    const int64_t column = (static_cast<int64_t>(x) + m.scrollX) / s + 1;
    // Measures from the bottom of the design, as row 1 lies there. With 10 rows of 20 pixels and
    // no scroll, y = 25 gives 175 / 20 + 1 = 9; y = 0 gives 11, which the clamp below turns into
    // 10.
    int64_t row = (static_cast<int64_t>(m.height) * s - y - m.scrollY) / s + 1;
    zt::POINT cell{static_cast<int32_t>(std::clamp<int64_t>(column, 1, w)),
                   static_cast<int32_t>(std::clamp<int64_t>(row, 1, h))};
    if (rows.IsCollapsed() && !WorksOnDisplayedRows(tool)) {
        // The rows above the kept ones show the last kept row again; they map to the top.
        const int32_t kept = rows.KeptRow(cell.y);
        cell.y = kept > 0 ? kept : h;
    }
    return cell;
}

bool IsOverDesign(const ViewMetrics& m, int32_t x, int32_t y) {
    const int64_t s = CellSizeOf(m);
    const int64_t px = static_cast<int64_t>(x) + m.scrollX,
                  py = static_cast<int64_t>(y) + m.scrollY;
    // Unlike PixelToCell this does not clamp, so it can tell a point beside the design from one on
    // its border cells.
    return px >= 0 && py >= 0 && px < m.width * s && py < m.height * s;
}

int32_t ClampScroll(int32_t target, int64_t total, int32_t client) {
    // Has to come before the clamp, whose upper bound would otherwise be negative and below its
    // lower one, which std::clamp does not allow.
    if (client > total) return 0;
    return static_cast<int32_t>(std::clamp<int64_t>(target, 0, total - client));
}

PaintScroll GetPaintScroll(const ViewMetrics& m) {
    const int64_t s = CellSizeOf(m);
    const int64_t tw = m.width * s, th = m.height * s;
    PaintScroll p;
    // The 20 extra pixels affect only the reported size, not the scroll range: a 510 pixel design
    // in a 500 pixel client reports 520, but scrollX stays within 0 to 10.
    p.totalWidth = tw > m.clientWidth + 20 ? tw : m.clientWidth + 20;
    p.totalHeight = th > m.clientHeight + 20 ? th : m.clientHeight + 20;
    p.scrollX = ClampScroll(m.scrollX, tw, m.clientWidth);
    p.scrollY = ClampScroll(m.scrollY, th, m.clientHeight);
    return p;
}

ScrollStep ScrollBarStep(ScrollCode code, int32_t target, int32_t trackPos, int cellSize,
                         int64_t total, int32_t client) {
    ScrollStep step{target, 0};
    if (total < client) return step;
    const int32_t s = std::max(1, cellSize);
    switch (code) {
        case ScrollCode::kLineUp: step.target = target - s; break;
        case ScrollCode::kLineDown: step.target = target + s; break;
        case ScrollCode::kPageUp: step.target = target - 4 * s; break;
        case ScrollCode::kPageDown: step.target = target + 4 * s; break;
        case ScrollCode::kThumbTrack: step.target = trackPos; break;
        default: break;
    }
    // Taken from the unclamped target, and 0 for codes that change nothing. A page down from 100
    // with 10 pixel cells goes to 140 and gives -40.
    step.pointerShift = target - step.target;
    return step;
}

MouseScroll ScrollByMouse(const ViewMetrics& m, const MouseScrollInput& in) {
    MouseScroll out{m.scrollX, m.scrollY, in.panPoint, false};
    const zt::POINT p = in.pointer;
    // This needs the right button up and panning needs it down, so one call never does both. The
    // two axes are tested separately, so a pointer in a corner scrolls diagonally.
    if (in.actionPending && !in.rightButtonDown && p.x >= 0 && p.y >= 0) {
        if (p.y < kEdge) {
            out.scrollY -= kEdge;
        } else if (p.y > m.clientHeight - kEdge) {
            out.scrollY += kEdge;
        }
        if (p.x < kEdge) {
            out.scrollX -= kEdge;
        } else if (p.x > m.clientWidth - kEdge) {
            out.scrollX += kEdge;
        }
    }
    if (in.panningEnabled && in.rightButtonDown &&
        (p.x != in.rightPressPoint.x || p.y != in.rightPressPoint.y)) {
        // Subtracting makes the picture follow the pointer: a move 5 pixels to the right lowers
        // scrollX by 5.
        out.scrollX -= p.x - in.panPoint.x;
        out.scrollY -= p.y - in.panPoint.y;
        // Moving the pan point along makes the next call add only the new movement; the caller has
        // to pass it back in, or the same distance would be applied again.
        out.panPoint = p;
    }
    out.changed = out.scrollX != m.scrollX || out.scrollY != m.scrollY;
    return out;
}

}  // namespace korvane

/*
 * Holds the selection as two corners in the order they were dragged and sorts them on demand
 * through GetEdges, so no derived value has to be kept in step. Sizes, corners and cells check
 * IsValid first, which lets callers ask an empty box without testing it.
 */
#include "korvane/view/core/select_box.h"

#include <algorithm>

namespace korvane {

void CSelectBox::Reset() {
    m_start = {-1, -1};
    m_end = {-1, -1};
}

CSelectBox::Edges CSelectBox::GetEdges() const {
    return {std::min(m_start.x, m_end.x), std::max(m_start.x, m_end.x),
            std::min(m_start.y, m_end.y), std::max(m_start.y, m_end.y)};
}

bool CSelectBox::IsValid() const {
    return m_start.x > 0 && m_start.y > 0 && m_end.x > 0 && m_end.y > 0;
}

int32_t CSelectBox::GetWidth() const {
    if (!IsValid()) return -1;
    const Edges e = GetEdges();
    return e.right - e.left + 1;
}

int32_t CSelectBox::GetHeight() const {
    if (!IsValid()) return -1;
    const Edges e = GetEdges();
    return e.top - e.bottom + 1;
}

zt::POINT CSelectBox::GetOrigin() const {
    if (!IsValid()) return {0, 0};
    const Edges e = GetEdges();
    return {e.left, e.bottom};
}

zt::POINT CSelectBox::GetFarCorner() const {
    if (!IsValid()) return {0, 0};
    const Edges e = GetEdges();
    return {e.right, e.top};
}

zt::RECT CSelectBox::GetRect() const {
    const Edges e = GetEdges();
    return {e.left, e.top, e.right, e.bottom};
}

DocRect CSelectBox::GetCells() const {
    if (!IsValid()) return {};
    const Edges e = GetEdges();
    // Turns 1-based corners into a 0-based start and a size: corners (3, 2) and (5, 4) give column
    // 2, row 1, 3 columns and 3 rows.
    return {e.left - 1, e.bottom - 1, e.right - e.left + 1, e.top - e.bottom + 1};
}

void CSelectBox::SetCells(const DocRect& cells) {
    if (cells.cols < 1 || cells.rows < 1) {
        Reset();
        return;
    }
    // Column 2, row 1 with 3 by 3 cells gives the start (3, 4) and the end (5, 2), so GetCells
    // returns the same cells again.
    m_start = {cells.col + 1, cells.row + cells.rows};
    m_end = {cells.col + cells.cols, cells.row + 1};
}

zt::POINT CSelectBox::GetOffset(int32_t x, int32_t y) const {
    const Edges e = GetEdges();
    return {e.left - x, e.bottom - y};
}

bool CSelectBox::Contains(int32_t x, int32_t y) const {
    return cell_blocks::Contains(GetCells(), x, y);
}

int CSelectBox::HitTestEdge(int32_t x, int32_t y) const {
    if (!IsValid()) return kHitNone;
    const auto [l, r, b, t] = GetEdges();
    // The left column is tested first and the top row before the bottom one, so a thin
    // box reports the left and top codes.
    if (x == l) {
        if (y == t) return kHitTopLeft;
        if (y == b) return kHitBottomLeft;
        // A cell in the left column but above or below the box is no hit. A one-cell box has
        // already answered top left.
        return b < y && y < t ? kHitLeft : kHitNone;
    }
    if (x == r) {
        if (y == t) return kHitTopRight;
        if (y == b) return kHitBottomRight;
        return b < y && y < t ? kHitRight : kHitNone;
    }
    if (l < x && x < r) {
        if (y == t) return kHitTop;
        if (y == b) return kHitBottom;
    }
    return kHitNone;
}

void CSelectBox::MoveTo(int32_t x, int32_t y, int32_t width, int32_t height) {
    // An empty box stays empty: shifting its (-1, -1) corners would clamp them into a box.
    if (!IsValid() || m_anchor.x < 0 || m_anchor.y < 0) return;
    const int32_t dx = x - m_anchor.x;
    const int32_t dy = y - m_anchor.y;
    for (zt::POINT* p : {&m_start, &m_end}) {
        // On a grid 10 wide, columns 7 to 9 shifted by 2 become 9 and 11, and the clamp leaves 9
        // to 10. The inner max keeps the upper limit from falling below 1, which std::clamp does
        // not allow.
        p->x = std::clamp(p->x + dx, 1, std::max(width, 1));
        p->y = std::clamp(p->y + dy, 1, std::max(height, 1));
    }
}

}  // namespace korvane

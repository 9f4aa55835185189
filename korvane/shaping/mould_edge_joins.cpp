#include <cstdlib>

#include "korvane/shaping/edge_walk.h"
#include "korvane/shaping/piece_builder.h"
#include "korvane/shaping/shape_tables.h"

namespace korvane {

namespace {

int EdgeListRows(const ShapeRowList& list) { return GetTableRows(list, static_cast<int>(list.size()) - 1); }

// Cells from x to x2 (either way round) on one row.
void PushCellsTowards(PieceBuilder::PointList& list, int x, int x2, int y) {
    PushCellRun(list, x, y, x < x2 ? 1 : -1, 0, std::abs(x2 - x));
}

// Points (x, y + i) for i = 0 .. count − 1.
void PushColumnDown(PieceBuilder::PointList& list, int x, int y, int count) {
    for (int i = 0; i < count; ++i) list.push_back({x, y + i});
}

}  // namespace

void PieceBuilder::BuildEdges(const ShapeRowPair& outline, const ShapeRowPair& vneck) {
    for (PointList* list : {&m_vLeftEdge, &m_vRightEdge, &m_vLeftSteps, &m_vRightSteps, &m_vEdgeSteps,
                            &m_vNeckLeftEdge, &m_vNeckRightEdge, &m_vNeckLeftSteps, &m_vNeckRightSteps,
                            &m_vNeckSteps, &m_vInnerLeft, &m_vInnerRight, &m_vInnerJoin}) {
        list->clear();
    }
    BuildNeckLeftEdge(m_vNeckLeftEdge, m_vNeckLeftSteps, outline, vneck);
    BuildNeckRightEdge(m_vNeckRightEdge, m_vNeckRightSteps, outline, vneck);
    m_vNeckSteps = m_vNeckLeftSteps;
    m_vNeckSteps.insert(m_vNeckSteps.end(), m_vNeckRightSteps.begin(), m_vNeckRightSteps.end());
    JoinNeckTops(m_vNeckLeftEdge, m_vNeckRightEdge);
    BuildLeftEdge(m_vLeftEdge, m_vLeftSteps, outline, vneck);
    BuildRightEdge(m_vRightEdge, m_vRightSteps, outline, vneck);
    m_vEdgeSteps = m_vLeftSteps;
    m_vEdgeSteps.insert(m_vEdgeSteps.end(), m_vRightSteps.begin(), m_vRightSteps.end());
    JoinEdgeTops(m_vLeftEdge, m_vRightEdge, m_vEdgeSteps, m_vNeckLeftEdge, m_vNeckRightEdge, outline, vneck);
    CloseEdgeBottom(m_vLeftEdge, m_vRightEdge, m_vEdgeSteps);
}

void PieceBuilder::JoinNeckTops(PointList& neckLeft, PointList& neckRight) {
    if (GetNeckRow() < 1) return;
    zt::POINT& left = m_ptNeckLeftEnd;
    zt::POINT& right = m_ptNeckRightEnd;
    // The edge that ends lower rises straight up in its last column to the other's row.
    for (int y = left.y - 1; y >= right.y; --y) neckLeft.push_back({left.x, y});
    for (int y = right.y - 1; y >= left.y; --y) neckRight.push_back({right.x, y});
    if (left.y > right.y) left.y = right.y;
    if (right.y > left.y) right.y = left.y;
}

void PieceBuilder::JoinEdgeTops(PointList& left, PointList& right, PointList& edgeSteps, PointList& neckLeft,
                          PointList& neckRight, const ShapeRowPair& outline, const ShapeRowPair& vneck) {
    if (!HasEdgeRows(outline, vneck)) return;
    zt::POINT& leftEnd = m_ptLeftEnd;
    zt::POINT& rightEnd = m_ptRightEnd;

    // The edge that ends lower rises to the other's row; an edge of an empty table is
    // drawn from its start.
    const int rise = std::abs(leftEnd.y - rightEnd.y);
    if (leftEnd.y > rightEnd.y) {
        const int from = EdgeListRows(outline[0]) == 0 ? 0 : 1;
        for (int i = from; i <= rise; ++i) left.push_back({leftEnd.x, leftEnd.y - i});
        leftEnd.y -= rise;
    } else {
        const int from = EdgeListRows(outline[1]) == 0 ? 0 : 1;
        const int x = rightEnd.y > leftEnd.y ? rightEnd.x : leftEnd.x;
        for (int i = from; i <= rise; ++i) right.push_back({x, rightEnd.y - i});
        rightEnd.y -= rise;
    }

    const int neckRow = GetNeckRow();
    const zt::POINT neckLeftEnd = m_ptNeckLeftEnd;
    const zt::POINT neckRightEnd = m_ptNeckRightEnd;
    if (neckRow < 1) {
        PushCellsTowards(edgeSteps, leftEnd.x, rightEnd.x, leftEnd.y);
    } else if (GetEdgePairRows(outline) < neckRow + GetEdgePairRows(vneck)) {
        // The neck reaches above the outline: the outline's edges rise to the neck's ends
        // and the shoulder tops run along the neck's top rows.
        PushColumnDown(left, leftEnd.x, neckLeftEnd.y, std::abs(leftEnd.y - neckLeftEnd.y));
        PushCellsTowards(edgeSteps, leftEnd.x, neckLeftEnd.x, neckLeftEnd.y);
        PushColumnDown(right, rightEnd.x, neckRightEnd.y, std::abs(neckRightEnd.y - rightEnd.y));
        PushCellsTowards(edgeSteps, rightEnd.x, neckRightEnd.x, neckRightEnd.y);
    } else {
        // The neck ends at or below the outline's top: its edges rise to the outline's.
        PushColumnDown(neckLeft, neckLeftEnd.x, leftEnd.y, std::abs(neckLeftEnd.y - leftEnd.y));
        PushCellsTowards(edgeSteps, leftEnd.x, neckLeftEnd.x, leftEnd.y);
        PushColumnDown(neckRight, neckRightEnd.x, rightEnd.y, std::abs(rightEnd.y - neckRightEnd.y));
        PushCellsTowards(edgeSteps, neckRightEnd.x, rightEnd.x, rightEnd.y);
    }

    // The inner-add opening closes at the top of its columns; a column without a partner
    // closes against the outline's other edge, when that edge has the point.
    int from = 0;
    int to = -1;
    int row = 0;
    if (!m_vInnerLeft.empty()) {
        from = m_vInnerLeft.back().x;
        row = m_vInnerLeft.back().y;
        if (!m_vInnerRight.empty()) {
            to = m_vInnerRight.back().x;
        } else if (m_vInnerLeft.size() <= right.size()) {
            to = right[m_vInnerLeft.size() - 1].x;
        } else {
            return;
        }
    } else if (m_vInnerRight.size() >= 2 && m_vInnerRight.size() - 2 < left.size()) {
        from = left[m_vInnerRight.size() - 2].x;
        to = m_vInnerRight.back().x;
        row = m_vInnerRight.back().y;
    }
    for (int x = from; x <= to; ++x) m_vInnerJoin.push_back({x, row});
}

void PieceBuilder::CloseEdgeBottom(PointList& left, PointList& right, PointList& edgeSteps) {
    if (left.empty() || left.front().y < 0) return;
    const int last = right.empty() ? 0 : right.front().x;
    for (int x = left.front().x + 1; x < last; ++x) edgeSteps.push_back({x, left.front().y});
}

}  // namespace korvane

// The rib's outline and the outline object of a piece, from the form's point lists.
#include <algorithm>

#include "korvane/shaping/form_text.h"
#include "korvane/shaping/mould.h"
#include "korvane/shaping/shape_outline.h"

namespace korvane {

void CMould::BuildRibOutline(const ShapeRowPair& outline, const ShapeRowPair& vneck) {
    const int h = GetRibHeight();
    if (h <= 0) return;
    const int x0 = GetLeftExtension(outline, vneck);
    const int w = GetStartWidth();
    const int d = GetBodyRows(outline, vneck) + GetTailRows();
    for (int i = 0; i < w; ++i) m_vRibLines.push_back({x0 + i, d});
    for (int i = 0; i < h; ++i) {
        m_vRibLeft.push_back({x0, d + i});
        m_vRibRight.push_back({x0 + w - 1, d + i});
    }
    for (int i = 0; i < w; ++i) m_vRibLines.push_back({x0 + i, d + h - 1});
}

void CMould::FillOutline(CShapeOutline& outline, const ShapeRowPair& outlinePair,
                         const ShapeRowPair& vneck) const {
    const auto append = [](CShapeOutline::PointList& to, const PointList& from) {
        to.insert(to.end(), from.begin(), from.end());
    };
    for (PointList* list : {&outline.m_vBody, &outline.m_vRib, &outline.m_vTail}) list->clear();
    outline.m_vLeftEdge = m_vLeftEdge;
    outline.m_vRightEdge = m_vRightEdge;
    for (const PointList* list : {&m_vLeftEdge, &m_vRightEdge, &m_vEdgeSteps, &m_vNeckLeftEdge,
                                  &m_vNeckRightEdge, &m_vNeckSteps})
        append(outline.m_vBody, *list);
    const int pieceWidth = GetStartWidth() + GetLeftExtension(outlinePair, vneck) +
                           GetRightExtension(outlinePair, vneck);
    const int neckWidth = GetBaseWidth() + GetMaxNarrowing(vneck[0]) + GetMaxNarrowing(vneck[1]);
    const int rows =
        std::max<int>(GetEdgePairRows(outlinePair), GetNeckRow() + GetEdgePairRows(vneck));
    outline.m_vBody.push_back({std::max(pieceWidth, neckWidth), rows});

    for (const PointList* list : {&m_vRibLeft, &m_vRibRight, &m_vRibLines})
        append(outline.m_vRib, *list);
    // Rib type "空" has no rib.
    outline.m_vRib.push_back(GetRibKind() == 0x40 ? zt::POINT{0, 0}
                                                  : zt::POINT{GetStartWidth(), GetRibHeight()});

    for (const PointList* list : {&m_vTailLeft, &m_vTailRight, &m_vTailLines})
        append(outline.m_vTail, *list);
    const int tailRows = GetTailRows();
    const int tailWidth =
        FormLeadingInt(Text(mould_id::kTopWidth)) + GetOverhang(0) + GetOverhang(1);
    outline.m_vTail.push_back({tailRows > 0 ? tailWidth : 0, tailRows});
}

}  // namespace korvane

// A made piece's outline, from its geometry and records alone.
#include <algorithm>

#include "korvane/shaping/piece_result.h"
#include "korvane/shaping/shape_outline.h"
#include "korvane/shaping/shape_tables.h"

namespace korvane {
namespace {

void Append(CShapeOutline::PointList& to, const CShapeOutline::PointList& from) {
    to.insert(to.end(), from.begin(), from.end());
}

}  // namespace

CShapeOutline PieceOutline(const PieceResult& made) {
    const PieceGeometry& g = made.geometry;
    const tagSHAPEINFO& info = made.records.info;
    CShapeOutline outline;
    outline.m_vLeftEdge = g.leftEdge;
    outline.m_vRightEdge = g.rightEdge;
    for (const auto* list : {&g.leftEdge, &g.rightEdge, &g.edgeSteps, &g.neckLeftEdge, &g.neckRightEdge, &g.neckSteps})
        Append(outline.m_vBody, *list);
    // The body's extent: the wider of the piece and its neck, the taller of its edges and
    // the neck's top.
    const ShapeRowPair& vneck = made.records.vneck;
    const int neckWidth = info.baseWidth + GetMaxNarrowing(vneck[0]) + GetMaxNarrowing(vneck[1]);
    const int rows = std::max<int>(GetEdgePairRows(made.records.outline), made.figures.neckRow + GetEdgePairRows(vneck));
    outline.m_vBody.push_back({std::max<int>(info.width, neckWidth), rows});

    for (const auto* list : {&g.ribLeft, &g.ribRight, &g.ribLines}) Append(outline.m_vRib, *list);
    // Rib type "空" has no rib.
    outline.m_vRib.push_back(made.spec.ribKind == 0x40 ? zt::POINT{0, 0}
                                                       : zt::POINT{made.spec.startWidth, made.figures.ribHeight});

    for (const auto* list : {&g.tailLeft, &g.tailRight, &g.tailLines}) Append(outline.m_vTail, *list);
    const int tailRows = made.figures.tailRows;
    const int tailWidth = made.spec.topWidth + made.spec.overhang[0] + made.spec.overhang[1];
    outline.m_vTail.push_back({tailRows > 0 ? tailWidth : 0, tailRows});

    outline.m_vInnerLeft = g.innerLeft;
    outline.m_vInnerRight = g.innerRight;
    outline.m_vInnerJoin = g.innerJoin;
    outline.m_patternCodes = made.patternCodes;
    outline.m_stripCodes = made.stripCodes;
    return outline;
}

}  // namespace korvane

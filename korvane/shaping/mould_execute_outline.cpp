// The rib's outline below the body and the tail, and the outline object of a made piece.
#include <algorithm>

#include "korvane/shaping/mould_execute.h"
#include "korvane/shaping/piece_builder.h"
#include "korvane/shaping/shape_outline.h"

namespace korvane {

void PieceBuilder::BuildRibOutline(const ShapeRowPair& outline, const ShapeRowPair& vneck, int ribHeight) {
    const int h = ribHeight;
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

void FillPieceOutline(CShapeOutline& outline, const PieceResult& made, const ShapeRowPair& outlinePair,
                      const ShapeRowPair& vneck) {
    using PointList = PieceGeometry::PointList;
    const PieceBuilder piece(made.spec, made.settings);
    const PieceGeometry& g = made.geometry;
    const auto append = [](CShapeOutline::PointList& to, const PointList& from) {
        to.insert(to.end(), from.begin(), from.end());
    };
    for (PointList* list : {&outline.m_vBody, &outline.m_vRib, &outline.m_vTail}) list->clear();
    outline.m_vLeftEdge = g.leftEdge;
    outline.m_vRightEdge = g.rightEdge;
    for (const PointList* list : {&g.leftEdge, &g.rightEdge, &g.edgeSteps, &g.neckLeftEdge, &g.neckRightEdge,
                                  &g.neckSteps})
        append(outline.m_vBody, *list);
    const int pieceWidth = piece.GetStartWidth() + piece.GetLeftExtension(outlinePair, vneck) +
                           piece.GetRightExtension(outlinePair, vneck);
    const int neckWidth = piece.GetBaseWidth() + GetMaxNarrowing(vneck[0]) + GetMaxNarrowing(vneck[1]);
    const int rows =
        std::max<int>(GetEdgePairRows(outlinePair), made.figures.neckRow + GetEdgePairRows(vneck));
    outline.m_vBody.push_back({std::max(pieceWidth, neckWidth), rows});

    for (const PointList* list : {&g.ribLeft, &g.ribRight, &g.ribLines}) append(outline.m_vRib, *list);
    // Rib type "空" has no rib.
    outline.m_vRib.push_back(piece.GetRibKind() == 0x40 ? zt::POINT{0, 0}
                                                        : zt::POINT{piece.GetStartWidth(), made.figures.ribHeight});

    for (const PointList* list : {&g.tailLeft, &g.tailRight, &g.tailLines}) append(outline.m_vTail, *list);
    const int tailRows = made.figures.tailRows;
    const int tailWidth = made.spec.topWidth + piece.GetOverhang(0) + piece.GetOverhang(1);
    outline.m_vTail.push_back({tailRows > 0 ? tailWidth : 0, tailRows});
}

}  // namespace korvane

/*
 * Derives a piece's size from the extent point that closes each of the body, rib and tail
 * polylines, and empties the lists for reuse.
 */
#include "korvane/shaping/shape_outline.h"

#include <algorithm>

namespace korvane {

namespace {

// The extent a polyline ends with; (0, 0) for an empty one.
zt::POINT OutlineExtent(const CShapeOutline::PointList& polyline) {
    return polyline.empty() ? zt::POINT{0, 0} : polyline.back();
}

}  // namespace

void CShapeOutline::Clear() {
    for (PointList* list : {&m_vBody, &m_vRib, &m_vTail, &m_vInnerLeft, &m_vInnerRight,
                            &m_vInnerJoin, &m_vLeftEdge, &m_vRightEdge})
        list->clear();
    m_stripCodes.clear();
    m_patternCodes.clear();
}

int16_t CShapeOutline::GetWidth() const {
    return static_cast<int16_t>(
        std::max({OutlineExtent(m_vBody).x, OutlineExtent(m_vRib).x, OutlineExtent(m_vTail).x}));
}

int16_t CShapeOutline::GetHeight() const {
    // The parts lie one above another, so their rows add up: body 100, rib 20 and tail 5 give 125.
    return static_cast<int16_t>(OutlineExtent(m_vBody).y + OutlineExtent(m_vRib).y +
                                OutlineExtent(m_vTail).y);
}

int CShapeOutline::GetPointNum() const {
    // The three extents are not outline points. The cast comes before the subtraction, so a
    // cleared outline gives -3 instead of wrapping around.
    return static_cast<int>(m_vBody.size() + m_vRib.size() + m_vTail.size()) - 3;
}

bool CShapeOutline::IsEmpty(bool stripList) const {
    return (stripList ? m_stripCodes : m_patternCodes).empty() && m_vRib.empty() && m_vTail.empty();
}

}  // namespace korvane

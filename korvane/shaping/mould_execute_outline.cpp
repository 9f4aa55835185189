// The rib's outline, from the form's point lists.
#include "korvane/shaping/mould.h"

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

}  // namespace korvane

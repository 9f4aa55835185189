// The rib's outline below the body and the tail.
#include "korvane/shaping/piece_builder.h"

namespace korvane {

// Rows count downwards, so the rib starts on row d, below body and tail. The points are appended;
// nothing is cleared here.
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
    // With d = 100 and h = 10 the sides cover rows 100 to 109 and this line lies on 109.
    for (int i = 0; i < w; ++i) m_vRibLines.push_back({x0 + i, d + h - 1});
}

}  // namespace korvane

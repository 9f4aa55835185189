/*
 * Finds the two loops that a yarn knot uses and builds the two code rows that make it.
 * FindKnotEdge picks the needles, and its result feeds FirstKnotRow and SecondKnotRow. The
 * carriage direction must stay the same between the search and the first row, which reads it again
 * to fill the run-in.
 */
#include "ulmo/engine/yarn_knot.h"

#include <algorithm>

#include "ulmo/engine/ccompile.h"
#include "ulmo/engine/line_data.h"

namespace {

constexpr uint8_t kCatch = 4;  // cam 4: the needle that catches the knot yarn

int LoopWidth(const CCompile& e) {
    return std::min<int>(std::max<int>(e.m_nWidth, 0), static_cast<int>(e.m_pLoopOrigin.size()));
}

}  // namespace

uint8_t ulmo::KnotLoopBed(const tagKNITINFO& loop) {
    // A needle with loops on both beds counts as front.
    if (loop.bFront) return 1;
    return loop.bBack ? 2 : 0;
}

ulmo::KnotEdge ulmo::FindKnotEdge(const CCompile& e) {
    const int width = LoopWidth(e);
    const bool leftward = e.m_bDirection != 0;
    KnotEdge edge;
    for (int i = 0; i < width; ++i) {
        // Leftward the scan is mirrored: with width 10, i = 0 looks at needle 9.
        const int n = leftward ? width - 1 - i : i;
        const uint8_t bed = KnotLoopBed(e.m_pLoopOrigin[static_cast<size_t>(n)]);
        if (bed == 0) continue;
        if (edge.knot < 0) {
            edge.knot = n;
            edge.knotBed = bed;
        } else {
            edge.partner = n;
            edge.partnerBed = bed;
            break;
        }
    }
    return edge;
}

std::vector<uint8_t> ulmo::FirstKnotRow(const CCompile& e, const KnotEdge& edge, uint8_t carrier) {
    std::vector<uint8_t> row(static_cast<size_t>(std::max<int>(e.m_nWidth, 0)), 0);
    if (edge.knot < 0) return row;
    // The position becomes a 0-based needle. Rightward, position 3 with the knot at 6 fills
    // needles 2 to 5; a carrier already past the knot fills none.
    const int from = e.m_Gauze.GetGauzePos(carrier) - 1;
    if (e.m_bDirection == 0) {
        for (int n = std::max(from, 0); n < edge.knot; ++n)
            row[static_cast<size_t>(n)] = ulmo::kNoSelectionByte;
    } else {
        const int last = std::min(from, LoopWidth(e) - 1);
        for (int n = edge.knot + 1; n <= last; ++n)
            row[static_cast<size_t>(n)] = ulmo::kNoSelectionByte;
    }
    const bool mode2 = e.m_nYarnKnotMode == 2;
    // Mode 2 swaps the two codes, so without a partner its first row has no catching needle.
    row[static_cast<size_t>(edge.knot)] = mode2 ? ulmo::kNoSelectionByte : kCatch;
    if (edge.partner >= 0)
        row[static_cast<size_t>(edge.partner)] = mode2 ? kCatch : ulmo::kNoSelectionByte;
    return row;
}

std::vector<uint8_t> ulmo::SecondKnotRow(const CCompile& e, const KnotEdge& edge) {
    std::vector<uint8_t> row(static_cast<size_t>(std::max<int>(e.m_nWidth, 0)), 0);
    if (edge.knot < 0) return row;
    row[static_cast<size_t>(edge.knot)] = e.m_nYarnKnotMode == 2 ? kCatch : ulmo::kNoSelectionByte;
    if (edge.partner >= 0) row[static_cast<size_t>(edge.partner)] = ulmo::kNoSelectionByte;
    return row;
}

/*
 * Plans the design up to its last strip row and, if the last moving row runs left to right, opens
 * crossing rows on top. The carriers used and their final sides decide who crosses. Without a
 * strip, a usable end row or a plan, the design stays unchanged and the result is true.
 */
#include "korvane/starts/design_end.h"

#include <algorithm>
#include <array>
#include <optional>
#include <vector>

#include "korvane/document/design_rows.h"
#include "korvane/document/korvane_doc.h"
#include "korvane/starts/planned_sides.h"
#include "ulmo/model/ccpl.h"
#include "ulmo/model/cgauze.h"
#include "ulmo/model/zt_opt.h"

namespace korvane {

bool EndTheDesignOnTheLeft(CKorvaneDoc& doc, int lowest) {
    const DesignGrids grids = GridsOf(doc);
    if (grids.strip == nullptr) return true;
    const int endRow = CCPL::GetHeight(grids.strip, kStripStride, grids.height);
    if (endRow < 1 || endRow < lowest || endRow > grids.height) return true;
    const std::optional<std::vector<tagGAUZEINFO>> plans = PlanBelow(doc, endRow);
    if (!plans) return true;
    // Entries without a direction are skipped from the top down.
    const auto last = std::find_if(plans->rbegin(), plans->rend(), [](const tagGAUZEINFO& p) { return p.bDrt != 0; });
    if (last == plans->rend() || last->bDrt != kLeftToRight) return true;
    const std::array<uint8_t, 16> ends = SidesAfter(doc, *plans);
    uint16_t used = 0;
    for (const tagGAUZEINFO& plan : *plans) used |= plan.wGauzeMask;
    // Each carrier that ends away from its home on the left crosses home in a row of its
    // own; else one of the last row's crosses.
    std::vector<int> carriers;
    for (int c = 0; c < 16; ++c)
        if ((used >> c & 1u) != 0 && ends[static_cast<size_t>(c)] == 1 &&
            ulmo::SideFromByte(doc.GauzeStartSides()[static_cast<size_t>(c)]) == 0)
            carriers.push_back(c + 1);
    // The loop stops at the first hit: a mask of 0x0014 gives carrier 3.
    for (int c = 0; c < 16 && carriers.empty(); ++c)
        if ((last->wGauzeMask >> c & 1u) != 0) carriers.push_back(c + 1);
    if (carriers.empty()) return true;
    // This pointer is used again after the rows are opened, so the strip buffer must not move
    // meanwhile.
    uint8_t* endMark = grids.strip + static_cast<size_t>(endRow - 1) * kStripStride + ZT_OPT::kEndMark;
    const uint8_t mark = *endMark;
    int row = endRow;
    for (const int carrier : carriers)
        if (!OpenCrossingRow(grids, row++, carrier, last->nLeftStart, last->nRghtEnd)) return false;
    *endMark = 0;
    // With endRow 100 and two carriers, row is now 102, and the mark moves there.
    grids.strip[static_cast<size_t>(row - 1) * kStripStride + ZT_OPT::kEndMark] = mark;
    return true;
}

}  // namespace korvane

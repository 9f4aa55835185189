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
    const auto last = std::find_if(plans->rbegin(), plans->rend(), [](const tagGAUZEINFO& p) { return p.bDrt != 0; });
    if (last == plans->rend() || last->bDrt != kLeftToRight) return true;
    const std::array<uint8_t, 16> ends = SidesAfter(doc, *plans);
    uint16_t used = 0;
    for (const tagGAUZEINFO& plan : *plans) used |= plan.wGauzeMask;
    int carrier = -1;
    for (int c = 0; c < 16 && carrier < 0; ++c)
        if ((used >> c & 1u) != 0 && ends[static_cast<size_t>(c)] == 1 &&
            ulmo::SideFromByte(doc.GauzeStartSides()[static_cast<size_t>(c)]) == 0)
            carrier = c;
    for (int c = 0; c < 16 && carrier < 0; ++c)
        if ((last->wGauzeMask >> c & 1u) != 0) carrier = c;
    if (carrier < 0) return true;
    uint8_t* endMark = grids.strip + static_cast<size_t>(endRow - 1) * kStripStride + ZT_OPT::kEndMark;
    const uint8_t mark = *endMark;
    if (!OpenCrossingRow(grids, endRow, carrier + 1, last->nLeftStart, last->nRghtEnd)) return false;
    *endMark = 0;
    grids.strip[static_cast<size_t>(endRow) * kStripStride + ZT_OPT::kEndMark] = mark;
    return true;
}

}  // namespace korvane

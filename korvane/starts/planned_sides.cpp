/*
 * Answers where each carrier stands by running the compile's own planning and replaying its passes
 * over the start sides. PlanBelow yields the plans and SidesAfter folds them into one side per
 * carrier. OpenCrossingRow then changes the canvas, which makes earlier plans out of date.
 */
#include "korvane/starts/planned_sides.h"

#include <algorithm>

#include "korvane/compile/gauze_preview.h"
#include "korvane/compile/library_settings.h"
#include "korvane/document/compile_rows.h"
#include "korvane/document/korvane_doc.h"
#include "korvane/document/strip_carriers.h"
#include "korvane/starts/neck_frame.h"
#include "ulmo/model/cgauze.h"
#include "ulmo/model/stitch_codes.h"
#include "ulmo/model/zt_opt.h"

namespace korvane {

std::optional<std::vector<tagGAUZEINFO>> PlanBelow(CKorvaneDoc& doc, int before) {
    std::vector<tagGAUZEINFO> plans(static_cast<size_t>(std::max(before, 0)));
    // An empty plan is still a valid answer: SidesAfter then returns the start sides unchanged.
    if (before < 1) return plans;
    std::vector<uint8_t> rows = BuildCompileRows(doc);
    uint8_t* planes[kPlaneCount] = {doc.GetPlane(0), doc.GetPlane(1), doc.GetPlane(2)};
    // The size is tested first, so the planner is not run on fewer compile rows than it is told to
    // read.
    if (rows.size() < static_cast<size_t>(before) * ZT_OPT::kSize ||
        MakeGauzeInfo(doc, MakeLibrarySettings(doc, false), true, planes, doc.GetWidth(), rows.data(), ZT_OPT::kSize,
                      before, plans.data()) != kGauzePreviewDone)
        return std::nullopt;
    return plans;
}

std::array<uint8_t, 16> SidesAfter(const CKorvaneDoc& doc, const std::vector<tagGAUZEINFO>& plans) {
    std::array<uint8_t, 16> sides{};
    for (size_t c = 0; c < sides.size(); ++c) sides[c] = ulmo::SideFromByte(doc.GauzeStartSides()[c]);
    for (const tagGAUZEINFO& plan : plans) {
        if (plan.bDrt == 0) continue;
        // Bit c stands for carrier c + 1, and later rows overwrite earlier ones. A mask of 4 in a
        // left-to-right row puts carrier 3 on side 1.
        for (size_t c = 0; c < sides.size(); ++c)
            if ((plan.wGauzeMask >> c & 1u) != 0) sides[c] = plan.bDrt == kLeftToRight ? 1 : 0;
    }
    return sides;
}

bool OpenCrossingRow(const DesignGrids& grids, int row, int carrier, int first, int last) {
    // InsertDesignRows counts rows from 1, while the cell and strip offsets below count from 0.
    if (!InsertDesignRows(grids, row + 1, 1, NewStripRows::kCopyOfBelow)) return false;
    uint8_t* cells = grids.planes[0] + static_cast<size_t>(row) * PlaneStride(grids);
    // The carrier crosses, no needle knits.
    for (int n = std::max(first, 1); n <= std::min(last, grids.width); ++n) cells[n - 1] = ZtStitch::kFrontNoSelect;
    uint8_t* strip = grids.strip + static_cast<size_t>(row) * kStripStride;
    strip[kStripKnitType] = 0;
    strip[kStripSubMode] = 0;
    strip[kStripCarrier1] = CarrierToStrip(static_cast<uint8_t>(carrier));
    strip[kStripCarrier2] = 0;
    strip[kStripCarrier3] = 0;
    return true;
}

}  // namespace korvane

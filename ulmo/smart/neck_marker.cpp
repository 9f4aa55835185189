/*
 * Finds the neck marker span of one row and stores it in the context.
 */
#include "ulmo/smart/neck_marker.h"

#include "ulmo/model/ccpl.h"
#include "ulmo/model/stitch_codes.h"

int FindNeckMarker(tagINSROWS& ctx, const uint8_t* row, int width) {
    // Reset first, so a row without a marker keeps no span from an earlier row.
    ctx.m_nNeckStart = -1;
    ctx.m_nNeckEnd = -1;
    ctx.m_nNeckYarn = 0;
    const int first = CCPL::HasMacroDropColor(row, 1, width);
    if (first == 0) return 0;
    ctx.m_nNeckStart = static_cast<int16_t>(first);
    ctx.m_nNeckYarn = CCPL::GetRghtEndYarn(row, 1, first);
    ctx.m_nNeckEnd =
        static_cast<int16_t>(CCPL::GetEndThisColor(row, first, width, ZtStitch::kNeckMarker));
    return 1;
}

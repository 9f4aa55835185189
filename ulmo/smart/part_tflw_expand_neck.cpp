#include <algorithm>

#include "ulmo/model/ccpl.h"
#include "ulmo/model/status_codes.h"
#include "ulmo/model/stitch_codes.h"
#include "ulmo/smart/neck_marker.h"
#include "ulmo/smart/part_tflw_expand_walk.h"
#include "ulmo/smart/part_tflw_neck.h"

namespace {

// An empty neck row of the carrier with its side byte.
tagINSROW NeckRow(int width, int carrier, int side) {
    tagINSROW r = NewInsRow(width);
    r.bGauze = static_cast<uint8_t>(carrier);
    r.bSide = static_cast<uint8_t>(side);
    return r;
}

// Row h's needles from..to move into the row r.
void TakeOver(uint8_t* row, tagINSROW& r, int from, int to) {
    for (int n = std::max(from, 1); n <= std::min(to, static_cast<int>(r.row.size())); ++n) {
        r.row[static_cast<size_t>(n - 1)] = row[n - 1];
        row[n - 1] = 0;
    }
}

// Mode 3: the neck knitted twelve more times after the row, the last time with the
// row's part beyond it on the far side, then dropped.
void ExpandKnitAndDropNeck(const SmartContext& s, InsRowList& list, uint8_t* row, int width, int c,
                           bool rightwards) {
    const uint8_t neck = CCPL::m_stDumu.bNeck;
    for (int i = 0; i < 12; ++i) {
        tagINSROW r = NeckRow(width, c, 0);
        for (int n = s.m_nNeckStart; n <= s.m_nNeckEnd; ++n)
            PutCode(r, n, ZtStitch::kFrontKnitNoLink);
        if (i < 11) {
            r.bDumu = r.bDumu2 = neck;
        } else if (rightwards) {
            TakeOver(row, r, s.m_nNeckEnd + 1, width);
        } else {
            TakeOver(row, r, 1, s.m_nNeckStart - 1);
        }
        list.push_back(std::move(r));
    }
    for (int i = 0; i < 8; ++i) {
        tagINSROW r = NewInsRow(width);
        for (int n = s.m_nNeckStart; n <= s.m_nNeckEnd; ++n) PutCode(r, n, ZtStitch::kFrontDrop);
        list.push_back(std::move(r));
    }
}

// Other modes: the row's part beyond the neck first, then a staircase moving the neck's
// loops one needle per row towards the row's start, before the row.
void ExpandNarrowNeck(const SmartContext& s, InsRowList& list, uint8_t* row, int width, int c,
                      int side, bool rightwards) {
    const int n = s.m_nNeckEnd - s.m_nNeckStart + 1;
    tagINSROW first = NeckRow(width, c, side + 1);
    if (rightwards) {
        TakeOver(row, first, 1, s.m_nNeckStart - 1);
        std::fill(row, row + std::min(static_cast<int>(s.m_nNeckEnd), width), uint8_t{0});
    } else {
        TakeOver(row, first, s.m_nNeckEnd + 1, width);
        std::fill(row + s.m_nNeckStart - 1, row + width, uint8_t{0});
    }
    list.push_back(std::move(first));
    for (int j = 0; j < n; ++j) {
        tagINSROW r = NeckRow(width, c, j % 2 == 1 ? side + 1 : 2 - side);
        const int at = rightwards ? s.m_nNeckStart + j : s.m_nNeckEnd - j;
        PutCode(r, at, rightwards ? ZtStitch::kMoveOneRight : ZtStitch::kMoveOneLeft);
        PutCode(r, rightwards ? at + 2 : at - 2, ZtStitch::kFrontKnitNoLink);
        r.bDumu = r.bDumu2 = CCPL::m_stDumu.bNeck;
        list.push_back(std::move(r));
    }
    if (n % 2 == 0) {
        tagINSROW r = NeckRow(width, c, 2 - side);
        PutCode(r, rightwards ? s.m_nNeckStart + n : s.m_nNeckEnd - n, ZtStitch::kBackNoSelect);
        list.push_back(std::move(r));
    }
}

}  // namespace

bool WalkPartTflwNeckRow(PartTflwWalk& w, int h) {
    SmartContext& s = w.s;
    const int width = w.d.width;
    uint8_t* row = w.d.Row(0, h);
    if (FindNeckMarker(s, row, width) == 0 || s.m_nNeckEnd < s.m_nNeckStart) return true;
    for (int n = s.m_nNeckStart; n <= s.m_nNeckEnd; ++n) row[n - 1] = ZtStitch::kFrontKnitNoLink;
    // The neck rows knit with the row's lowest carrier from its side: without one there
    // is nothing to knit them with.
    const tagGAUZEINFO* plan = s.m_pGauzeInfo != nullptr ? &s.m_pGauzeInfo[h] : nullptr;
    if (plan == nullptr || plan->wGauzeMask == 0) {
        s.Stop(ZT_ST_GAUZE_POS_ERROR, h);
        return false;
    }
    const bool rightwards = plan->bDrt == 1;
    const int c = CCPL::GetMinIndex(plan->wGauzeMask);
    const int side = s.m_nGauzeDrt[c - 1];
    if (CCPL::m_nNeckMode == kModeDroppedNeck) {
        ExpandKnitAndDropNeck(s, s.m_pGauzeRows[static_cast<size_t>(h)], row, width, c, rightwards);
    } else {
        ExpandNarrowNeck(s, s.m_pInsRows[static_cast<size_t>(h)], row, width, c, side, rightwards);
    }
    return true;
}

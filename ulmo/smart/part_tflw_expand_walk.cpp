#include <vector>

#include "ulmo/engine/ccompile.h"
#include "ulmo/model/ccheck.h"
#include "ulmo/model/ccpl.h"
#include "ulmo/model/cgauze.h"
#include "ulmo/model/status_codes.h"
#include "ulmo/model/stitch_codes.h"
#include "ulmo/model/zt_opt.h"
#include "ulmo/smart/neck_marker.h"
#include "ulmo/smart/part_tflw_back.h"
#include "ulmo/smart/part_tflw_back_marks.h"
#include "ulmo/smart/part_tflw_expand_walk.h"
#include "ulmo/smart/part_tflw_pass.h"
#include "ulmo/smart/part_tflw_sect.h"
#include "ulmo/smart/part_tflw_turn.h"
#include "ulmo/smart/sect_query.h"
#include "ulmo/smart/smart_rows.h"
#include "ulmo/smart/trocar_query.h"

using ulmo::IsValidGauze;

namespace {

constexpr uint8_t kRunBefore = 199;
constexpr uint8_t kRunAfter = 200;

// A row holding transfer or racking codes keeps them in its mark row while they become
// carrier colours.
void KeepTranCodes(PartTflwWalk& w, int h) {
    uint8_t* row = w.d.Row(0, h);
    if (HasTranColor(row, w.d.width) == 0) return;
    std::optional<tagINSROW>& mark = w.s.m_pMarkRows[static_cast<size_t>(h)];
    mark = NewInsRow(w.d.width);
    SetRowGauzeColor(mark->row.data(), row, w.d.width, nullptr);
}

// Puts code into row h at needle n and clears the needle of its mark row.
void PutTrocar(PartTflwWalk& w, int h, int n, uint8_t code) {
    w.d.Row(0, h)[n - 1] = code;
    if (std::optional<tagINSROW>& mark = w.s.m_pMarkRows[static_cast<size_t>(h)]) mark->row[n - 1] = 0;
}

// A bind-off run of the next row that the row's pass takes along: it moves into row h,
// and row h binds off from it to its own edge in the pass's direction.
void TakeTrocarRun(PartTflwWalk& w, int h, int left, int right) {
    if (h + 1 >= w.endRow) return;
    const int width = w.d.width;
    uint8_t* next = w.d.Row(0, h + 1);
    const int f = CCPL::HasTrocarColor(next, 1, width);
    if (f <= 0) return;
    const int side = CanStartPartTflw(w.d.planes[0], width, w.d.canvasRows, f, h + 2);
    const bool rightwards = w.s.m_nPassDrt == 0;
    if ((side != 0) != rightwards) return;
    const int count = GetTrocarRunCount(next, width, f);
    for (int n = f; n < f + count; ++n) {
        next[n - 1] = 0;
        PutTrocar(w, h, n, ZtStitch::kBindOff);
    }
    if (rightwards) {
        for (int n = f - 1; n >= left && n >= 1; --n) PutTrocar(w, h, n, ZtStitch::kBindOff);
    } else {
        for (int n = f + count; n <= right && n <= width; ++n)
            PutTrocar(w, h, n, ZtStitch::kBindOff);
    }
    std::optional<tagINSROW>& mark = w.s.m_pMarkRows[static_cast<size_t>(h)];
    if (mark && CCheck::IsNull(mark->row.data(), 1, width) != 0) mark.reset();
}

// The sections of row h: a carried-over row knits the carriers of its plan as one
// section of the lowest of them. False (a stop) when that plan names no carrier.
bool ReadRunSects(PartTflwWalk& w, int h, std::vector<tagSUOGU>& sects) {
    SmartContext& s = w.s;
    if (s.m_wCarryMask == 0) {
        GetTflwGauzeSect(sects, w.d.Row(0, h), w.d.width);
        return true;
    }
    const tagGAUZEINFO* plan = s.m_pGauzeInfo != nullptr ? &s.m_pGauzeInfo[h] : nullptr;
    if (plan == nullptr || plan->wGauzeMask == 0) {
        s.Stop(ZT_ST_GAUZE_POS_ERROR, h);
        return false;
    }
    sects.push_back({static_cast<uint8_t>(160 + CCPL::GetMinIndex(plan->wGauzeMask)), plan->nLeftStart,
                     plan->nRghtEnd, 0});
    return true;
}

// The carriers of the row that have not knitted in the area yet start at the row's
// edge on their side.
void PlaceNewGauzes(SmartContext& s, const std::vector<tagSUOGU>& sects, int left, int right) {
    for (const tagSUOGU& sect : sects) {
        const int k = sect.bValue - 160;
        if (!IsValidGauze(k) || (s.m_wInMask & CCPL::GetMaskFromGauze(k)) != 0) continue;
        int16_t& pos = s.m_nGauzePos[k - 1];
        int16_t& from = s.m_nSrcGauzePos[k - 1];
        if (s.m_nPassDrt == 1 && sect.nEnd - 2 < pos && pos < sect.nEnd + 2) continue;
        if (s.m_nGauzeDrt[k - 1] == 1 && from < right) {
            from = pos = static_cast<int16_t>(right);
        } else if (s.m_nGauzeDrt[k - 1] == 0 && from > left) {
            from = pos = static_cast<int16_t>(left);
        }
    }
}

// Does the backing bring the loops of 0-based needle p back to the front? Inside the run
// on its own needles; at the run's end on all of them but for the 1x1 backing.
bool IsTransferNeedle(int backType, int p, bool runEnd) {
    if (backType == 0) return p % 2 == 0;
    if (runEnd) return true;
    if (backType == 2) return p % 3 == 0;
    if (backType == 3) return p % 4 == 0;
    return true;
}

// The transfer row after row h, made on first use.
tagINSROW& TransferRow(PartTflwWalk& w, int h) {
    InsRowList& list = w.s.m_pInsRows2[static_cast<size_t>(h)];
    if (list.empty()) list.push_back(NewInsRow(w.d.width));
    return list.front();
}

}  // namespace

bool WalkPartTflwRunRow(PartTflwWalk& w, int h) {
    SmartContext& s = w.s;
    const int width = w.d.width;
    const bool afterRun = w.KnitType(h - 1) == ZtKnit::kTflwSpread;
    uint8_t* row = w.d.Row(0, h);
    KeepTranCodes(w, h);
    const int left = CCheck::GetLeftStart0_16(row, 1, width);
    const int right = CCheck::GetRghtEnd0_16(row, 1, width);
    std::vector<tagSUOGU> prev, sects, next;
    if (s.m_wCarryMask != 0) {
        w.d.Record(h)[ZT_OPT::kKnitType] = ZtKnit::kTflwSpread;
    } else if (afterRun) {
        GetTflwGauzeSect(prev, w.d.Row(0, h - 1), width);
    } else {
        const bool rightSide = IsOneLockedGauze(row, left, right, s.m_nGauzeDrt) != 0 ||
                               IsMaskAllSet(CCPL::GetGauzeMaskFromLine(row, left, right), s.m_nGauzeDrt) != 0;
        s.m_nPassDrt = rightSide ? 1 : 0;
        s.m_nBackType = w.d.Record(h)[ZT_OPT::kStyle];
        if (h > 0) {
            w.beforeMark = w.d.Record(h - 1)[ZT_OPT::kEndMark];
            w.d.Record(h - 1)[ZT_OPT::kEndMark] = kRunBefore;
        }
    }
    TakeTrocarRun(w, h, left, right);
    if (FindNeckMarker(s, row, width) != 0) {
        for (int n = s.m_nNeckStart; n <= s.m_nNeckEnd + 1 && n <= width; ++n) {
            row[n - 1] = static_cast<uint8_t>(160 + s.m_nNeckYarn);
        }
    }
    if (!ReadRunSects(w, h, sects)) return false;
    // The next row of the canvas only; the last one has none.
    if ((s.m_wCarryMask != 0 || w.KnitType(h + 1) == ZtKnit::kTflwSpread) &&
        h + 1 < w.d.canvasRows) {
        KeepTranCodes(w, h + 1);
        GetTflwGauzeSect(next, w.d.Row(0, h + 1), width);
    }
    FlushPendSects(s, sects);
    PlaceNewGauzes(s, sects, left, right);
    AddRunTurnRows(s, sects, h + 1, width);
    const uint16_t carried = s.m_wCarryMask;
    BuildPartTflwPasses(s, w.d.planes, width, w.d.canvasRows, w.d.records, ZT_OPT::kSize, h + 1, w.flag, prev,
                        sects, next);
    if (s.m_nStopStatus != 0) return false;
    if (carried == 0) MakePartTflwBacking(s, w.d.planes, width, s.m_nBackType, h + 1);
    if (afterRun) AddBackTransfers(w, h, false);
    w.d.Record(h)[ZT_OPT::kGauzeDrt] = static_cast<uint8_t>(s.m_nPassDrt + 1);
    return true;
}

void WalkPartTflwEndRow(PartTflwWalk& w, int h) {
    SmartContext& s = w.s;
    const int width = w.d.width;
    const uint8_t* row = w.d.Row(0, h);
    const int leftmost = CCompile::GetMostLeftPos(row, width);
    const int rightmost = CCompile::GetMostRghtPos(row, width);
    std::vector<tagSUOGU> inside;
    for (int k = 1; k <= 16; ++k) {
        s.m_stPendSect[k - 1].nPending = 0;
        s.m_stPendSect[k - 1].nDone = 0;
        const int16_t p = s.m_nGauzePos[k - 1];
        if (leftmost + 2 < p && p < rightmost - 2) inside.push_back({static_cast<uint8_t>(160 + k), p, p, 0});
    }
    if (!inside.empty()) {
        AddEndTurnRows(s, inside, h + 1, width);
        AddEndTuckRows(s, w.d.planes[0], width, w.d.canvasRows, inside, h + 1);
        AddEndTuckRows1x1(s, w.d.planes[0], width, w.d.canvasRows, inside, w.flag, h + 1);
    }
    AddBackTransfers(w, h, true);
    w.d.Record(h)[ZT_OPT::kGauzeDrt] = static_cast<uint8_t>(s.m_nPassDrt + 1);
    w.afterMark = w.d.Record(h)[ZT_OPT::kEndMark];
    w.d.Record(h)[ZT_OPT::kEndMark] = kRunAfter;
}

void AddBackTransfers(PartTflwWalk& w, int h, bool runEnd) {
    const int type = w.s.m_nBackType;
    const uint8_t* back = w.d.Row(1, h - 1);
    const uint8_t* backNow = w.d.Row(1, h);
    const uint8_t* codes = w.d.Row(0, h - 1);
    for (int p = 0; p < w.d.width; ++p) {
        if (!IsTransferNeedle(type, p, runEnd) || back[p] != kBackingMark ||
            (!runEnd && backNow[p] == kBackingMark))
            continue;
        tagINSROW& row = TransferRow(w, h - 1);
        if (runEnd || codes[p] != ZtStitch::kBindOff)
            row.row[static_cast<size_t>(p)] = ZtStitch::kTransferToFront;
    }
}

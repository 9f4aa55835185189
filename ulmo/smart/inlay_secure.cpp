#include "ulmo/smart/inlay_secure.h"

#include <algorithm>

#include "ulmo/model/ccpl.h"
#include "ulmo/model/cgauze.h"
#include "ulmo/model/row_stride.h"
#include "ulmo/model/stitch_codes.h"
#include "ulmo/smart/part_tflw_pass_turn.h"
#include "ulmo/smart/tflw_back_members.h"

using ulmo::IsValidGauze;

namespace {

// Plane-0 code of 0-based row `row` at needle n; empty off the row or the canvas.
uint8_t PlaneCode(const InlayRun& run, int row, int n) {
    if (run.planes == nullptr || row < 0 || row >= run.canvas || n < 1 || n > run.width) return 0;
    return run.planes[0][static_cast<size_t>(row) * static_cast<size_t>(ulmo::RowStride(run.width)) +
                         static_cast<size_t>(n - 1)];
}

// What rows r, r + 1 and r + 2 knit at a needle.
struct NeedleKnit {
    bool full = false;     // some row knits both beds
    int back = 0;          // rows knitting the back bed
    bool ownBack = false;  // row r knits the back bed
};

NeedleKnit KnitAt(const InlayRun& run, int n) {
    NeedleKnit k;
    for (int i = 0; i < 3; ++i) {
        const uint8_t code = PlaneCode(run, run.r + i, n);
        k.full = k.full || CCPL::IsFullKnitColor(code) != 0;
        if (CCPL::IsBackKnitColor(code, 0) != 0) {
            ++k.back;
            if (i == 0) k.ownBack = true;
        }
    }
    return k;
}

// A 9 or 8 that is dropped again: dig density on M and the drop mark.
void DroppedStitch(InlayRun& run, int n, bool approach, uint8_t code, uint8_t drop) {
    PutCode(run.M(), n, code);
    run.M().bDumu = CCPL::m_stDumu.bDig;
    // Dropped again two rows on.
    MarkInlayDrop(run.s, run.r + 2, n, drop, run.width, run.canvas);
    if (approach) run.knit = true;
}

// The kind of grid needle n is: 2 anchor, 1 secondary, 0 neither.
int GridKind(const InlayRun& run, int n, bool phaseGrid) {
    const int phase = run.phase;
    if (phaseGrid) {
        if (TflwPosMod(n - 1, 8) == phase) return 2;
        return TflwPosMod(n - 1, 4) == phase % 4 ? 1 : 0;
    }
    return TflwPosMod(n - 1, 2) == phase % 2 ? 2 : 1;
}

void AnchorStitch(InlayRun& run, int n, bool approach) {
    const NeedleKnit k = KnitAt(run, n);
    if (k.full) {
        PutCode(run.M(), n, ZtStitch::kBackTuck);
    } else if (k.back > 0) {
        PutCode(run.M(), n, k.ownBack ? ZtStitch::kBackTuck : ZtStitch::kFrontTuck);
        if (!k.ownBack) run.tuck = true;
    } else {
        DroppedStitch(run, n, approach, ZtStitch::kBackKnitNoLink, ZtStitch::kBackDrop);
    }
    run.phased = true;
}

// Returns the code written.
uint8_t SecondaryStitch(InlayRun& run, int n, bool approach, int approachEnd) {
    const NeedleKnit k = KnitAt(run, n);
    uint8_t code;
    if (run.tuck && k.full) {
        code = ZtStitch::kBackTuck;
        PutCode(run.M(), n, code);
        run.tuck = false;
    } else if (run.tuck && k.back == 0) {
        code = ZtStitch::kBackKnitNoLink;
        DroppedStitch(run, n, approach, code, ZtStitch::kBackDrop);
        run.tuck = false;
    } else if (k.back < 3) {
        // The needle next to the section stays free for the section's own stitches.
        code = approach && n == approachEnd ? ZtStitch::kBackNoSelect : ZtStitch::kFrontTuck;
        PutCode(run.M(), n, code);
    } else {
        code = ZtStitch::kFrontKnitNoLink;
        DroppedStitch(run, n, approach, code, ZtStitch::kFrontDrop);
        run.tuck = false;
    }
    return code;
}

// The securing stitch of needle n. approachEnd is the needle next to the approach
// end (0 in an exit run).
void SecureStitch(InlayRun& run, int n, bool phaseGrid, bool approach, int approachEnd) {
    switch (GridKind(run, n, phaseGrid)) {
    case 2:
        AnchorStitch(run, n, approach);
        break;
    case 1: {
        const uint8_t code = SecondaryStitch(run, n, approach, approachEnd);
        const bool onlyTuckCounts = !phaseGrid && approach && run.d == 1;
        if (!onlyTuckCounts || code == ZtStitch::kFrontTuck) run.phased = true;
        break;
    }
    default: PutCode(run.M(), n, ZtStitch::kBackNoSelect);
    }
}

// The run's row has an insertion list holding M.
bool HasMainRow(const InlayRun& run) {
    return run.r >= 0 && static_cast<size_t>(run.r) < run.s.m_pInsRows.size() &&
           run.m < run.s.m_pInsRows[static_cast<size_t>(run.r)].size();
}

uint16_t Bit(int k) { return CCPL::GetMaskFromGauze(static_cast<uint8_t>(k)); }

int RunGauzeSide(const InlayRun& run, int k) { return run.s.m_nGauzeDrt[k - 1]; }

// The carrier turns at needle n and goes on in a new M.
void TurnAt(InlayRun& run, int n) {
    PushInlayMove(run, run.c, n, run.ReversedSide());
    run.m = PushInlayMove(run, run.c, n, run.OwnSide());
}

// Carriers parked at needle n on the approach run that stand on the far side of the
// travel, or that the generator moved out of the way: the carrier turns, they pass,
// it goes on and those not moved out pass back.
void PassParkedOnApproach(InlayRun& run, int n) {
    const int far = run.d == 0 ? 1 : 0;
    uint16_t parked = 0;
    for (int k = 1; k <= 16; ++k) {
        if (k == run.c || run.s.m_nGauzePos[k - 1] != n) continue;
        if (RunGauzeSide(run, k) == far || (run.movedOut & Bit(k)) != 0) parked |= Bit(k);
    }
    if (parked == 0) return;
    PushInlayMove(run, run.c, n, run.ReversedSide());
    for (int k = 1; k <= 16; ++k) {
        if (parked & Bit(k))
            PushInlayMove(run, k, n, static_cast<uint8_t>(RunGauzeSide(run, k) + 1));
    }
    run.m = PushInlayMove(run, run.c, n, run.OwnSide());
    run.knit = false;
    for (int k = 1; k <= 16; ++k) {
        if ((parked & Bit(k)) == 0) continue;
        if (run.movedOut & Bit(k)) {
            run.movedOut = static_cast<uint16_t>(run.movedOut & ~Bit(k));
        } else {
            PushInlayMove(run, k, n, static_cast<uint8_t>(2 - RunGauzeSide(run, k)));
        }
    }
}

// The highest carrier parked at needle n on the exit run passes it.
void PassParkedOnExit(InlayRun& run, int n) {
    for (int k = 16; k >= 1; --k) {
        if (k == run.c || run.s.m_nGauzePos[k - 1] != n) continue;
        PushInlayMove(run, run.c, n, run.ReversedSide());
        PushInlayMove(run, k, n, static_cast<uint8_t>(RunGauzeSide(run, k) + 1));
        run.m = PushInlayMove(run, run.c, n, run.OwnSide());
        PushInlayMove(run, k, n, static_cast<uint8_t>(2 - RunGauzeSide(run, k)));
        return;
    }
}

// Carriers of the sections already behind the run's start that stand ahead of the
// carrier on its own side: they would be crossed, so they move first.
uint16_t CarriersInTheWay(const InlayRun& run, const std::vector<tagSUOGU>& sections, int t, int p) {
    uint16_t way = 0;
    const int count = static_cast<int>(sections.size());
    const int from = run.d == 0 ? 0 : t + 1;
    const int to = run.d == 0 ? std::min(t, count) : count;
    for (int i = from; i < to; ++i) {
        const int k = sections[static_cast<size_t>(i)].bValue;
        if (!IsValidGauze(k) || k == run.c) continue;
        const int pos = run.s.m_nGauzePos[k - 1];
        const bool ahead = run.d == 0 ? RunGauzeSide(run, k) == 0 && pos > p + 2
                                      : RunGauzeSide(run, k) == 1 && pos > 0 && pos < p - 2;
        if (ahead) way |= Bit(k);
    }
    return way;
}

}  // namespace

void MarkInlayDrop(SmartContext& s, int row, int n, uint8_t code, int width, int canvas) {
    if (row < 0 || row >= canvas || row >= static_cast<int>(s.m_pDropRows.size())) return;
    InsRowList& drops = s.m_pDropRows[static_cast<size_t>(row)];
    if (drops.empty()) drops.push_back(NewInsRow(width));
    PutCode(drops.front(), n, code);
}

tagINSROW InlayMoveRow(int width, int k, int n, uint8_t side) {
    tagINSROW row = NewInsRow(width);
    PutCode(row, n, ZtStitch::kBackNoSelect);
    row.bGauze = static_cast<uint8_t>(k);
    row.bSide = side;
    return row;
}

size_t PushInlayMove(InlayRun& run, int k, int n, uint8_t side) {
    run.List().push_back(InlayMoveRow(run.width, k, n, side));
    return run.List().size() - 1;
}

void InlayApproachRun(InlayRun& run, const std::vector<tagSUOGU>& sections, int t, int p, int target,
                      bool entering, bool startSide) {
    if (!HasMainRow(run)) return;
    const int safe = CCPL::m_nIntasiaSafe;
    const bool right = run.d == 0;
    run.tuck = false;
    run.knit = false;
    // The run's needles in travel order, kept on the bed.
    const int first = right ? std::max(p, 1) : std::min(p, run.width);
    const int last = right ? std::min(target - 1, run.width) : std::max(target + 1, 1);
    const int step = right ? 1 : -1;
    const auto walked = [&](int n) { return right ? n <= last : n >= last; };

    if (right ? p + safe >= target : target + safe >= p) {
        for (int n = first; walked(n); n += step) PutCode(run.M(), n, ZtStitch::kBackNoSelect);
        return;
    }
    const uint16_t way = entering ? 0 : CarriersInTheWay(run, sections, t, p);
    for (int k = 1; k <= 16; ++k) {
        if ((way & Bit(k)) == 0) continue;
        // Knitted just before M.
        run.List().insert(run.List().begin() + static_cast<std::ptrdiff_t>(run.m),
                          InlayMoveRow(run.width, k, run.s.m_nGauzePos[k - 1],
                                       static_cast<uint8_t>(RunGauzeSide(run, k) + 1)));
        ++run.m;
        run.s.m_nGauzeDrt[k - 1] ^= 1;
    }
    for (int n = first; walked(n); n += step) {
        SecureStitch(run, n, entering, true, right ? target - 1 : target + 1);
        if (right ? n < target - 2 : n > target + 2) PassParkedOnApproach(run, n);
    }
    for (int k = 1; k <= 16; ++k) {
        if ((way & Bit(k)) == 0) continue;
        PushInlayMove(run, k, run.s.m_nGauzePos[k - 1],
                      static_cast<uint8_t>(RunGauzeSide(run, k) + 1));
        run.s.m_nGauzeDrt[k - 1] ^= 1;
    }
    if (startSide && run.knit) TurnAt(run, right ? target - 1 : target + 1);
}

void InlayExitRun(InlayRun& run, int first, int last, int target, bool leaving, bool highStart,
                  bool noTurn) {
    if (!HasMainRow(run)) return;
    const int safe = CCPL::m_nIntasiaSafe;
    const bool right = run.d == 0;
    if (target < 1 || (right ? last + safe >= target : target + safe >= first)) return;
    run.tuck = false;
    const int farEnd = right ? last : first;
    int start;
    if (highStart) {
        start = right ? first + 1 : last - 1;
    } else {
        if (!noTurn) TurnAt(run, farEnd);
        start = right ? last + 1 : first - 1;
    }
    const int from = right ? std::max(start, 1) : std::min(start, run.width);
    const int to = right ? std::min(target, run.width) : std::max(target, 1);
    const int step = right ? 1 : -1;
    for (int n = from; right ? n <= to : n >= to; n += step) {
        SecureStitch(run, n, leaving, false, 0);
        if (right ? n < target - 2 : n > target + 2) PassParkedOnExit(run, n);
    }
}

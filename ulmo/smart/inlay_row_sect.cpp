#include <algorithm>

#include "ulmo/model/act_step.h"
#include "ulmo/model/ccheck.h"
#include "ulmo/model/ccpl.h"
#include "ulmo/model/stitch_codes.h"
#include "ulmo/smart/inlay_code.h"
#include "ulmo/smart/inlay_row_work.h"
#include "ulmo/smart/sect_query.h"
#include "ulmo/smart/smart_gauze_table.h"

namespace {

bool IsHighCode(uint8_t code) { return code >= 241; }

bool IsAllZero(const tagINSROW& row) {
    return std::all_of(row.row.begin(), row.row.end(), [](uint8_t v) { return v == 0; });
}

// AddGauzeTurnRows fills the list of the row before the 1-based row it is given, so
// the row after this one names this row's list.
void TurnGauzes(InlayRowWork& w, uint16_t mask, int needle) {
    AddGauzeTurnRows(w.s, mask, needle, w.width, w.a + 1);
}

// The dot tuck beside a section the carrier enters with the pass: it ties the yarn
// to the neighbouring stitch.
void PutDotTuck(InlayRowWork& w, InlayTurn& t) {
    const int gap = CCPL::m_n1x1Tuck != 0 ? 2 : 1;
    int n = 0;
    if (w.s.m_nPassDrt == 0) {
        if (t.c == w.first) return;
        n = t.first - gap;
    } else {
        if (t.c == w.last) return;
        n = t.last + gap;
    }
    const uint8_t code = w.At(w.cur, n);
    if (code == 0 || CanInlayDotTuck(w.cur, w.left, w.right, w.sects[static_cast<size_t>(t.t)]) == 0) return;
    PutInlayCode(t.run.M(), n, code >= 141 && code <= 156 ? 5 : 4);
}

// The code M knits at a section needle holding k.
uint8_t StitchCode(InlayRowWork& w, const InlayTurn& t, int n, uint8_t k) {
    const uint8_t g = CCPL::GetGauzeFromYarnColor(k);
    if (g != 0 && g != t.c) return ZtStitch::kBackNoSelect;
    if (k >= 161 && k <= 176) return 1;
    if (k >= 141 && k <= 156) return 2;
    if (k >= 121 && k <= 136) return 3;
    if (!IsHighCode(k)) return k;
    // A high stitch knits on the front; a mark moving it to the front goes with it,
    // one moving it to the back leaves the front needle to the H row.
    const tagINSROW* mark = w.MarkRow();
    const uint8_t m = mark != nullptr ? w.At(mark->row.data(), n) : 0;
    switch (GetTranKnitBed(m)) {
        case 1: return m;
        case 2: return 0;
        default: return 8;
    }
}

// The pending drop row goes in twice, the pending transfer row once; at a crossing
// the section goes on with fresh rows while the row still holds drops or marks.
void PushPending(InlayRowWork& w, InlayTurn& t, bool goOn) {
    if (t.dropPending && t.drop) {
        w.List().push_back(*t.drop);
        w.List().push_back(std::move(*t.drop));
        t.drop.reset();
        t.dropPending = false;
        if (tagINSROW* dropRow = w.DropRow(); dropRow != nullptr && IsAllZero(*dropRow)) {
            w.s.m_pDropRows[static_cast<size_t>(w.r)].clear();
        }
        if (goOn && w.DropRow() != nullptr) t.drop.emplace(NewInsRow(w.width));
    }
    if (t.tranPending && t.tran) {
        t.tran->bFlag = 1;
        w.List().push_back(std::move(*t.tran));
        t.tran.reset();
        t.tranPending = false;
        if (tagINSROW* mark = w.MarkRow(); mark != nullptr && IsAllZero(*mark)) {
            w.s.m_pMarkRows[static_cast<size_t>(w.r)].reset();
        }
        if (goOn && w.MarkRow() != nullptr) t.tran.emplace(NewInsRow(w.width));
    }
}

// Carriers parked at needle n on the other side step out of the yarn's way and, unless
// drops or carriers lie just ahead, straight back.
void CrossParked(InlayRowWork& w, InlayTurn& t, int n) {
    SmartContext& s = w.s;
    if (t.d == 0 ? n > t.last - 3 : n < t.first + 2) return;
    uint16_t crossing = 0;
    for (int k = 1; k <= 16; ++k) {
        if (k != t.c && s.m_nGauzePos[k - 1] == n && s.m_nGauzeDrt[k - 1] != t.d) {
            crossing |= CCPL::GetMaskFromGauze(k);
        }
    }
    if (crossing == 0) return;
    PushPending(w, t, true);
    PushInlayMove(t.run, t.c, n, t.ReversedSide());
    TurnGauzes(w, crossing, n);
    t.run.m = PushInlayMove(t.run, t.c, n, t.OwnSide());
    const int safe = CCPL::m_nYintaSafe;
    const int lo = s.m_nPassDrt == 1 ? std::max(n - safe, 1) : n;
    const int hi = s.m_nPassDrt == 1 ? n : std::min(n + safe, w.width);
    const tagINSROW* dropRow = w.DropRow();
    const bool dropsAhead = dropRow != nullptr && CCheck::IsNull(dropRow->row.data(), lo, hi) == 0;
    if (dropsAhead || IsGauzeInSpan(s, w.sects, lo, hi) != 0) {
        t.deferred |= crossing;
    } else {
        TurnGauzes(w, crossing, n);
    }
}

// The section's needles in the carrier's travel order.
void WalkSection(InlayRowWork& w, InlayTurn& t) {
    const int step = t.d == 0 ? 1 : -1;
    const int end = t.d == 0 ? t.last : t.first;
    for (int n = t.d == 0 ? t.first : t.last; t.d == 0 ? n <= end : n >= end; n += step) {
        const uint8_t k = w.At(w.cur, n);
        PutInlayCode(t.run.M(), n, StitchCode(w, t, n, k));
        if (tagINSROW* dropRow = w.DropRow(); dropRow != nullptr && t.drop) {
            uint8_t* cell = InlayCell(*dropRow, n);
            if (cell != nullptr && (*cell == 17 || *cell == 15)) {
                PutInlayCode(*t.drop, n, *cell);
                *cell = 0;
                t.dropPending = true;
            }
        }
        if (tagINSROW* mark = w.MarkRow(); mark != nullptr && t.tran && w.EdgeOpen(t.t) && !IsHighCode(k)) {
            uint8_t* cell = InlayCell(*mark, n);
            if (cell != nullptr && *cell != 0) {
                PutInlayCode(*t.tran, n, *cell);
                *cell = 0;
                t.tranPending = true;
            }
        }
        const int resume = InlayNeckSteps(w, t, n);
        CrossParked(w, t, n);
        t.run.M().bDumu = 0;
        if (resume != 0) n = resume - step;
    }
}

// The high stitches knitted on the back in a return row H, and the transfer of the
// doubled loops to the bed the next row knits on.
void MakeHighStartRows(InlayRowWork& w, InlayTurn& t) {
    tagINSROW h = NewInsRow(w.width);
    h.bGauze = static_cast<uint8_t>(t.c);
    h.bSide = t.ReversedSide();
    std::optional<tagINSROW> x;
    tagINSROW* mark = w.MarkRow();
    for (int n = t.first; n <= t.last; ++n) {
        if (!IsHighCode(w.At(w.cur, n))) continue;
        uint8_t* cell = mark != nullptr ? InlayCell(*mark, n) : nullptr;
        const int bed = cell != nullptr ? GetTranKnitBed(*cell) : 0;
        if (bed == 2 || bed == 3) {
            PutInlayCode(h, n, *cell);
            *cell = 0;
        } else if (bed == 1) {
            *cell = 0;
        } else {
            PutInlayCode(h, n, 9);
        }
        if (const uint8_t code = GetBedTranCode(w.At(w.nxt, n)); code != 0) {
            if (!x) {
                x.emplace(NewInsRow(w.width));
                x->bFlag = 1;
            }
            PutInlayCode(*x, n, code);
        }
    }
    // Marks taken into H must not leave an empty mark row to be knitted.
    if (mark != nullptr && IsAllZero(*mark)) w.s.m_pMarkRows[static_cast<size_t>(w.r)].reset();
    w.List().push_back(std::move(h));
    if (x) w.List().push_back(std::move(*x));
    if (w.s.m_wAuxMask & t.bit) {
        PushInlayMove(t.run, t.c, w.s.m_nPassDrt == 0 ? t.first : t.last, t.OwnSide());
    }
}

}  // namespace

void KnitInlaySection(InlayRowWork& w, InlayTurn& t) {
    if (t.placeholder) {
        PutInlayCode(t.run.M(), t.first, ZtStitch::kBackNoSelect);
        return;
    }
    if (t.startSide) PutDotTuck(w, t);
    if (w.DropRow() != nullptr) t.drop.emplace(NewInsRow(w.width));
    if (w.MarkRow() != nullptr) t.tran.emplace(NewInsRow(w.width));
    if (!t.crossing) WalkSection(w, t);
    if (t.startSide && t.highStart) MakeHighStartRows(w, t);
    PushPending(w, t, false);
    for (int k = 1; k <= 16; ++k) {
        const uint16_t bit = CCPL::GetMaskFromGauze(k);
        if (t.deferred & bit) TurnGauzes(w, bit, w.s.m_nGauzePos[k - 1]);
    }
}

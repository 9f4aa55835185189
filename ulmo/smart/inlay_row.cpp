#include "ulmo/smart/inlay_row.h"

#include <algorithm>

#include "ulmo/model/ccheck.h"
#include "ulmo/model/ccpl.h"
#include "ulmo/model/cgauze.h"
#include "ulmo/model/row_stride.h"
#include "ulmo/model/status_codes.h"
#include "ulmo/smart/inlay_code.h"
#include "ulmo/smart/inlay_row_work.h"
#include "ulmo/smart/inlay_sect.h"
#include "ulmo/smart/sect_query.h"
#include "ulmo/smart/trocar_recs.h"

namespace {

// A carrier whose next section lies farther than this beyond an empty stretch of the
// row leaves and comes back from there.
constexpr int kRestartGap = 16;

// Inlay sections name their carrier 1-16; 0 for anything else.
int SectNamedGauze(const tagSUOGU& sect) {
    return ulmo::IsValidGauze(sect.bValue) ? sect.bValue : 0;
}

bool EmptyBetween(const InlayRowWork& w, int from, int to) {
    for (int n = std::max(from, 1); n <= std::min(to, w.width); ++n) {
        if (w.At(w.cur, n) != 0) return false;
    }
    return true;
}

// The nearest section before (step -1) or after (step 1) section t whose end is not
// below its start; -1 when none.
int NearestProperSect(const InlayRowWork& w, int t, int step) {
    for (int i = t + step; i >= 0 && i < static_cast<int>(w.sects.size()); i += step) {
        if (w.sects[static_cast<size_t>(i)].nEnd >= w.sects[static_cast<size_t>(i)].nStart) return i;
    }
    return -1;
}

// A wide empty stretch of the row separates the section from the nearest one on the
// carrier's way on (rightwards when d is 0).
bool WideGapOn(const InlayRowWork& w, const InlayTurn& t) {
    const int i = NearestProperSect(w, t.t, t.d == 0 ? 1 : -1);
    if (i < 0) return false;
    const tagSUOGU& other = w.sects[static_cast<size_t>(i)];
    if (t.d == 0) return other.nStart > t.last + kRestartGap && EmptyBetween(w, t.last + 1, other.nStart - 1);
    return other.nEnd + kRestartGap < t.first && EmptyBetween(w, other.nEnd + 1, t.first - 1);
}

void SetPos(InlayRowWork& w, InlayTurn& t, int p) {
    t.p = p;
    w.s.m_nGauzePos[t.c - 1] = static_cast<int16_t>(p);
}

// A carrier held at the end of a high start is released, one starting
// high on the start side is held.
void TakeHeldGauze(InlayRowWork& w, InlayTurn& t) {
    SmartContext& s = w.s;
    if (s.m_wAuxMask & t.bit) {
        PushInlayMove(t.run, t.c, s.m_nPassDrt == 1 ? t.first : t.last, t.ReversedSide());
        s.m_wAuxMask &= static_cast<uint16_t>(~t.bit);
    } else if (t.highStart) {
        s.m_wAuxMask |= t.bit;
    }
}

// Where the carrier starts its approach; a carrier new to the area clears the
// carriers in work out of its way on the start side, or crosses its section when it
// stands on the far side.
void PlaceEntry(InlayRowWork& w, InlayTurn& t) {
    SmartContext& s = w.s;
    int16_t& shift = s.m_nGauzeShift[t.c - 1];
    if (shift != 0) {
        shift = 0;
        SetPos(w, t, t.d == 0 ? t.first : t.last);
        return;
    }
    if (s.m_wInMask & t.bit) return;
    if (t.startSide) {
        const int count = static_cast<int>(w.sects.size());
        const bool rightwards = s.m_nPassDrt == 0;
        for (int i = rightwards ? t.t - 1 : t.t + 1; rightwards ? i >= 1 : i <= count - 2; i += rightwards ? -1 : 1) {
            const int k = SectNamedGauze(w.sects[static_cast<size_t>(i)]);
            const uint16_t bit = CCPL::GetMaskFromGauze(k);
            if (k == 0 || (s.m_wInMask & bit) == 0) continue;
            PushInlayMove(t.run, k, s.m_nGauzePos[k - 1], static_cast<uint8_t>(s.m_nGauzeDrt[k - 1] + 1));
            t.run.movedOut |= bit;
        }
    } else {
        t.crossing = true;
    }
    int p = t.d == 0 ? std::min(t.first, w.left + 3) : std::max(t.last, w.right - 3);
    if (!t.startSide) {
        if (t.d == 0 && p >= t.last) p = std::max(t.last - 1, 1);
        if (t.d == 1 && p <= t.first) p = std::min(t.first + 1, w.width);
    }
    SetPos(w, t, p);
    t.entering = true;
}

// The main row, with the entering carrier's edge tuck near the row's edge.
void PushMainRow(InlayRowWork& w, InlayTurn& t) {
    t.run.m = PushInlayRow(w, t.c, t.OwnSide());
    if (!t.entering) return;
    const int phase = t.run.phase % 4;
    if (t.d == 0 && w.left < t.first && t.first < w.left + 6) {
        PutInlayCode(t.run.M(), std::min(t.first, w.left + phase), 4);
    } else if (t.d == 1 && t.last < w.right && w.right < t.last + 6) {
        PutInlayCode(t.run.M(), std::max(t.last + 1, w.right - phase), 4);
    }
}

// Where the exit run takes the carrier; -1 when it has no section in the
// next row.
int ExitTarget(const InlayRowWork& w, const InlayTurn& t) {
    const tagSUOGU& sect = w.sects[static_cast<size_t>(t.t)];
    if (t.leaving) {
        if (IsNeckBeforeSect(w.cur, w.left, w.right, sect, t.d) == 0) return t.d == 0 ? w.right - 3 : w.left + 3;
        const int g = CCPL::GetNeckMidPos(w.cur, w.left, w.right);
        return t.d == 0 ? g : CCheck::GetLeftStart0_16(w.cur, g + 1, w.right);
    }
    if (!t.startSide || t.highStart) return 0;
    return GetSectLeftLimit(t.d, static_cast<uint8_t>(t.c), t.first, t.last, w.next);
}

// Whether the carrier leaves and where it goes. false when it leaves from
// the row's edge or before a wide gap without an exit run.
bool Exit(InlayRowWork& w, InlayTurn& t) {
    SmartContext& s = w.s;
    const tagSUOGU& sect = w.sects[static_cast<size_t>(t.t)];
    const int nextUse = FindGauzeNextRow(s, w.planes, w.width, w.canvas, w.records, w.stride, w.a + 1,
                                         static_cast<uint8_t>(t.c), &sect);
    const int delay = ulmo::g_nTflwYarnDelay;
    t.leaving = nextUse == 0 || (delay != 0 && nextUse - w.a > 2 * delay);
    if (t.leaving) {
        if (t.c == (t.d == 1 ? w.first : w.last)) return false;
        if (WideGapOn(w, t)) {
            t.restart = t.d == 1 ? t.first : t.last;
            return false;
        }
    } else if (w.next.empty()) {
        s.m_wCarryMask |= t.bit;
    }
    if (t.leaving && t.d == s.m_nSrcGauzeDrt[t.c - 1] && IsNeckAfterSect(w.cur, w.left, w.right, sect, t.d) == 0) {
        t.leaving = false;
        s.m_wPassMask |= t.bit;
    }
    t.target = ExitTarget(w, t);
    if (t.target < 1) {
        SetPos(w, t, t.d == 0 ? t.last : t.first);
    } else {
        InlayExitRun(t.run, t.first, t.last, t.target, t.leaving, t.highStart, t.placeholder);
        SetPos(w, t, t.target);
    }
    return true;
}

// The row's bind-off steps follow the first section done by its edge carrier.
void AddBindOff(InlayRowWork& w, InlayTurn& t) {
    SmartContext& s = w.s;
    if (w.trocarDone || !w.done[static_cast<size_t>(t.t)] || t.placeholder) return;
    if (t.c != w.first && t.c != w.last) return;
    if (s.m_pTrocarRecs[static_cast<size_t>(w.r)].empty()) return;
    w.trocarDone = true;
    const int steps = AddTrocarRecSteps(s, w.width, w.r, s.m_nPassDrt == 0 ? 1 : 0, static_cast<uint8_t>(t.c));
    if (steps <= 0 || t.p == 0) return;
    // The steps carry the carrier back along the run; it stays on the needles.
    const int p = s.m_nPassDrt == 0 ? t.p - steps : t.p + steps;
    SetPos(w, t, std::clamp(p, 1, w.width));
}

// The carrier's state for the next section and the next row.
void Bookkeep(InlayRowWork& w, InlayTurn& t) {
    SmartContext& s = w.s;
    if (t.leaving) {
        SetPos(w, t, 0);
        s.m_wPassMask &= static_cast<uint16_t>(~t.bit);
    } else if (t.target == -1) {
        bool gone = t.d == 0 ? w.right - 3 < t.last : t.first < w.left + 3;
        if (!gone && WideGapOn(w, t)) {
            gone = true;
            t.restart = t.d == 0 ? t.last : t.first;
        }
        if (gone) {
            SetPos(w, t, 0);
            s.m_wCarryMask &= static_cast<uint16_t>(~t.bit);
        } else {
            // A one-needle stand-in keeps the carrier's place in the next row.
            tagPENDSECT& pend = s.m_stPendSect[t.c - 1];
            pend.nPending = 1;
            pend.nStart = static_cast<int16_t>(s.m_nPassDrt == 0 ? t.last : t.first);
            pend.nEnd = static_cast<int16_t>(pend.nStart - 1);
            pend.nDone = 0;
        }
    }
    if (t.startSide) w.done[static_cast<size_t>(t.t)] = 1;
    s.m_nGauzeDrt[t.c - 1] = s.m_nGauzeDrt[t.c - 1] != 0 ? 0 : 1;
    s.m_wInMask |= t.bit;
    if (t.p == 0) s.m_wInMask &= static_cast<uint16_t>(~t.bit);
    if (t.restart != 0) s.m_nGauzeShift[t.c - 1] = static_cast<int16_t>(t.restart);
    for (int k = 1; k <= 16; ++k) {
        if (t.run.movedOut & CCPL::GetMaskFromGauze(k)) {
            PushInlayMove(t.run, k, s.m_nGauzePos[k - 1], static_cast<uint8_t>(2 - s.m_nGauzeDrt[k - 1]));
        }
    }
    AddBindOff(w, t);
}

void RunSection(InlayRowWork& w, int index) {
    SmartContext& s = w.s;
    const tagSUOGU& sect = w.sects[static_cast<size_t>(index)];
    const int c = SectNamedGauze(sect);
    if (c == 0) {
        // A section without a carrier has nobody to knit it.
        w.done[static_cast<size_t>(index)] = 1;
        return;
    }
    const int d = s.m_nGauzeDrt[c - 1] != 0 ? 1 : 0;
    InlayTurn t{.run = InlayRun{s, w.planes, w.width, w.canvas, w.r, c, d, s.BackPhase(c)}};
    t.t = index;
    t.c = c;
    t.bit = CCPL::GetMaskFromGauze(c);
    t.first = sect.nStart;
    t.last = sect.nEnd;
    t.d = d;
    t.p = s.m_nGauzePos[c - 1];
    t.startSide = d == s.m_nPassDrt;
    t.highStart = t.startSide && w.At(w.cur, t.first) >= 241;
    TakeHeldGauze(w, t);
    PlaceEntry(w, t);
    PushMainRow(w, t);
    const int target = t.d == 0 ? (t.crossing ? t.last + 1 : t.first) : (t.crossing ? t.first - 1 : t.last);
    InlayApproachRun(t.run, w.sects, t.t, t.p, target, t.entering, t.startSide);
    if (t.last < t.first) {
        t.placeholder = true;
        t.last = t.first;
    }
    KnitInlaySection(w, t);
    const bool phased = Exit(w, t) && t.run.phased;
    if (phased) s.BackPhase(c) = static_cast<uint8_t>((s.BackPhase(c) + 1) % 8);
    Bookkeep(w, t);
}

// Transfer marks left in the mark row go into rows of their own, section by
// section in the pass order, with carriers parked next to them moved aside first.
void SplitMarkRow(InlayRowWork& w) {
    SmartContext& s = w.s;
    if (w.MarkRow() == nullptr) return;
    const int count = static_cast<int>(w.sects.size());
    const bool rightwards = s.m_nPassDrt == 0;
    const int safe = CCPL::m_nYintaSafe;
    uint16_t noted = 0;
    InlayRun list{s, w.planes, w.width, w.canvas, w.r, 0, 0, 0};
    for (int k = rightwards ? 1 : count - 2; rightwards ? k <= count - 1 : k >= 0; k += rightwards ? 1 : -1) {
        tagINSROW* mark = w.MarkRow();
        const tagSUOGU& parked = w.sects[static_cast<size_t>(rightwards ? k - 1 : k + 1)];
        const int q = SectNamedGauze(parked);
        const int pq = q != 0 ? s.m_nGauzePos[q - 1] : 0;
        if (pq != 0) {
            const int from = rightwards ? pq + 1 : std::max(pq - safe, 1);
            const int to = rightwards ? std::min(pq + safe, w.width) : pq - 1;
            if (CCheck::IsNull(mark->row.data(), from, std::min(to, static_cast<int>(mark->row.size()))) == 0) {
                PushInlayMove(list, q, pq, static_cast<uint8_t>(s.m_nGauzeDrt[q - 1] + 1));
                noted |= CCPL::GetMaskFromGauze(q);
            }
        }
        tagINSROW tran = NewInsRow(w.width);
        tran.bFlag = 1;
        bool moved = false;
        const tagSUOGU& sect = w.sects[static_cast<size_t>(k)];
        for (int n = std::max<int>(sect.nStart, 1); n <= std::min<int>(sect.nEnd, w.width); ++n) {
            uint8_t* cell = InlayCell(*mark, n);
            if (cell == nullptr || *cell == 0) continue;
            PutInlayCode(tran, n, *cell);
            *cell = 0;
            moved = true;
        }
        if (moved) w.List().push_back(std::move(tran));
        if (CCheck::IsNull(mark->row.data(), 1, static_cast<int>(mark->row.size())) != 0) {
            s.m_pMarkRows[static_cast<size_t>(w.r)].reset();
            break;
        }
    }
    for (int i = rightwards ? count - 1 : 0; rightwards ? i >= 0 : i < count; i += rightwards ? -1 : 1) {
        const int q = SectNamedGauze(w.sects[static_cast<size_t>(i)]);
        const uint16_t bit = CCPL::GetMaskFromGauze(q);
        if (q == 0 || (noted & bit) == 0) continue;
        PushInlayMove(list, q, s.m_nGauzePos[q - 1], static_cast<uint8_t>(2 - s.m_nGauzeDrt[q - 1]));
        noted &= static_cast<uint16_t>(~bit);
    }
}

bool SetUpInlayRow(InlayRowWork& w) {
    SmartContext& s = w.s;
    w.left = CCheck::GetLeftStart0_16(w.cur, 1, w.width);
    w.right = CCheck::GetRghtEnd0_16(w.cur, 1, w.width);
    if (s.m_wCarryMask != 0) {
        const uint16_t mask = s.m_pGauzeInfo != nullptr ? s.m_pGauzeInfo[w.r].wGauzeMask : 0;
        // An empty plan has no lowest carrier to stand at the edges.
        if (mask == 0) {
            s.Stop(ZT_ST_GAUZE_POS_ERROR, w.r);
            return false;
        }
        w.first = w.last = CCPL::GetMinIndex(mask);
    } else {
        w.first = CCPL::HasYarnColor(w.cur, w.left, w.right);
        w.last = CCPL::GetRghtEndYarn(w.cur, w.left, w.right);
    }
    if (const tagINSROW* mark = w.MarkRow()) {
        w.edgeMask = GetSectEdgeTranMask(w.sects, mark->row.data(), w.width, s.m_nPassDrt);
    }
    w.done.assign(w.sects.size(), 0);
    return true;
}

}  // namespace

size_t PushInlayRow(InlayRowWork& w, int c, uint8_t side) {
    tagINSROW row = NewInsRow(w.width);
    row.bGauze = static_cast<uint8_t>(c);
    row.bSide = side;
    w.List().push_back(std::move(row));
    return w.List().size() - 1;
}

void ExpandInlayRow(SmartContext& s, const uint8_t* const* planes, int width, int canvas,
                    const uint8_t* records, int stride, int a, const std::vector<tagSUOGU>& /*prev*/,
                    const std::vector<tagSUOGU>& sects, const std::vector<tagSUOGU>& next) {
    if (planes == nullptr || records == nullptr || width < 1 || a < 1 || a > canvas) return;
    const size_t rows = static_cast<size_t>(canvas);
    for (auto* lists : {&s.m_pInsRows, &s.m_pDropRows, &s.m_pTrocarRecs}) {
        if (lists->size() < rows) lists->resize(rows);
    }
    if (s.m_pMarkRows.size() < rows) s.m_pMarkRows.resize(rows);
    // Drops and marks are read needle by needle over the whole width.
    if (auto& mark = s.m_pMarkRows[static_cast<size_t>(a - 1)]; mark && static_cast<int>(mark->row.size()) < width) {
        mark->row.resize(static_cast<size_t>(width), 0);
    }
    if (InsRowList& drops = s.m_pDropRows[static_cast<size_t>(a - 1)]; !drops.empty() && static_cast<int>(drops.front().row.size()) < width) {
        drops.front().row.resize(static_cast<size_t>(width), 0);
    }
    const size_t rowStride = static_cast<size_t>(ulmo::RowStride(width));
    InlayRowWork w{s, planes, width, canvas, records, stride, a, a - 1,
                   planes[0] + static_cast<size_t>(a - 1) * rowStride,
                   a < canvas ? planes[0] + static_cast<size_t>(a) * rowStride : nullptr, sects, next};
    if (!SetUpInlayRow(w)) return;
    // A section on the start side is done in one turn, one on the far side turns its
    // carrier with the first, so no row needs more than two turns a section.
    const size_t limit = 2 * sects.size();
    for (size_t turns = 0;; ++turns) {
        const int index = NextInlaySect(s, sects, w.done);
        if (index < 0 || index >= static_cast<int>(sects.size())) break;
        if (turns == limit) {
            s.Stop(ZT_ST_KNIT_TYPE_ERROR, w.r);
            return;
        }
        RunSection(w, index);
        if (s.m_nStopStatus != 0) return;
    }
    SplitMarkRow(w);
}

#include "ulmo/smart/part_tflw_pass.h"

#include <algorithm>
#include <cstddef>

#include "ulmo/model/ccheck.h"
#include "ulmo/model/ccpl.h"
#include "ulmo/model/row_stride.h"
#include "ulmo/model/status_codes.h"
#include "ulmo/model/stitch_codes.h"
#include "ulmo/smart/part_tflw_pass_order.h"
#include "ulmo/smart/part_tflw_pass_rules.h"
#include "ulmo/smart/part_tflw_pass_turn.h"
#include "ulmo/smart/part_tflw_takeout.h"
#include "ulmo/smart/sect_query.h"

namespace {

bool SetUpTflwRow(TflwRowWork& w) {
    SmartContext& s = w.s;
    w.left = CCheck::GetLeftStart0_16(w.cur, 1, w.width);
    w.right = CCheck::GetRghtEnd0_16(w.cur, 1, w.width);
    if (s.m_wCarryMask != 0) {
        const uint16_t mask = s.m_pGauzeInfo != nullptr ? s.m_pGauzeInfo[w.row - 1].wGauzeMask : 0;
        // An empty plan has no lowest carrier to stand at the edges.
        if (mask == 0) {
            s.Stop(ZT_ST_GAUZE_POS_ERROR, w.row - 1);
            return false;
        }
        w.leftYarn = w.rightYarn = static_cast<uint8_t>(CCPL::GetMinIndex(mask));
        w.ownRow = false;
    } else {
        w.leftYarn = CCPL::HasYarnColor(w.cur, 1, w.width);
        w.rightYarn = CCPL::GetRghtEndYarn(w.cur, 1, w.width);
    }
    w.backSpan.assign(static_cast<size_t>(w.width) + 1, 0);
    for (const tagSUOGU& sect : w.sects) {
        if (sect.bValue2 != 2) continue;
        for (int n = std::max<int>(sect.nStart, 1); n <= std::min<int>(sect.nEnd, w.width); ++n) w.backSpan[n] = 1;
    }
    w.done.assign(w.sects.size(), 0);
    if (w.next.empty() && !CarryTflwRunOver(w)) return false;
    w.triple = HasTripleSect(w.sects, w.left, w.right) != 0;
    return true;
}

// The previous row's section reaching farther on the row's start side
// widens the pass; a pending shift brings the carrier back with 186 on the way.
void ReachFromPrevRow(TflwRowWork& w, TflwTurn& t) {
    SmartContext& s = w.s;
    tagINSROW& p = w.List()[t.pass];
    const int u = GetSectRightLimit(s.m_nPassDrt, static_cast<uint8_t>(t.k), t.first, t.last, w.prev);
    if (u >= 1 && (u > w.left + 2 || t.first <= w.left) && (u < w.right - 2 || t.last >= w.right)) {
        if (s.m_nPassDrt == 1) {
            if (u == t.last + 1)
                PutCode(p, u, ZtStitch::kBackNoSelect);
            else
                t.wLast = u;
        } else {
            if (u == t.first - 1)
                PutCode(p, u, ZtStitch::kBackNoSelect);
            else
                t.wFirst = u;
        }
    }
    int16_t& shift = s.m_nGauzeShift[t.k - 1];
    if (shift != 0) {
        int16_t& pos = s.m_nGauzePos[t.k - 1];
        const int to = pos + shift;
        for (int n = pos; n != to; n += shift > 0 ? 1 : -1) PutCode(p, n, ZtStitch::kBackNoSelect);
        pos = static_cast<int16_t>(to);
        shift = 0;
    }
}

// The anchoring tuck where the section starts inside another's reach.
void PlanAnchoringTuck(TflwRowWork& w, TflwTurn& t) {
    const int f = t.from;
    const int dir = t.side == 1 ? 1 : -1;
    t.t = GetSectReachKind(w.sects, t.g, w.s.m_nPassDrt, w.width);
    if (t.t != 0 && (w.s.m_nBackType == 2 || w.s.m_nBackType == 3)) t.t = 4;
    if (!t.along) t.t = 0;
    if (t.t == 4) t.tuck = f + dir;
    if (t.t == 5) {
        t.tuck = f + dir * (f % 2 == 0 ? 1 : 2);
        if (CanTuckFront(w.prev, w.sects, t.tuck, t.side)) {
            t.t = 4;
            t.tuck = f + dir;
        }
    }
}

// The carrier's way to its section: 186 when it stands close, else the walk
// starts where it stands.
void Approach(TflwRowWork& w, TflwTurn& t) {
    tagINSROW& p = w.List()[t.pass];
    const int pos = w.s.m_nGauzePos[t.k - 1];
    if (t.side == 1) {
        if (pos <= t.wLast + 3) {
            for (int n = t.wLast + 1; n <= pos; ++n) PutCode(p, n, ZtStitch::kBackNoSelect);
        } else {
            t.from = pos;
        }
    } else if (pos >= t.wFirst - 3) {
        for (int n = pos; n <= t.wFirst - 1; ++n) {
            if (GetCode(p, n) == 0) PutCode(p, n, ZtStitch::kBackNoSelect);
        }
    } else {
        t.from = pos;
    }
}

// The next row's section of the carrier reaching farther in the pass direction
// extends the pass; none at all asks whether the carrier leaves.
void ReachIntoNextRow(TflwRowWork& w, TflwTurn& t) {
    if (!t.along) return;
    t.e = GetSectLeftLimit(t.side, static_cast<uint8_t>(t.k), t.first, t.last, w.next);
    if (w.s.m_wPassMask & t.bit) {
        t.e = -1;
        t.t = 0;
    }
    if (t.e >= 1 && (t.side == 1 ? t.e <= t.wFirst - 2 : t.e >= t.wLast + 2)) {
        t.to = t.landing = t.e;
        t.extended = true;
        CheckTflwEdgeGauze(w, t);
    } else if (t.e == -1) {
        DecideTflwTakeOut(w, t);
    }
}

// The tuck goes into the pass that first knitted; a back tuck in a leftward
// row stays only beside an own stitch, or passes to the own stitch one further left.
void PlaceAnchoringTuck(TflwRowWork& w, TflwTurn& t) {
    if (t.t == 0 || t.tuckPass < 0) return;
    tagINSROW& p = w.List()[static_cast<size_t>(t.tuckPass)];
    PutCode(p, t.tuck, static_cast<uint8_t>(t.t));
    if (t.t != 5 || w.s.m_nPassDrt != 1) return;
    const uint8_t one = GetCode(p, t.tuck - 1);
    const uint8_t two = GetCode(p, t.tuck - 2);
    if (one == 8) return;
    if (one != 9 && two == 8) PutCode(p, t.tuck - 2, 6);
    PutCode(p, t.tuck, 0);
}

// Where the carrier stands after the pass.
void CompleteTurn(TflwRowWork& w, TflwTurn& t) {
    SmartContext& s = w.s;
    tagINSROW& p = w.List()[t.pass];
    int16_t& shift = s.m_nGauzeShift[t.k - 1];
    const bool leftwards = s.m_nPassDrt == 1;
    if (t.along) {
        w.done[t.g] = 1;
        int close = -1;
        for (size_t i = 0; i < w.sects.size() && close < 0; ++i) {
            const tagSUOGU& sect = w.sects[i];
            if (w.done[i]) continue;
            if (leftwards ? t.landing - 3 < sect.nStart && sect.nStart < t.landing
                          : t.landing < sect.nEnd && sect.nEnd < t.landing + 3) {
                close = leftwards ? sect.nStart : sect.nEnd;
            }
        }
        if (close >= 0) {
            // The next section starts right here: park on it and come back from there.
            t.landing = close;
            PutCode(p, close, ZtStitch::kBackNoSelect);
            shift = static_cast<int16_t>(leftwards ? 2 : -2);
        } else if ((s.m_wInMask & t.bit) == 0) {
            // A carrier's first pass overshoots, so the yarn lies clear of the edge.
            if (leftwards) {
                shift = static_cast<int16_t>(std::min(t.landing - 1, 2));
                t.landing -= shift;
                for (const int n : {t.landing + 1, t.landing}) {
                    if (GetCode(p, n) == 0) PutCode(p, n, ZtStitch::kFrontNoSelect);
                }
            } else {
                shift = -2;
                t.landing += 2;
                PutCode(p, t.landing - 1, ZtStitch::kFrontNoSelect);
                if (GetCode(p, t.landing) == 0) PutCode(p, t.landing, ZtStitch::kFrontNoSelect);
            }
            p.bKnitType = 1;
        }
    } else if (!t.takeOut) {
        const int dir = t.Step();
        PutCode(p, t.landing + dir, ZtStitch::kFrontNoSelect);
        PutCode(p, t.landing + 2 * dir, ZtStitch::kFrontNoSelect);
        t.landing += 2 * dir;
        p.bKnitType = 1;
    }
    if ((s.m_wPassMask & t.bit) && t.takeOut) {
        s.m_wPassMask &= static_cast<uint16_t>(~t.bit);
        w.done[t.g] = 1;
    }
}

// Once the row is complete, the codes the row held before its stitches were
// rewritten go into a pass of their own under the section that completed it.
void MoveKeptCodes(TflwRowWork& w, const TflwTurn& t) {
    std::optional<tagINSROW>& kept = w.s.m_pMarkRows[w.row - 1];
    if (!kept) return;
    if (w.s.m_nPassDrt == 1 ? t.last == w.right : t.first == w.left) return;
    tagINSROW q = NewInsRow(w.width);
    bool moved = false;
    for (int n = std::max(t.first, 1); n <= std::min(t.last, w.width); ++n) {
        uint8_t& code = kept->row[n - 1];
        if (code == 0 || HasSectBreak(n, w.done.data(), static_cast<int>(w.sects.size()), w.sects)) continue;
        q.row[n - 1] = code;
        code = 0;
        moved = true;
    }
    if (!moved) return;
    q.bFlag = 1;
    w.List().push_back(std::move(q));
    if (CCheck::IsNull(kept->row.data(), 1, w.width)) kept.reset();
}

void RunTurn(TflwRowWork& w) {
    SmartContext& s = w.s;
    std::fill(std::begin(w.moveMask), std::end(w.moveMask), 0);
    w.keepActive = false;
    TflwTurn t;
    t.g = PickPartTflwSect(s, w.sects, w.width, w.done.data(), w.left, w.right);
    const tagSUOGU& sect = w.sects[static_cast<size_t>(t.g)];
    t.colour = sect.bValue;
    t.k = CCPL::GetGauzeFromYarnColor(t.colour);
    if (t.k == 0) {
        // A section without a carrier has nobody to knit it.
        w.done[t.g] = 1;
        return;
    }
    t.bit = CCPL::GetMaskFromGauze(t.k);
    t.first = t.wFirst = sect.nStart;
    t.last = t.wLast = sect.nEnd;
    if (s.m_wPassMask & t.bit) MakeTflwReturnRow(w, t);
    t.side = s.m_nGauzeDrt[t.k - 1];
    t.along = t.side == s.m_nPassDrt;
    t.pass = PushTflwRow(w, static_cast<uint8_t>(t.k), t.SideByte());
    ReachFromPrevRow(w, t);
    t.from = t.side == 1 ? t.wLast : t.wFirst;
    t.to = t.landing = t.side == 1 ? t.wFirst : t.wLast;
    PlanAnchoringTuck(w, t);
    Approach(w, t);
    ReachIntoNextRow(w, t);
    t.passStart = t.from;
    t.phase = s.BackPhase(t.k);
    t.cancelled = IsTflwWalkCancelled(w, t);
    WalkTflwPass(w, t);
    PlaceAnchoringTuck(w, t);
    if (t.e >= 1 && !t.extended) {
        // The next row's section reaches one needle farther: travel there.
        t.landing = t.side == 1 ? t.wFirst - 1 : t.wLast + 1;
        PutCode(w.List()[t.pass], t.landing, ZtStitch::kBackNoSelect);
    }
    if (t.takeOut) MakeTflwTakeOutPass(w, t);
    if (t.used) s.BackPhase(t.k) = StepTflwBackPhase(s, t.k, w.flag, t.phase);
    CompleteTurn(w, t);
    s.m_nGauzeDrt[t.k - 1] ^= 1;
    s.m_nGauzePos[t.k - 1] = static_cast<int16_t>(t.landing);
    s.m_wInMask |= t.bit;
    if (t.takeOut) {
        w.List()[t.pass].bTag = 'B';
        if (!w.keepActive) s.m_wInMask &= static_cast<uint16_t>(~t.bit);
    }
    MoveKeptCodes(w, t);
}

}  // namespace

size_t PushTflwRow(TflwRowWork& w, uint8_t gauze, uint8_t side) {
    tagINSROW r = NewInsRow(w.width);
    r.bGauze = gauze;
    r.bSide = side;
    w.List().push_back(std::move(r));
    return w.List().size() - 1;
}

size_t PushTflwTravelRow(TflwRowWork& w, int needle, uint8_t gauze, uint8_t side, bool move) {
    const size_t i = PushTflwRow(w, gauze, side);
    PutCode(w.List()[i], needle, ZtStitch::kBackNoSelect);
    if (move) w.List()[i].nMoveRow = 1;
    return i;
}

void BuildPartTflwPasses(SmartContext& s, const uint8_t* const* planes, int width, int canvas,
                         const uint8_t* records, int stride, int row, int flag,
                         const std::vector<tagSUOGU>& prev, const std::vector<tagSUOGU>& sects,
                         std::vector<tagSUOGU>& next) {
    if (planes == nullptr || width < 1 || row < 2 || row > canvas) return;
    for (auto* lists : {&s.m_pInsRows, &s.m_pDropRows}) {
        if (static_cast<int>(lists->size()) < canvas) lists->resize(static_cast<size_t>(canvas));
    }
    if (static_cast<int>(s.m_pMarkRows.size()) < canvas) s.m_pMarkRows.resize(static_cast<size_t>(canvas));
    // The kept codes are read needle by needle over the whole width.
    if (auto& kept = s.m_pMarkRows[static_cast<size_t>(row - 1)]; kept && static_cast<int>(kept->row.size()) < width) {
        kept->row.resize(static_cast<size_t>(width), 0);
    }
    const size_t rowStride = static_cast<size_t>(ulmo::RowStride(width));
    TflwRowWork w{s, planes, width, canvas, records, stride, row, flag,
                  planes[0] + static_cast<size_t>(row - 1) * rowStride,
                  row < canvas ? planes[0] + static_cast<size_t>(row) * rowStride : nullptr,
                  prev, sects, next};
    if (!SetUpTflwRow(w)) return;
    // Each along pass completes its section and each against pass turns its carrier
    // along, so a row needs at most two turns a section.
    const size_t limit = 2 * sects.size();
    for (size_t turns = 0; std::find(w.done.begin(), w.done.end(), 0) != w.done.end(); ++turns) {
        if (turns == limit) {
            s.Stop(ZT_ST_KNIT_TYPE_ERROR, row - 1);
            return;
        }
        RunTurn(w);
    }
}

/*
 * Turns one carrier pass into needle codes and adds extra rows where the carrier has to stop on
 * the way. For each needle the walk writes a code, then either moves parked carriers aside or, at
 * the section's edge, splits the pass; the neck hook then chooses the next needle. Both of those
 * steps append rows and set t.pass to the row that continues the pass, so the writers look the row
 * up by that index at each needle.
 */
#include <algorithm>
#include <cstdint>

#include "ulmo/model/ccpl.h"
#include "ulmo/model/stitch_codes.h"
#include "ulmo/smart/part_tflw_neck.h"
#include "ulmo/smart/part_tflw_pass_rules.h"
#include "ulmo/smart/part_tflw_pass_turn.h"
#include "ulmo/smart/sect_query.h"
#include "ulmo/smart/smart_rows.h"

namespace {

uint8_t FrontTwin(uint8_t code) {
    return code >= 141 && code <= 156 ? static_cast<uint8_t>(code + 20) : code;
}

bool IsBackCode(uint8_t code) { return CCPL::IsBackKnitColor(code, 1) != 0; }

// A pending section of the carrier only travels: its needles carry 186.
bool TravelsOnly(const TflwRowWork& w, const TflwTurn& t) {
    return w.s.m_stPendSect[t.k - 1].nDone != 0 && t.e < 1 && !t.takeOut;
}

// Needles the pass travels over before its section, and every needle of a pass against
// the row direction: backing behind the other carriers.
void WriteBacking(TflwRowWork& w, TflwTurn& t, int n) {
    tagINSROW& p = w.List()[t.pass];
    // The last two needles before the section carry only 186, even over a code already there: with
    // wFirst 20 and a pass to the right, these are needles 18 and 19.
    if (t.along && (t.side == 1 ? n <= t.wLast + 2 : n >= t.wFirst - 2)) {
        PutCode(p, n, ZtStitch::kBackNoSelect);
    } else if (GetCode(p, n) != 0 || n < w.left || n > w.right) {
        return;
    } else if (IsTflwBackNeedle(w.s, n, w.flag, t.phase)) {
        t.used = true;
        if (const uint8_t tuck = TflwBackTuckCode(w, n); tuck != 0) {
            PutCode(p, n, tuck);
            return;
        }
        PutCode(p, n, ZtStitch::kBackKnit);
        t.backStitch = true;
        p.bDumu = CCPL::m_stDumu.bDig;
        // The row number is 1-based, so index row - 1 is this source row and index row the one
        // after it. An existing mark row is preferred; without one, a pass along the row direction
        // marks one row higher than a pass against it.
        const int index = HasTflwMarkRow(w, w.row - 1) ? w.row - 1
                          : HasTflwMarkRow(w, w.row) ? w.row
                          : t.along ? w.row + 1 : w.row;
        if (w.row + 1 < w.canvas) MarkDropNeedle(w.s, index, w.width, n);
    } else if (IsTflwTuckNeedle(w.s, n, w.flag, t.phase)) {
        t.used = true;
        PutCode(p, n, IsBackCode(w.At(w.cur, n)) ? ZtStitch::kBackTuck : ZtStitch::kFrontTuck);
    } else {
        PutCode(p, n, ZtStitch::kBackNoSelect);
    }
}

// The section of an along pass, and the needles beyond it when the pass is extended.
void WriteBody(TflwRowWork& w, TflwTurn& t, int n, uint8_t a) {
    tagINSROW& p = w.List()[t.pass];
    if (a == 0 || a == ZtStitch::kBackNoSelect || a == 16 || a == 255) {
        if (TravelsOnly(w, t)) PutCode(p, n, ZtStitch::kBackNoSelect);
        return;
    }
    // The pass's own colour knits on the front, the other colours' needles on the back.
    if (a == t.colour) {
        PutCode(p, n, ZtStitch::kFrontKnitNoLink);
        if (t.tuckPass < 0) t.tuckPass = static_cast<long>(t.pass);
        t.stitched = true;
        return;
    }
    if (IsFreeMacroColor(a)) {
        PutCode(p, n, a);
        return;
    }
    if (TravelsOnly(w, t)) {
        PutCode(p, n, ZtStitch::kBackNoSelect);
        return;
    }
    const uint8_t code = w.backSpan[n] ? ZtStitch::kBackNoSelect : ZtStitch::kBackKnitNoLink;
    PutCode(p, n, code);
    if (t.tuckPass < 0) {
        t.tuckPass = static_cast<long>(t.pass);
        // A tuck the walk has already passed would sit behind a foreign stitch.
        if (code == ZtStitch::kBackKnitNoLink && t.t != 0 &&
            (t.side == 1 ? t.tuck <= n : t.tuck >= n))
            t.t = 0;
    }
    t.stitched = true;
}

void WriteNeedle(TflwRowWork& w, TflwTurn& t, int n) {
    tagINSROW& p = w.List()[t.pass];
    const uint8_t raw = w.At(w.cur, n);
    const uint8_t a = FrontTwin(raw);
    if (a == ZtStitch::kBindOff && (w.s.m_wInMask & t.bit)) {
        PutCode(p, n, ZtStitch::kBindOff);
        // The bind-off steps later run in the pass's direction.
        if (p.bKnitType == 0) p.bKnitType = t.side == 1 ? 4 : 3;
        return;
    }
    if (!w.ownRow && (w.s.m_wCarryMask & t.bit) == 0) {
        PutCode(p, n, raw);
        return;
    }
    if (t.along) {
        const tagSUOGU sect{t.colour, static_cast<int16_t>(t.first), static_cast<int16_t>(t.last), 0};
        if (int x = GetSectBackCode(sect, a, n); x != 0) {
            if (x == ZtStitch::kFrontTuck && w.s.m_nBackType == 1 &&
                CCPL::GetRghtFirstYarnColor(w.cur, 1, n) != t.colour) {
                x = ZtStitch::kBackKnitNoLink;
            }
            PutCode(p, n, static_cast<uint8_t>(x));
            return;
        }
    }
    // For a pass to the left, needles above wLast come before the section and get backing; those
    // below wFirst belong to an extension and get body codes.
    if (!t.along || (t.side == 1 ? n > t.wLast : n < t.wFirst)) {
        WriteBacking(w, t, n);
        return;
    }
    WriteBody(w, t, n, a);
}

// Moves the carriers parked at needle n out of the pass's way; false when none stands
// there.
bool MoveBlockingGauzes(TflwRowWork& w, TflwTurn& t, int n) {
    SmartContext& s = w.s;
    const uint16_t m = GetBlockingGauzes(s, n, t.k - 1, t.passStart, t.landing);
    if (m == 0) return false;
    const auto k = static_cast<uint8_t>(t.k);
    PushTflwTravelRow(w, n, k, t.OppositeSideByte(), true);
    int handled = 0;
    for (int j = 1; j <= 16; ++j) {
        if ((m & CCPL::GetMaskFromGauze(j)) == 0) continue;
        // Two carriers share a move row.
        if (handled++ % 2 == 1) {
            w.List().back().wGauze2 = static_cast<uint16_t>(j);
        } else {
            PushTflwTravelRow(w, n, static_cast<uint8_t>(j), s.m_nGauzeDrt[j - 1] + 1, true);
        }
        s.m_nGauzeDrt[j - 1] ^= 1;
    }
    // This row continues the pass. The rows pushed below follow it in the list, so the parked
    // carriers return only after the pass has gone by, although t.pass is set to it only at the
    // end.
    const size_t b = PushTflwTravelRow(w, n, k, t.SideByte(), false);
    t.backStitch = false;
    t.stitched = false;
    const int y = CCPL::m_nYintaSafe;
    const bool leftwards = s.m_nPassDrt == 1;
    for (int j = 1; j <= 16; ++j) {
        if ((m & CCPL::GetMaskFromGauze(j)) == 0) continue;
        const int jSide = s.m_nGauzeDrt[j - 1];
        // Near means in the stretch an unfinished section's carrier still has to cover. With a
        // margin of 4, a section 30-50 and its carrier at 25, side 1 makes needles 22 to 49 near,
        // and side 0 needles 26 to 53.
        bool near = false;
        for (int i = 0; i < static_cast<int>(w.sects.size()) && !near; ++i) {
            const int ki = CCPL::GetGauzeFromYarnColor(w.sects[i].bValue);
            if (w.done[i] || i == t.g || ki == 0 || ki == j) continue;
            const int lo = std::min<int>(w.sects[i].nStart, s.m_nGauzePos[ki - 1]);
            const int hi = std::max<int>(w.sects[i].nEnd, s.m_nGauzePos[ki - 1]);
            near = jSide == 1 ? lo - y < n && n < hi : lo < n && n < hi + y;
        }
        bool stuck = false;
        if (near) {
            // Looks for a carrier between this needle and the landing, within the margin. If there
            // is one, its move mask takes over this carrier and those already waiting on it, so
            // that they can move along with it later.
            int m2 = 1;
            for (; m2 <= 16; ++m2) {
                const int pos = s.m_nGauzePos[m2 - 1];
                if (jSide == 1 ? pos < n && pos > t.landing && pos > n - 1 - y
                               : pos > n && pos < t.landing && pos < n + y + 1) {
                    break;
                }
            }
            if (m2 <= 16) {
                w.moveMask[m2 - 1] |= w.moveMask[j - 1] | CCPL::GetMaskFromGauze(j);
            } else {
                stuck = true;
            }
        }
        bool safe = !stuck;
        for (int o = 1; o <= 16 && safe; ++o) {
            if (o == j || o == t.k) continue;
            const int pos = s.m_nGauzePos[o - 1];
            const int at = s.m_nGauzePos[j - 1];
            if (leftwards ? at - y - 1 < pos && pos < at : at < pos && pos < at + y + 1) safe = false;
        }
        // A stuck carrier returns at once; any other stays moved aside while a third carrier
        // stands within the margin on the side the row runs to.
        if (!stuck && !safe) continue;
        // Carriers waiting on this one go first, each from its own position.
        for (int o = 1; o <= 16; ++o) {
            if ((w.moveMask[j - 1] & CCPL::GetMaskFromGauze(o)) == 0) continue;
            PushTflwTravelRow(w, s.m_nGauzePos[o - 1], static_cast<uint8_t>(o), s.m_nGauzeDrt[o - 1] + 1,
                              true);
            s.m_nGauzeDrt[o - 1] ^= 1;
        }
        tagINSROW& back =
            w.List()[PushTflwTravelRow(w, n, static_cast<uint8_t>(j), s.m_nGauzeDrt[j - 1] + 1, true)];
        s.m_nGauzeDrt[j - 1] ^= 1;
        if (safe) {
            // The carrier clears the needle ahead of the row's way.
            back.bKnitType = 1;
            const int ahead = leftwards ? -1 : 1;
            PutCode(back, n + ahead, 16);
            PutCode(back, n + 2 * ahead, 16);
        }
    }
    t.pass = b;
    return true;
}

// Splits an along pass that put back stitches behind other carriers where it reaches
// its section, so the carrier turns there once.
void SplitAtSectionEdge(TflwRowWork& w, TflwTurn& t, int n) {
    // With wFirst 20 and a pass to the right the edge is needle 19, and both new rows carry 186 on
    // 19 and 18.
    const int edge = t.side == 1 ? t.wLast + 1 : t.wFirst - 1;
    if (n != edge) return;
    if (t.backStitch && t.along) {
        const int before = n - t.Step();
        const auto k = static_cast<uint8_t>(t.k);
        tagINSROW& turn = w.List()[PushTflwRow(w, k, t.OppositeSideByte())];
        PutCode(turn, n, ZtStitch::kBackNoSelect);
        PutCode(turn, before, ZtStitch::kBackNoSelect);
        t.pass = PushTflwRow(w, k, t.SideByte());
        PutCode(w.List()[t.pass], n, ZtStitch::kBackNoSelect);
        PutCode(w.List()[t.pass], before, ZtStitch::kBackNoSelect);
    }
    t.backStitch = false;
}

}  // namespace

// Sharing counts only for backing type 1, while the back and both-bed test runs for every type.
// Past the canvas nxt is null, which At reads as 0.
uint8_t TflwBackTuckCode(const TflwRowWork& w, int n) {
    if (w.s.m_nBackType == 1 && IsSharedNeedle(w.sects, n)) return ZtStitch::kBackTuck;
    for (const uint8_t code : {w.At(w.cur, n), w.At(w.nxt, n)}) {
        if (IsBackCode(code) || CCPL::IsFullKnitColor(code)) return ZtStitch::kBackTuck;
    }
    return 0;
}

void WalkTflwPass(TflwRowWork& w, TflwTurn& t) {
    if (t.cancelled) return;
    const int step = t.Step();
    // The loop has no step of its own: the hook has to return a needle further on, or the walk
    // would not end.
    for (int n = t.from; step > 0 ? n <= t.to : n >= t.to;) {
        if (n >= 1 && n <= w.width) {
            WriteNeedle(w, t, n);
            // Near the row's edges parked carriers are left alone: with left 10 and right 60, only
            // needles 13 to 57 are checked. Where carriers were moved no split follows, since the
            // pass already turned at that needle.
            const bool inside = w.left + 2 < n && n < w.right - 2;
            if (!inside || !MoveBlockingGauzes(w, t, n)) SplitAtSectionEdge(w, t, n);
        }
        n = PartTflwNeckHook(w, t, n);
    }
}

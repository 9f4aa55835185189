/*
 * Settles what happens to a carrier that has finished its work in a row: it lays backing out to
 * the row's edge, waits at its section's end, or is carried past the run. The choice is written
 * into the TflwTurn (takeOut, landing, section ends) and must be made before the pass maker reads
 * it. Sides, shifts, pending sections and the pass and carry masks live in the SmartContext. Rows
 * are appended to w.List() in knitting order, and t.pass indexes the row being filled, so it
 * changes when a pass is split. Side 1 is left.
 */
#include "ulmo/smart/part_tflw_takeout.h"

#include <algorithm>
#include <cstddef>
#include <vector>

#include "ulmo/model/ccheck.h"
#include "ulmo/model/ccpl.h"
#include "ulmo/model/row_stride.h"
#include "ulmo/model/status_codes.h"
#include "ulmo/model/stitch_codes.h"
#include "ulmo/smart/part_tflw_pass_rules.h"
#include "ulmo/smart/sect_query.h"

namespace {

int YarnDelay() { return ulmo::g_nTflwYarnDelay; }

int NextUse(const TflwRowWork& w, int k) {
    return FindGauzeNextRow(w.s, w.planes, w.width, w.canvas, w.records, w.stride, w.row + 1,
                            static_cast<uint8_t>(k), nullptr);
}

const uint8_t* TakeoutPlaneRow(const TflwRowWork& w, int row) {
    return w.planes[0] + static_cast<size_t>(row - 1) * static_cast<size_t>(ulmo::RowStride(w.width));
}

// The carrier plan of the row after this one, null past the canvas.
const tagGAUZEINFO* NextPlan(const TflwRowWork& w) {
    return w.s.m_pGauzeInfo != nullptr && w.row < w.canvas ? &w.s.m_pGauzeInfo[w.row] : nullptr;
}

bool EndsAtEdge(const TflwRowWork& w, const TflwTurn& t) {
    return t.side == 1 ? t.first == w.left : t.last == w.right;
}

bool HasColourSect(const std::vector<tagSUOGU>& sections, uint8_t colour) {
    return std::any_of(sections.begin(), sections.end(),
                       [colour](const tagSUOGU& sect) { return sect.bValue == colour; });
}

// A carrier leaving from the wrong side with three sections
// stacked in the row goes on to the farthest 9 the previous row's passes knitted.
void ReachPrevBackKnits(TflwRowWork& w, TflwTurn& t) {
    std::vector<uint8_t> marks(static_cast<size_t>(w.width), 0);
    // A non-zero result guarantees a mark, so the searches below always find one. Index w.row - 2
    // is the previous row's list, this row's being w.row - 1.
    if (!MarkBackKnitNeedles(marks.data(), w.width, w.s.m_pInsRows[w.row - 2]) || !w.triple) return;
    const auto on = [](uint8_t m) { return m != 0; };
    if (t.side == 1) {
        const int most = static_cast<int>(std::find_if(marks.begin(), marks.end(), on) - marks.begin()) + 1;
        if (most < t.wFirst) t.wFirst = t.to = t.landing = most;
    } else {
        const int most = w.width - static_cast<int>(std::find_if(marks.rbegin(), marks.rend(), on) - marks.rbegin());
        if (most > t.wLast) t.wLast = t.to = t.landing = most;
    }
}

// Rows of carriers crossing at the needle, two carriers to a row, each row with side
// byte side; every carrier's side flips.
std::vector<tagINSROW> CrossingChain(TflwRowWork& w, int n, uint16_t carriers, uint8_t side) {
    std::vector<tagINSROW> chain;
    int handled = 0;
    for (int j = 1; j <= 16; ++j) {
        if ((carriers & CCPL::GetMaskFromGauze(j)) == 0) continue;
        // Carriers 2, 5 and 9 give two rows: 2 with 5, then 9 alone.
        if (handled++ % 2 == 1) {
            chain.back().wGauze2 = static_cast<uint16_t>(j);
        } else {
            tagINSROW r = NewInsRow(w.width);
            r.bGauze = static_cast<uint8_t>(j);
            r.bSide = side;
            PutCode(r, n, ZtStitch::kBackNoSelect);
            chain.push_back(std::move(r));
        }
        w.s.m_nGauzeDrt[j - 1] ^= 1;
    }
    return chain;
}

void Append(TflwRowWork& w, std::vector<tagINSROW>& chain) {
    for (tagINSROW& r : chain) w.List().push_back(std::move(r));
}

// The take-out pass turns back at a needle where parked carriers stand on the other
// side, lets them cross, and goes on in a new row after which they cross back.
void CrossParkedGauzes(TflwRowWork& w, TflwTurn& t, int n) {
    SmartContext& s = w.s;
    uint16_t met = 0;
    for (int j = 1; j <= 16; ++j) {
        const uint16_t bit = CCPL::GetMaskFromGauze(j);
        if (j != t.k && (s.m_wInMask & bit) && s.m_nGauzePos[j - 1] == n && s.m_nGauzeDrt[j - 1] != t.side) {
            met |= bit;
        }
    }
    if (met == 0) return;
    uint8_t sides[16];
    // CrossingChain flips the sides as it builds, so they are saved first to tell afterwards which
    // carriers have to cross back.
    std::copy(std::begin(s.m_nGauzeDrt), std::end(s.m_nGauzeDrt), sides);
    // Built before the travel row is pushed but appended after it: the pass first turns back at n,
    // then the parked carriers cross.
    std::vector<tagINSROW> out = CrossingChain(w, n, met, t.SideByte());
    PushTflwTravelRow(w, n, static_cast<uint8_t>(t.k), t.OppositeSideByte(), false);
    Append(w, out);
    uint16_t changed = 0;
    for (int j = 1; j <= 16; ++j) {
        if (j != t.k && s.m_nGauzeDrt[j - 1] != sides[j - 1]) changed |= CCPL::GetMaskFromGauze(j);
    }
    std::vector<tagINSROW> back = CrossingChain(w, n, changed, t.SideByte());
    // The split pass continues in this row, so t.pass moves to it and the dig density is set
    // again. The crossing back follows it and leaves the parked carriers on their old sides.
    t.pass = PushTflwTravelRow(w, n, static_cast<uint8_t>(t.k), t.SideByte(), false);
    w.List()[t.pass].bDumu = CCPL::m_stDumu.bDig;
    Append(w, back);
}

void ClampToRunEdge(const TflwRowWork& w, TflwTurn& t) {
    const int edge = GetGauzeRunEdge(w.s, static_cast<uint8_t>(t.k), t.side, w.row + 1, w.canvas, w.width);
    // Moves the landing outwards only: with side 1, landing 12 and edge 8 give 8, while edge 15
    // leaves 12.
    t.landing = t.side == 1 ? std::min(t.landing, edge) : std::max(t.landing, edge);
}

}  // namespace

int MarkBackKnitNeedles(uint8_t* buf, int width, const InsRowList& list) {
    int any = 0;
    for (const tagINSROW& r : list) {
        for (int n = 1; n <= std::min(width, static_cast<int>(r.row.size())); ++n) {
            if (r.row[n - 1] == 9) buf[n - 1] = any = 1;
        }
    }
    return any;
}

bool CarryTflwRunOver(TflwRowWork& w) {
    SmartContext& s = w.s;
    for (const tagSUOGU& sect : w.sects) {
        const int k = CCPL::GetGauzeFromYarnColor(sect.bValue);
        if (k == 0) continue;
        const int r = NextUse(w, k);
        // With a yarn delay of 4, a carrier used again 1 to 7 rows on is carried and one used 8
        // rows on is not; with a delay of 0 none is added.
        if (r >= 1 && r - w.row < 2 * YarnDelay()) s.m_wCarryMask |= CCPL::GetMaskFromGauze(k);
    }
    if (s.m_wCarryMask == 0) return true;
    const tagGAUZEINFO* plan = NextPlan(w);
    // An empty plan has no lowest carrier to name the pseudo section.
    if (plan == nullptr || plan->wGauzeMask == 0) {
        s.Stop(ZT_ST_GAUZE_POS_ERROR, w.row);
        return false;
    }
    w.next.push_back(tagSUOGU{static_cast<uint8_t>(160 + CCPL::GetMinIndex(plan->wGauzeMask)),
                              plan->nLeftStart, plan->nRghtEnd, 0});
    // Exclusive or: carriers in both masks leave the carry mask, and those only in the plan enter
    // it. Mask 0101 with plan 0110 gives 0011.
    s.m_wCarryMask ^= plan->wGauzeMask;
    return true;
}

void MakeTflwReturnRow(TflwRowWork& w, TflwTurn& t) {
    SmartContext& s = w.s;
    const int i = t.k - 1;
    // The side byte is taken before the flip below, and the shift is cleared once the code stands
    // at the shifted needle, so that it is not applied twice.
    tagINSROW& r = w.List()[PushTflwTravelRow(w, s.m_nGauzePos[i], static_cast<uint8_t>(t.k),
                                             s.m_nGauzeDrt[i] + 1, false)];
    s.m_nGauzeDrt[i] ^= 1;
    PutCode(r, s.m_nGauzePos[i] + s.m_nGauzeShift[i], ZtStitch::kBackNoSelect);
    s.m_nGauzeShift[i] = 0;
}

void DecideTflwTakeOut(TflwRowWork& w, TflwTurn& t) {
    SmartContext& s = w.s;
    const bool marked = (s.m_wPassMask & t.bit) != 0;
    const bool startSide = t.side == s.m_nSrcGauzeDrt[t.k - 1];
    const bool leftwards = s.m_nPassDrt == 1;
    int r = 0;
    bool out = marked;
    if (!out) {
        r = NextUse(w, t.k);
        // Not used again, idle for too long, or ending close to the edge: leftwards with w.left at
        // 10, wFirst 12 leaves and 13 does not. A yarn delay of 0 switches the idle test off.
        out = r == 0 || (YarnDelay() != 0 && r - w.row > 2 * YarnDelay()) ||
              (!startSide && (leftwards ? t.wFirst < w.left + 3 : t.wLast > w.right - 3));
    }
    if (out && w.next.empty() && EndsAtEdge(w, t)) out = false;
    if (out && !startSide && !marked && w.s.m_pMarkRows[w.row - 1]) {
        const uint8_t* kept = w.s.m_pMarkRows[w.row - 1]->row.data();
        const bool ahead = t.side == 1 ? !CCheck::IsNull(kept, std::max(w.left, 1), std::min(t.from, w.width))
                                       : !CCheck::IsNull(kept, std::max(t.from, 1), std::min(w.right, w.width));
        if (ahead) {
            // The kept codes still to come need the carrier in this row.
            out = false;
            s.m_wPassMask |= t.bit;
        }
    }
    if (!out && !w.next.empty()) {
        if (EndsAtEdge(w, t)) {
            out = !HasColourSect(w.next, t.colour);
        } else if (r - w.row >= 2) {
            // Looks at the row where the carrier is needed next: if it is the outermost yarn there
            // on the side it is heading for, the choice is to leave now instead of waiting at its
            // section.
            const uint8_t* use = TakeoutPlaneRow(w, r);
            const uint8_t firstYarn = CCPL::HasYarnColor(use, 1, w.width);
            const uint8_t lastYarn = CCPL::GetRghtEndYarn(use, 1, w.width);
            const uint8_t ahead = t.side == 1 ? firstYarn : lastYarn;
            const uint8_t behind = t.side == 1 ? lastYarn : firstYarn;
            if (ahead == t.k) {
                out = true;
            } else if (behind == t.k) {
                s.m_wPassMask = t.bit;
            }
        }
    }
    // A carrier on its start side is parked even when out is set; only one on the other side is
    // taken out here.
    if (out && !startSide) {
        t.takeOut = true;
        ReachPrevBackKnits(w, t);
        return;
    }
    // Parked: the next row carries the carrier along its section's end.
    tagPENDSECT& pend = s.m_stPendSect[t.k - 1];
    pend.nPending = 1;
    pend.nStart = pend.nEnd = static_cast<int16_t>(leftwards ? t.wFirst : t.wLast);
    s.m_wPassMask &= static_cast<uint16_t>(~t.bit);
}

void CheckTflwEdgeGauze(TflwRowWork& w, TflwTurn& t) {
    if (w.nxt == nullptr) return;
    const bool leftwards = t.side == 1;
    const uint8_t edge = leftwards ? w.leftYarn : w.rightYarn;
    const uint8_t nextEdge = leftwards ? CCPL::HasYarnColor(w.nxt, 1, w.width)
                                       : CCPL::GetRghtEndYarn(w.nxt, 1, w.width);
    // Applies only to a carrier that is not this row's edge yarn but is the next row's. Setting
    // t.to to the section's end drops any extension beyond it.
    if (t.k == edge || t.k != nextEdge) return;
    t.takeOut = true;
    t.to = leftwards ? t.wFirst : t.wLast;
    w.keepActive = true;
}

bool IsTflwWalkCancelled(const TflwRowWork& w, const TflwTurn& t) {
    return t.takeOut && t.wFirst == t.wLast && w.At(w.cur, t.wFirst) != t.colour;
}

void MakeTflwTakeOutPass(TflwRowWork& w, TflwTurn& t) {
    SmartContext& s = w.s;
    const int step = t.Step();
    const int cursor = t.cancelled ? t.from : t.to + step;
    if (cursor <= w.left || cursor >= w.right) {
        if (t.cancelled) PutCode(w.List()[t.pass], cursor, ZtStitch::kBackNoSelect);
        ClampToRunEdge(w, t);
        return;
    }
    const tagGAUZEINFO* plan = NextPlan(w);
    // A landing near or beyond the next row's ends gets no backing: with a plan of 20 to 80,
    // landings 22 and 78 return here, 23 and 77 go on.
    if (w.next.empty() && plan != nullptr &&
        (t.landing > plan->nRghtEnd - 3 || t.landing < plan->nLeftStart + 3) &&
        !(t.cancelled && HasSectInRange(w.sects, cursor, cursor))) {
        return;
    }
    if (t.stitched) {
        PushTflwTravelRow(w, cursor - step, static_cast<uint8_t>(t.k), t.SideByte(), false);
        t.pass = PushTflwTravelRow(w, cursor - step, static_cast<uint8_t>(t.k), t.SideByte(), false);
    }
    w.List()[t.pass].bDumu = CCPL::m_stDumu.bDig;
    const int edge = t.side == 1 ? w.left : w.right;
    for (int n = cursor; step > 0 ? n <= edge : n >= edge; n += step) {
        // Fetched anew for each needle, because CrossParkedGauzes may append rows and move t.pass.
        tagINSROW& p = w.List()[t.pass];
        if (IsTflwBackNeedle(s, n, w.flag, t.phase)) {
            t.used = true;
            const uint8_t tuck = TflwBackTuckCode(w, n);
            PutCode(p, n, tuck != 0 ? tuck : ZtStitch::kBackKnit);
            if (tuck == 0 && w.row + 1 < w.canvas) {
                // Only a back knit is marked to drop, not a tuck. For w.row 40 the row passed is
                // 39 if HasTflwMarkRow holds for 39, else 40 if it holds for 40, else 41.
                MarkDropNeedle(s, HasTflwMarkRow(w, w.row - 1) ? w.row - 1
                                  : HasTflwMarkRow(w, w.row) ? w.row : w.row + 1, w.width, n);
            }
        } else if (IsTflwTuckNeedle(s, n, w.flag, t.phase)) {
            t.used = true;
            PutCode(p, n, ZtStitch::kFrontTuck);
        } else {
            PutCode(p, n, ZtStitch::kBackNoSelect);
        }
        if (n != edge) CrossParkedGauzes(w, t, n);
    }
    if (t.side == 1) {
        // One needle outside the knitting: w.left 5 lands on 4, but at needle 1 there is no room
        // and the landing stays at 1.
        t.landing = w.left == 1 ? 1 : w.left - 1;
    } else {
        t.landing = w.right >= w.width ? w.width : w.right + 1;
    }
    ClampToRunEdge(w, t);
}

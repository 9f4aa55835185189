/*
 * Walks a design row by row and fills the context's per-row lists of insertion, drop and mark rows
 * for one inlay area. SetUpInlayRun has to come first, because the walk indexes those lists by
 * design row and builds on the carrier state it resets. Each area row is prepared in place, cut
 * into carrier sections and handed to ExpandInlayRow. What one row leaves behind, namely pass
 * direction, carry-over mask and pending sections, decides how the next is treated, so rows must
 * be taken in order. A stop ends the walk but leaves the changes already made to cells, records
 * and lists.
 */
#include "ulmo/smart/inlay_expand_walk.h"

#include <algorithm>
#include <vector>

#include "ulmo/model/ccheck.h"
#include "ulmo/model/ccpl.h"
#include "ulmo/model/status_codes.h"
#include "ulmo/model/stitch_codes.h"
#include "ulmo/model/suogu.h"
#include "ulmo/model/zt_opt.h"
#include "ulmo/smart/inlay_row.h"
#include "ulmo/smart/inlay_sect.h"
#include "ulmo/smart/inlay_takeout.h"
#include "ulmo/smart/neck_marker.h"
#include "ulmo/smart/smart_rows.h"
#include "ulmo/smart/trocar_recs.h"

namespace {

constexpr uint8_t kPlainRow = 1;
constexpr int kSystemInlay = 1;  // m_nSmartSystem of this system

using Sections = std::vector<tagSUOGU>;

bool IsFrontColour(uint8_t c) { return c >= 161 && c <= 176; }
bool IsBackColour(uint8_t c) { return c >= 141 && c <= 156; }

// One walk over the design of height rows for one inlay run.
class InlayWalk {
public:
    InlayWalk(SmartContext& s, const SmartDesign& d, int height) : s_(s), d_(d), e_(height) {}

    // Walks from row 0; the area's end (the first row after it, or the height) in aEnd.
    // 0, or the status of a stop.
    int Run(int& aEnd) {
        aEnd = e_;
        for (int i = 0; i < e_; ++i) {
            const uint8_t k = Type(i);
            // A row designed as type 40 brings its own sections, so a carry-over still running
            // ends here; otherwise InlayRow would knit it from the carrier plan.
            if (k == ZtKnit::kAutoInlay) s_.m_wCarryMask = 0;
            // Tested before the carry mask: a plain row in the middle of a carry-over is not drawn
            // in, and the mask stays set for the row after it.
            if (k == kPlainRow) {
                TakePlanPositions(i);
            } else if (k == ZtKnit::kAutoInlay || s_.m_wCarryMask != 0) {
                if (const int status = InlayRow(i); status != 0) return status;
            } else if (i > 0 && Type(i - 1) == ZtKnit::kAutoInlay) {
                // Reached once no carry-over is left. Rows drawn in earlier count as area rows
                // here because InlayRow has rewritten their type to 40.
                TakeOut(i);
                aEnd = i;
                break;
            } else {
                s_.m_nPassDrt ^= 1;
            }
        }
        return 0;
    }

private:
    uint8_t Type(int r) const { return d_.Record(r)[ZT_OPT::kKnitType]; }
    // Rows past the design's end hold nothing of it.
    uint8_t* NextRow(int i) const { return i + 1 < e_ ? d_.Row(0, i + 1) : nullptr; }

    void TakePlanPositions(int i) {
        if (s_.m_pGauzeInfo == nullptr) return;
        const tagGAUZEINFO& plan = s_.m_pGauzeInfo[i];
        for (int c = 1; c <= 16; ++c) {
            if ((plan.wGauzeMask & CCPL::GetMaskFromGauze(c)) == 0) continue;
            const auto& span = plan.stSpan[c - 1];
            // The carrier rests where its pass ended: for a span of 12 to 40 that is 12 when bDrt
            // is set and 40 when it is not. A later plain row naming the same carrier overwrites
            // this.
            s_.m_nGauzePos[c - 1] = plan.bDrt != 0 ? span.nStart : span.nEnd;
        }
    }

    // Gives row r a mark row that takes its transfer codes. A mark row made for it
    // from the row before keeps its marks: the new ones go onto its empty needles.
    void TakeTransfers(int r, const Sections& sections) {
        uint8_t* row = d_.Row(0, r);
        tagINSROW taken = NewInsRow(d_.width);
        SetRowGauzeColor(taken.row.data(), row, d_.width, &sections);
        auto& mark = s_.m_pMarkRows[static_cast<size_t>(r)];
        if (!mark) {
            mark = std::move(taken);
            return;
        }
        for (size_t n = 0; n < taken.row.size(); ++n) {
            if (mark->row[n] == 0) mark->row[n] = taken.row[n];
        }
    }

    // 100 (to the back) or 110 (to the front) where row i's carrier bed differs from
    // what row i + 1 knits there; the mark row stays only when it holds one.
    void MarkTransfers(int i, int left, int right) {
        const uint8_t* cur = d_.Row(0, i);
        const uint8_t* next = NextRow(i);
        auto& mark = s_.m_pMarkRows[static_cast<size_t>(i)];
        // Remembered because a mark row that already existed must survive even if nothing is
        // added, while one made here is dropped again when it stays empty.
        const bool had = mark.has_value();
        if (!had) mark = NewInsRow(d_.width);
        bool wrote = false;
        for (int n = std::max(left, 1); n <= std::min(right, d_.width); ++n) {
            uint8_t& m = mark->row[static_cast<size_t>(n - 1)];
            const uint8_t below = next != nullptr ? next[n - 1] : 0;
            // Codes already in the mark row win. For an empty one, 165 above 145 or 2 gives 100,
            // and 145 above 165 or 1 gives 110; with no next row, below is 0 and nothing matches.
            if (m != 0) continue;
            if (IsFrontColour(cur[n - 1]) && (IsBackColour(below) || below == 2)) {
                m = ZtStitch::kTransferToBack;
            } else if (IsBackColour(cur[n - 1]) && (IsFrontColour(below) || below == 1)) {
                m = ZtStitch::kTransferToFront;
            } else {
                continue;
            }
            wrote = true;
        }
        if (!wrote && !had) mark.reset();
    }

    // Releases the pending sections into the list: each in its place when inPlace is set, else
    // at the end.
    void TakePending(Sections& cur, bool inPlace) {
        for (int c = 1; c <= 16; ++c) {
            tagPENDSECT& pend = s_.m_stPendSect[c - 1];
            if (pend.nPending == 0) continue;
            const tagSUOGU sect{static_cast<uint8_t>(c), pend.nStart, pend.nEnd, 0};
            // The place is looked up anew for each carrier, so sections released earlier in this
            // loop are counted.
            const size_t at = inPlace ? PendingSectPlace(s_, cur, c, pend.nStart) : cur.size();
            cur.insert(cur.begin() + static_cast<std::ptrdiff_t>(at), sect);
            pend.nPending = 0;
            pend.nDone = 1;
        }
    }

    int InlayRow(int i) {
        uint8_t* row = d_.Row(0, i);
        const int width = d_.width;
        Sections prev, cur, next;
        if (s_.m_wCarryMask != 0) {
            // The new type is what the next row looks at to find its previous sections or to see
            // that the area has just ended.
            d_.Record(i)[ZT_OPT::kKnitType] = ZtKnit::kAutoInlay;
        } else if (i > 0 && Type(i - 1) == ZtKnit::kAutoInlay) {
            GetInlayGauzeSect(prev, d_.Row(0, i - 1), 1, width, s_.m_nPassDrt);
        } else {
            s_.m_nPassDrt = 0;  // an area starts with a pass to the right
        }
        // Both edges are read before the neck recolouring below changes cells of the row.
        const int left = CCheck::GetLeftStart0_16(row, 1, width);
        const int right = CCheck::GetRghtEnd0_16(row, 1, width);
        if (uint8_t* below = NextRow(i)) SplitTrocarMarks(s_, row, below, width, s_.m_nPassDrt, i);
        SplitTrocarRow(s_, row, width, i);
        if (FindNeckMarker(s_, row, width) != 0) {
            // The neck takes its carrier's front colour, 163 for carrier 3. This has to precede
            // MarkTransfers and the reading of the sections, which both go by the cell colours.
            for (int n = std::max<int>(s_.m_nNeckStart, 1); n <= std::min<int>(s_.m_nNeckEnd, width); ++n) {
                row[n - 1] = static_cast<uint8_t>(160 + s_.m_nNeckYarn);
            }
        }
        if (HasTranColor(row, width) != 0) TakeTransfers(i, prev);
        if (d_.Record(i)[ZT_OPT::kNoLink] == 0) MarkTransfers(i, left, right);

        const bool carried = s_.m_wCarryMask != 0;
        if (carried) {
            const tagGAUZEINFO* plan = s_.m_pGauzeInfo != nullptr ? &s_.m_pGauzeInfo[i] : nullptr;
            if (plan == nullptr || plan->wGauzeMask == 0) {
                s_.Stop(ZT_ST_GAUZE_POS_ERROR, i);
                return ZT_ST_GAUZE_POS_ERROR;
            }
            // A drawn-in row gets one section from its plan instead of its cells. ExpandInlayRow
            // also takes the lowest carrier of the mask for the row's edges, so the two must
            // agree.
            cur.push_back({static_cast<uint8_t>(CCPL::GetMinIndex(plan->wGauzeMask)), plan->nLeftStart,
                           plan->nRghtEnd, 0});
        } else {
            GetInlayGauzeSect(cur, row, 1, width, s_.m_nPassDrt);
        }
        uint8_t* below = NextRow(i);
        // When the next row is neither type 40 nor reached by a running carry-over, next stays
        // empty. The generator then sets the carry mask for a carrier that is not leaving, which
        // draws that row in.
        if (below != nullptr && (carried || Type(i + 1) == ZtKnit::kAutoInlay)) {
            if (HasTranColor(below, width) != 0) {
                // Made one row ahead, while this row's sections are at hand. When the walk reaches
                // that row, TakeTransfers fills just the needles left empty here.
                s_.m_pMarkRows[static_cast<size_t>(i) + 1] = NewInsRow(width);
                SetRowGauzeColor(s_.m_pMarkRows[static_cast<size_t>(i) + 1]->row.data(), below, width, &cur);
            }
            GetInlayGauzeSect(next, below, 1, width, s_.m_nPassDrt);
        }
        // A pending section left by the generator ends one needle before its start, for example 30
        // to 29, and is treated there as a placeholder. It is added after the transfer codes above
        // have used the row's real sections.
        TakePending(cur, true);
        ExpandInlayRow(s_, d_.planes, width, d_.canvasRows, d_.records, ZT_OPT::kSize, i + 1, prev, cur,
                       next);
        if (s_.m_nStopStatus != 0) return s_.m_nStopStatus;
        // Stored as 1 for a rightward and 2 for a leftward pass, so it must be written before the
        // direction flips.
        d_.Record(i)[ZT_OPT::kGauzeDrt] = static_cast<uint8_t>(s_.m_nPassDrt + 1);
        s_.m_nPassDrt ^= 1;
        return 0;
    }

    void TakeOut(int i) {
        Sections last;
        // The sections come from the last area row, but m_nPassDrt has already flipped and holds
        // the direction of the pass after it.
        GetInlayGauzeSect(last, d_.Row(0, i - 1), 1, d_.width, s_.m_nPassDrt);
        TakePending(last, false);
        AddInlayTakeOutRows(s_, d_.planes, d_.width, d_.canvasRows, last, i + 1);
        d_.Record(i)[ZT_OPT::kGauzeDrt] = static_cast<uint8_t>(s_.m_nPassDrt + 1);
    }

    SmartContext& s_;
    const SmartDesign& d_;
    const int e_;
};

}  // namespace

// With sections 10-20 and 30-40 and a start of 15, the result is 0 if the carrier stands at the
// right, since 10-20 overlaps it, and otherwise 1. The result may equal the size, which means
// appending.
size_t PendingSectPlace(const tagINSROWS& s, const std::vector<tagSUOGU>& sects, int c, int start) {
    const bool parked = (s.m_wPassMask & CCPL::GetMaskFromGauze(c)) != 0;
    size_t n = 0;
    for (; n < sects.size(); ++n) {
        if (sects[n].nStart >= start) break;
        if (sects[n].nEnd > start && (parked ? s.m_nPassDrt == 1 : s.m_nGauzeDrt[c - 1] == 1)) return n;
    }
    if (n == sects.size() || sects[n].nStart != start) return n;
    const int other = sects[n].bValue;
    // The range test comes first because the carrier number indexes both arrays; a section without
    // a valid carrier never counts as idle.
    const bool otherIdle = other >= 1 && other <= 16 && s.m_nGauzePos[other - 1] == 0 &&
                           s.m_nGauzeDrt[other - 1] == 0;
    if (parked ? s.m_nPassDrt == 0 : otherIdle && s.m_nPassDrt == 0) ++n;
    return n;
}

void SetUpInlayRun(SmartContext& s, int rows, const uint8_t* sides) {
    s.m_nSmartSystem = kSystemInlay;
    // rows must be at least the height later given to WalkInlayArea, which indexes the mark rows
    // without a bounds check.
    s.m_pInsRows.assign(static_cast<size_t>(rows), {});
    s.m_pDropRows.assign(static_cast<size_t>(rows), {});
    s.m_pMarkRows.assign(static_cast<size_t>(rows), std::nullopt);
    s.m_pTrocarRecs.assign(static_cast<size_t>(rows), {});
    const uint8_t left[16] = {};
    SetSmartGauzeDrt(s, sides != nullptr ? sides : left);
    std::fill(std::begin(s.m_nGauzePos), std::end(s.m_nGauzePos), int16_t{0});
    std::fill(std::begin(s.m_nGauzeShift), std::end(s.m_nGauzeShift), int16_t{0});
    std::fill(std::begin(s.m_stPendSect), std::end(s.m_stPendSect), tagPENDSECT{});
    s.m_wInMask = s.m_wAuxMask = 0;
    // A carry-over left by an earlier run would draw the rows before this area in.
    s.m_wCarryMask = 0;
    s.m_nBackPhase[0] = s.m_nBackPhase[1] = 1;
}

int WalkInlayArea(SmartContext& s, const SmartDesign& d, int height, int& aEnd) {
    return InlayWalk(s, d, height).Run(aEnd);
}

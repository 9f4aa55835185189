// Where a normal jacquard row splits, and how a split row is knitted.

#include <algorithm>
#include <utility>

#include "ulmo/model/ccheck.h"
#include "ulmo/model/ccpl.h"
#include "ulmo/model/cgauze.h"
#include "ulmo/model/status_codes.h"
#include "ulmo/model/zt_opt.h"
#include "ulmo/smart/neck_marker.h"
#include "ulmo/smart/sect_query.h"
#include "ulmo/smart/smart_gauze_table.h"
#include "ulmo/smart/smart_rows.h"
#include "ulmo/smart/tflw_all.h"
#include "ulmo/smart/tflw_color_rows.h"
#include "ulmo/smart/tflw_expand_run.h"
#include "ulmo/smart/trocar_recs.h"

using ulmo::IsValidGauze;

namespace {

// Decides whether a jacquard row falls into a left and a right part, and knits the rows that do.
// DecideTflwSplit leaves the split points in the run, where they carry over to later rows until
// they are set to -1 here. ExpandTflwSplitRow then cuts the row into two spans, settles colour 70
// and kept codes, plans each part's carriers and backing, and knits the parts together or in turn.
// Planning needs the part lists of the previous split row, so they are replaced only afterwards.
// Knitting may move the span ends, and the elastic lines use the moved ends.
void EndSplit(TflwRun& run) { run.leftEnd = run.rightStart = -1; }

// A gap of empty needles starting at 0-based needle m: the split points lie inside it.
void SplitAtGap(TflwRun& run, int m) {
    // With m = 40 the first empty needle is 41 counted from 1, so the left part ends at 41 and the
    // right starts at 42. The real outer stitches are looked up in ExpandTflwSplitRow.
    run.leftEnd = m + 1;
    run.rightStart = m + 2;
}

// A global row holding carriers of both sets splits where the set it starts with ends:
// the rightmost stretch without that set's carriers is the right part.
void SplitBySets(TflwRun& run, const TflwRowView& v) {
    const bool mainLeft = (CCPL::GetGauzeMaskBefore(v.row, v.g, v.h, 1) & run.mainSet) != 0;
    const uint16_t left = mainLeft ? run.mainSet : run.pairSet;
    run.rightStart = CCPL::GetFirstPos4NotInMask(v.row, v.g, v.h, left);
    // The last stitch before the right part, so empty needles between the sets belong to neither.
    run.leftEnd = CCheck::GetRghtEnd0_16(v.row, v.g, run.rightStart - 1);
    run.partGauzes[kTflwLeft] = left;
    run.partGauzes[kTflwRight] = mainLeft ? run.pairSet : run.mainSet;
    // Each set keeps its own phase, whichever side it knits on.
    if (mainLeft != run.phaseMainLeft) {
        // Swapped only when the main set changes sides against the last such row, otherwise the
        // phases would change hands on each row.
        std::swap(run.phase[kTflwLeft], run.phase[kTflwRight]);
        run.phaseMainLeft = mainLeft;
    }
}

}  // namespace

void DecideTflwSplit(TflwRun& run, const TflwRowView& v) {
    const bool split = run.leftEnd >= 1;
    if (v.type == ZtKnit::kTflwAll) {
        // Worked out once per stretch of global rows; WalkTflwRow sets it back to 0 at a row of
        // another type.
        if (run.mainSet == 0) {
            run.mainSet = GetTflwAllGauzeMask(run.d.planes[0], run.d.width, v.r + 1, run.rowCount, run.d.records);
            run.pairSet = CCPL::GetPairMask(run.mainSet, CCPL::m_nGauzePair);
        }
        const uint16_t used = CCPL::GetGauzeMaskFromLine(v.row, v.g, v.h);
        if ((used & run.mainSet) != 0 && (used & run.pairSet) != 0) {
            SplitBySets(run, v);
        } else if (split && CCPL::GetNeckMidPos(v.row, run.leftEnd, v.h) == 0) {
            // The row holds carriers of one set at most and has no gap from the left part's end
            // on. With a gap, the old split points stay.
            EndSplit(run);
        }
        return;
    }
    // A running split looks for its gap from the left part's end on, a new one from the row's
    // first stitch.
    const int m = CCPL::GetNeckMidPos(v.row, split ? run.leftEnd : v.g, v.h);
    if (m != 0) {
        SplitAtGap(run, m);
    } else if (split && !(CCPL::HasYarnColorForMask(v.row, v.g, v.h, run.partGauzes[kTflwLeft]) &&
                          CCPL::HasYarnColorForMask(v.row, v.g, v.h, run.partGauzes[kTflwRight]))) {
        // The gap is closed and at least one side's carriers are gone. While both sides' carriers
        // are still in the row, the split goes on with its old points.
        EndSplit(run);
    }
}

namespace {

// Ends are inclusive: a one-needle part has first equal to last and is not empty. The knitting
// steps change first and last in place.
struct SplitSpan {
    int first;
    int last;
    bool borrows = false;
    bool Empty() const { return first > last; }
};

// Code 70 of each part knits with the part's carrier, or with the carrier the rows
// above bring when the part has none; the transfer row goes to the row below. A part
// that finds no carrier stops the run: its needles would take no colour.
int FillColor70(TflwRun& run, const TflwRowView& v, SplitSpan (&parts)[2]) {
    // The transfer row is stored with the row below, which row 0 does not have.
    if (v.r < 1 || HasColor70(v.row, 1, run.d.width) == 0) return 0;
    tagINSROW tran = NewInsRow(run.d.width);
    for (SplitSpan& p : parts) {
        if (p.Empty() || HasColor70(v.row, p.first, p.last) == 0) continue;
        uint8_t c = CCPL::HasYarnColor(v.row, p.first, p.last);
        if (!IsValidGauze(c)) {
            // The search starts at the next row: v.r + 2 is its number counted from 1.
            c = CCPL::GetNextValidGauze(run.d.planes, run.d.width, p.first, p.last, v.r + 2,
                                        run.rowCount, run.d.records);
            // PlanPart reads this and does not widen a borrowing part to a whole carrier set.
            p.borrows = true;
            if (!IsValidGauze(c)) {
                run.s.Stop(ZT_ST_GAUZE_POS_ERROR, v.r);
                return ZT_ST_GAUZE_POS_ERROR;
            }
        }
        FillColor70Gauze(tran.row.data(), v.row, p.first, p.last, c);
    }
    run.marks[static_cast<size_t>(v.r - 1)].push_back(std::move(tran));
    if ((parts[kTflwLeft].borrows || parts[kTflwRight].borrows) && v.nextType == ZtKnit::kTflwAll) {
        // Written into the record itself, so the walk later reads that row as automatic: it splits
        // by gaps instead of carrier sets, and the change of type clears the backing masks.
        run.d.Record(v.r + 1)[ZT_OPT::kKnitType] = ZtKnit::kTflwAuto;
    }
    return 0;
}

// A one-needle part ends the split after this row when the next row, over the other
// part's extent, only uses carriers this side knitted with.
bool SplitEndsAfterRow(const TflwRun& run, const TflwRowView& v, const SplitSpan (&parts)[2]) {
    if (v.next == nullptr) return false;
    for (int p : {kTflwLeft, kTflwRight}) {
        const int q = 1 - p;
        // An empty part passes this test too. The extent of the other part may come from an
        // earlier row, as one-needle parts do not record theirs.
        if (parts[p].last <= parts[p].first && run.hasExtent[q] &&
            AreGauzesInSects(v.next, run.extent[q][0], run.extent[q][1], run.partList[p]) != 0) {
            return true;
        }
    }
    return false;
}

// The part's ordered carrier list with its backing made; empty for a part not knitted
// as jacquard. 0, or the backing's refusal.
int PlanPart(TflwRun& run, const TflwRowView& v, int p, const SplitSpan& part, bool firstSplit,
             TflwList& list) {
    list.clear();
    if (part.Empty()) return 0;
    const uint16_t own = CCPL::GetGauzeMaskFromLine(v.row, part.first, part.last);
    // Without a carrier the list stays empty, and the part's carriers from earlier rows are left
    // as they were.
    if (own == 0) return 0;
    uint16_t set = own;
    if (v.type == ZtKnit::kTflwAll) {
        // A global part takes its whole set, even carriers it does not show here: with a main set
        // of 1, 3 and 5, a part showing only 1 still gets three passes.
        if (!part.borrows) set = (own & run.mainSet) != 0 ? run.mainSet : run.pairSet;
    } else if (GetSingleGauze(v.row, part.first, part.last, nullptr) != 0) {
        // One carrier still knits jacquard when the next row brings back carriers this
        // side knitted with.
        const TflwList& before = firstSplit ? run.wholeList : run.partList[p];
        // Say the part shows carrier 3 and its earlier list held 3 and 5. If the next row has 5
        // over these needles, the count is two and the part stays jacquard; if it has only 3, the
        // list stays empty and the part is knitted plain.
        const uint16_t back = v.next != nullptr
                                  ? CCPL::GetGauzeMaskFromLine(v.next, part.first, part.last) & TflwMaskOf(before)
                                  : 0;
        if (CCPL::GetColorNum(own | back) < 2) {
            run.partGauzes[p] = own;
            return 0;
        }
    }
    run.partGauzes[p] = set;
    list = TflwListOf(set);
    TflwList next;
    if (v.type == ZtKnit::kTflwAuto && v.next != nullptr) {
        next = TflwListOf(CCPL::GetGauzeMaskFromLine(v.next, part.first, part.last));
    }
    uint16_t gauzes = set;
    if (firstSplit) {
        // The masks still come from rows knitted before the split and may name carriers this part
        // does not have, so they are mapped before the backing is made.
        MapTflwMaskToPair(run.s.m_pNeedleMask.data(), v.row, part.first, part.last);
        if (!run.wholeList.empty()) {
            OrderTflwPartGauze(run.wholeList, list, next, v.back);
        } else {
            OrderTflwRowGauze({}, list, next, v.back);
        }
    } else {
        OrderTflwRowGauze(run.partList[p], list, next, v.back);
        // On later split rows the backing follows the list as the ordering left it, not the set
        // chosen above.
        gauzes = TflwMaskOf(list);
    }
    return MakeTflwBacking(run, v, part.first, part.last, gauzes, run.phase[p]);
}

// Both parts, far apart, in two-carrier rows; the elastic lines of both in one row
// when the elastic mode is 1.
int KnitPartsTogether(TflwRun& run, const TflwRowView& v, SplitSpan (&parts)[2],
                      TflwList (&lists)[2]) {
    SmartContext& s = run.s;
    const int width = run.d.width;
    // References, so the bind-off and transfer shifts below reach the caller's spans.
    int& g = parts[kTflwLeft].first;
    int& m = parts[kTflwLeft].last;
    int& o = parts[kTflwRight].first;
    int& h = parts[kTflwRight].last;
    if (const int result = MakeTflwTwoPartRows(s, v.row, width, g, m, o, h, v.r, lists[kTflwLeft],
                                               lists[kTflwRight], v.dumu, v.back);
        result < 0) {
        return result;
    }
    MoveTflwKeptCodes(run, v.r, 1, width, {&g, &m, &o, &h});
    const uint8_t* rec = run.d.Record(v.r);
    // A part without passes gets carrier 0, which is not valid, and so no elastic line.
    const uint8_t left = lists[kTflwLeft].empty() ? uint8_t{0} : rec[ZT_OPT::kWideGauze1];
    const uint8_t right = lists[kTflwRight].empty() ? uint8_t{0} : rec[ZT_OPT::kWideGauze2];
    if (CCPL::m_nLaikaMode == 1 && IsValidGauze(left) && IsValidGauze(right)) {
        tagINSROW line = NewInsRow(width);
        line.second.assign(static_cast<size_t>(width), 0);
        MakeTflwLaikaLine(line.row.data(), v.row, g, m, run.laika[1]);
        MakeTflwLaikaLine(line.row.data(), v.row, o, h, run.laika[2]);
        // The second row names the carrier of each needle: left over g..m, right over o..h. The
        // limits keep the index on the bed if an end lies outside it.
        for (int n = std::max(g, 1); n <= std::min(m, width); ++n) line.second[static_cast<size_t>(n - 1)] = left;
        for (int n = std::max(o, 1); n <= std::min(h, width); ++n) line.second[static_cast<size_t>(n - 1)] = right;
        line.bKnitType = ZtKnit::kVNeck;
        line.bGauze = 2;  // sub-mode 2: two carriers
        line.bDumu = CCPL::m_stDumu.bTflwTuck;
        s.m_pInsRows[static_cast<size_t>(v.r)].push_back(std::move(line));
        // One shared line counts as one line for each part, so both phases flip once, as
        // AddTflwLaikaLines would do.
        for (int k : {1, 2}) run.laika[k] = run.laika[k] != 0 ? 0 : 1;
        return 0;
    }
    AddTflwLaikaLines(run, v, left, g, m, run.laika[1]);
    AddTflwLaikaLines(run, v, right, o, h, run.laika[2]);
    return 0;
}

// The parts one after the other, the one the order names first.
int KnitPartsInTurn(TflwRun& run, const TflwRowView& v, SplitSpan (&parts)[2],
                    TflwList (&lists)[2]) {
    SmartContext& s = run.s;
    const int width = run.d.width;
    // Copied before knitting, because the passes can move the part ends inwards while the kept
    // codes are still taken from the full range up to the old end.
    const int m = parts[kTflwLeft].last;
    const int o = parts[kTflwRight].first;
    for (int k = 0; k < 2; ++k) {
        // With order 1 the left part comes first, with order 0 the right.
        const int p = run.order == 1 ? k : 1 - k;
        SplitSpan& part = parts[p];
        if (part.Empty()) continue;
        bool carrier = true;
        if (!lists[p].empty()) {
            if (const int result = MakeTflwColorRows(s, v.row, width, part.first, part.last, v.r,
                                                     lists[p], v.back, v.next);
                result < 0) {
                return result;
            }
        } else {
            // A plain part without a carrier still gets its copy row, but no elastic lines.
            carrier = IsValidGauze(CCPL::HasYarnColor(v.row, part.first, part.last));
            AddPlainCopyRow(s, v.row, width, v.r, part.first, part.last);
        }
        if (p == kTflwLeft) {
            MoveTflwKeptCodes(run, v.r, 1, m, {&part.first, &part.last});
        } else {
            MoveTflwKeptCodes(run, v.r, o, width, {&part.first, &part.last});
        }
        if (carrier) {
            const uint8_t laika = run.d.Record(v.r)[p == kTflwLeft ? ZT_OPT::kWideGauze1 : ZT_OPT::kWideGauze2];
            AddTflwLaikaLines(run, v, laika, part.first, part.last, run.laika[1 + p]);
        }
    }
    // The next split row knitted in turn starts with the other part. Rows knitted together do not
    // change the order.
    run.order = run.order != 0 ? 0 : 1;
    return 0;
}

}  // namespace

int ExpandTflwSplitRow(TflwRun& run, TflwRowView& v) {
    SmartContext& s = run.s;
    const int width = run.d.width;
    if (FindNeckMarker(s, v.row, width) != 0) {
        // The marker's needles would otherwise count as stitches, so both row ends are looked up
        // again once they are empty.
        std::fill(v.row + s.m_nNeckStart - 1, v.row + s.m_nNeckEnd, uint8_t{0});
        v.g = CCheck::GetLeftStart0_16(v.row, 1, width);
        v.h = CCheck::GetRghtEnd0_16(v.row, 1, width);
    }
    // With split points 41 and 42 inside a gap of needles 41..45, the left part ends at stitch 40
    // and the right part starts at 46.
    const int m = CCheck::GetRghtEnd0_16(v.row, v.g, std::min(run.leftEnd, v.h));
    // Keeps the parts from overlapping when the carried-over start lies at or before the left
    // part's last stitch.
    const int rightFrom = std::max(run.rightStart, m + 1);
    SplitSpan parts[2] = {{v.g, m}, {CCheck::GetLeftStart0_16(v.row, rightFrom, width), v.h}};
    SplitTrocarRow(s, v.row, width, v.r);
    if (const int result = FillColor70(run, v, parts); result != 0) return result;
    if (HasTranColor(v.row, width)) MakeTflwKeptRow(run, v);

    for (int p : {kTflwLeft, kTflwRight}) {
        // A one-needle part keeps the wider extent of an earlier row, which SplitEndsAfterRow
        // compares the next row with.
        if (parts[p].last > parts[p].first) {
            run.hasExtent[p] = true;
            run.extent[p][0] = parts[p].first;
            run.extent[p][1] = parts[p].last;
        }
    }
    // Must come before the lists are replaced below, as it checks against the carriers each side
    // knitted with in earlier rows.
    const bool splitEnds = SplitEndsAfterRow(run, v, parts);
    // Also true after a split row whose two parts were both plain, since such parts leave empty
    // lists.
    const bool firstSplit = run.partList[kTflwLeft].empty() && run.partList[kTflwRight].empty();
    TflwList lists[2];
    for (int p : {kTflwLeft, kTflwRight}) {
        if (const int result = PlanPart(run, v, p, parts[p], firstSplit, lists[p]); result < 0) return result;
    }
    run.partList[kTflwLeft] = lists[kTflwLeft];
    run.partList[kTflwRight] = lists[kTflwRight];

    const bool both = !parts[kTflwLeft].Empty() && !parts[kTflwRight].Empty();
    // The distance is between stitches: parts ending at 40 and starting at 46 are 6 apart, with
    // five empty needles between. At exactly the safety length the parts knit in turn.
    const int result = both && parts[kTflwRight].first - parts[kTflwLeft].last > CCPL::m_nYintaSafe
                           ? KnitPartsTogether(run, v, parts, lists)
                           : KnitPartsInTurn(run, v, parts, lists);
    if (result < 0) return result;
    if (splitEnds) {
        EndSplit(run);
        // The next whole row needs a previous pass order. The left part's list serves, or the
        // right's when the left had no passes.
        run.wholeList = !lists[kTflwLeft].empty() ? lists[kTflwLeft] : lists[kTflwRight];
    }
    return 0;
}

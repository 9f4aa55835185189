#include "ulmo/smart/tflw_color_rows.h"

#include <algorithm>

#include "ulmo/model/ccpl.h"
#include "ulmo/model/cgauze.h"
#include "ulmo/model/status_codes.h"
#include "ulmo/model/stitch_codes.h"
#include "ulmo/smart/auto_neck.h"
#include "ulmo/smart/tflw_pass_rows.h"

using ulmo::IsValidGauze;

namespace {

using GauzeList = std::vector<tagSUOGU>;

constexpr uint8_t kBackToFront = 40;
constexpr uint8_t kShoeFirst = 200;
constexpr uint8_t kShoeLast = 220;

// The carriers that bind off the row's edges, 0 for none.
struct TrocarPlan {
    uint8_t left = 0;
    uint8_t right = 0;
};

// The last carrier of the list standing on the side; 0 when none does.
uint8_t LastOnSide(const tagINSROWS& s, const GauzeList& list, int side) {
    for (auto it = list.rbegin(); it != list.rend(); ++it) {
        if (IsValidGauze(it->bValue) && TflwSideOf(s, it->bValue) == side) return it->bValue;
    }
    return 0;
}

// The carriers standing on the side first, each group in list order.
void SideFirst(const tagINSROWS& s, GauzeList& list, int side) {
    std::stable_partition(list.begin(), list.end(),
                          [&](const tagSUOGU& e) { return TflwSideOf(s, e.bValue) == side; });
}

// Picks the bind-off carriers of the row's record and orders the list so that the
// carriers on a bind-off side knit before the others.
TrocarPlan PlanTrocar(const tagINSROWS& s, int srcRow, GauzeList& list) {
    TrocarPlan plan;
    const tagINSROW* rec = TflwTrocarRec(s, srcRow);
    if (rec == nullptr || list.empty()) return plan;
    if (IsValidGauze(rec->bGauze) && HoldsTflwGauze(list, rec->bGauze)) {
        plan.left = LastOnSide(s, list, 0);
        if (plan.left != 0) {
            SideFirst(s, list, 0);
        } else {
            plan.left = list.front().bValue;
        }
    }
    if (!IsValidGauze(rec->wGauze2) || !HoldsTflwGauze(list, rec->wGauze2)) return plan;
    if (plan.left == 0) {
        plan.right = LastOnSide(s, list, 1);
        if (plan.right != 0) {
            SideFirst(s, list, 1);
        } else {
            plan.right = list.front().bValue;
        }
    } else if (LastOnSide(s, list, 1) == 0) {
        plan.right = list.front().bValue;
    } else if (LastOnSide(s, list, 0) == 0) {
        plan.right = list.back().bValue;
    }
    return plan;
}

// Carrier c's share of the row over from..to: its own carrier colours as stitches,
// the backing of type 0 kept on the back only where the next row knits back there.
// front is the carrier that holds the needles before the first carrier colour.
void KnitOwnStitches(tagINSROW& pass, const uint8_t* row, int from, int to, uint8_t c,
                     uint8_t front, int backType, const uint8_t* next) {
    for (int n = from; n <= to; ++n) {
        const uint8_t code = row[n - 1];
        if (const uint8_t g = CCPL::GetGauzeFromYarnColor(code)) front = g;
        const uint8_t knit = CCPL::GetKnitFromYarnColor(code);
        uint8_t& out = pass.row[n - 1];
        if (front != c) {
            if (backType == 0 && knit == ZtStitch::kBackKnitNoLink)
                out = ZtStitch::kFrontKnitNoLink;
        } else if (knit != ZtStitch::kBackKnitNoLink) {
            out = knit != 0 ? knit : code;
        } else {
            const bool backNext = next != nullptr && CCPL::GetKnitFromYarnColor(next[n - 1]) ==
                                                         ZtStitch::kBackKnitNoLink;
            out = backType == 0 && !backNext ? kBackToFront : ZtStitch::kBackKnitNoLink;
        }
    }
}

// The backing that the masks give carrier c over from..to.
void KnitBacking(const tagINSROWS& s, tagINSROW& pass, int from, int to, uint8_t c) {
    for (int n = from; n <= to; ++n) {
        if (!IsTflwBacking(s, n, c)) continue;
        uint8_t& out = pass.row[n - 1];
        if (out == ZtStitch::kFrontKnitNoLink) {
            out = ZtStitch::kBothKnitNoLink;
        } else if (out != 3 && out != 4 && out != 5 && out != ZtStitch::kBothKnitNoLink) {
            out = ZtStitch::kBackKnitNoLink;
        }
    }
}

// The bind-offs of carrier c standing on the side: a run on that side is stepped off
// before its pass, one on the other side after it.
int StepOffEdges(SmartContext& s, const TrocarPlan& plan, int width, int srcRow, uint8_t c,
                 int side, bool beforePass, int& first, int& last) {
    for (const int walk : {0, 1}) {
        if (c != (walk == 0 ? plan.left : plan.right)) continue;
        if ((side == walk) != beforePass) continue;
        if (const int st = StepTflwTrocarEdge(s, width, srcRow, c, walk, first, last); st < 0) {
            return st;
        }
    }
    return 0;
}

void CopyShoeCodes(tagINSROW& pass, const uint8_t* row, int width) {
    for (int n = 1; n <= width; ++n) {
        if (row[n - 1] >= kShoeFirst && row[n - 1] <= kShoeLast) pass.row[n - 1] = row[n - 1];
    }
}

}  // namespace

int MakeTflwColorRows(SmartContext& s, const uint8_t* row, int width, int& first, int& last,
                      int srcRow, std::vector<tagSUOGU>& list, int backType, const uint8_t* next) {
    if (row == nullptr || width < 1 || srcRow < 0 ||
        static_cast<size_t>(srcRow) >= s.m_pInsRows.size()) {
        s.Stop(ZT_ST_KNIT_TYPE_ERROR, srcRow);
        return ZT_ST_KNIT_TYPE_ERROR;
    }
    first = std::max(first, 1);
    last = std::min(last, width);
    const TrocarPlan plan = PlanTrocar(s, srcRow, list);
    const int count = static_cast<int>(list.size());
    for (size_t i = 0; i < list.size(); ++i) {
        const uint8_t c = list[i].bValue;
        if (!IsValidGauze(c)) continue;
        const int side = TflwSideOf(s, c);
        const uint8_t front = CCPL::HasYarnColor(row, first, last);
        const int before = StepOffEdges(s, plan, width, srcRow, c, side, true, first, last);
        if (before < 0) return before;
        // A carrier coming from the side away from a neck at the edge stops short of it
        // and opens the neck from there.
        int from = first;
        int to = last;
        bool neckEdge = false;
        if (HasTflwNeckSpan(s) && s.m_nNeckStart == first && side == 1) {
            from = s.m_nNeckEnd + 1;
            neckEdge = true;
        } else if (HasTflwNeckSpan(s) && s.m_nNeckEnd == last && side == 0) {
            to = s.m_nNeckStart - 1;
            neckEdge = true;
        }
        tagINSROW pass = NewInsRow(width);
        KnitOwnStitches(pass, row, from, to, c, front, backType, next);
        KnitBacking(s, pass, from, to, c);
        AddTflwTuckSafe(pass.row.data(), from, to, count, backType);
        if (CCPL::m_bShoe != 0) CopyShoeCodes(pass, row, width);
        pass.bGauze = c;
        s.m_pInsRows[static_cast<size_t>(srcRow)].push_back(std::move(pass));
        if (neckEdge) {
            AddNeckRows(s, width, srcRow, side, c);
        } else if (i + 1 == list.size()) {
            AddTflwPassNeckRows(s, width, srcRow, c, side);
        }
        const int after = StepOffEdges(s, plan, width, srcRow, c, side, false, first, last);
        if (after < 0) return after;
        ToggleTflwSide(s, c);
    }
    return 0;
}

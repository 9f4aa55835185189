#include <algorithm>
#include <optional>

#include "ulmo/model/ccpl.h"
#include "ulmo/model/cgauze.h"
#include "ulmo/model/status_codes.h"
#include "ulmo/model/stitch_codes.h"
#include "ulmo/smart/auto_neck.h"
#include "ulmo/smart/auto_neck_rows.h"
#include "ulmo/smart/smart_gauze_table.h"
#include "ulmo/smart/tflw_color_rows.h"
#include "ulmo/smart/tflw_pass_rows.h"
#include "ulmo/smart/trocar_query.h"

using ulmo::IsValidGauze;

namespace {

using GauzeList = std::vector<tagSUOGU>;

constexpr uint8_t kTwoCarrierKnit = 91;
constexpr uint8_t kTwoCarriers = 2;  // the carrier field of a two-carrier row: its sub-mode
constexpr uint8_t kSplitDumuFirst = 131;
constexpr uint8_t kSplitDumuLast = 198;

// One part of the split row: its needles, its pass list and its density.
struct TwoPartSpan {
    int& from;
    int& to;
    const GauzeList& list;
    uint8_t dumu;
    int trocarSide;  // the bind-off walk at this part's outer edge
};

// A part knitted alone by its first carrier, in plain codes.
struct SinglePart {
    int from;
    int to;
    uint8_t dumu;
};

uint8_t CarrierAt(const GauzeList& list, size_t p) {
    return p < list.size() && IsValidGauze(list[p].bValue) ? list[p].bValue : 0;
}

InsRowList& TwoPartListOf(SmartContext& s, int srcRow) {
    return s.m_pInsRows[static_cast<size_t>(srcRow)];
}

void PushSinglePart(SmartContext& s, const uint8_t* row, int width, int srcRow,
                    const SinglePart& part) {
    AddPlainCopyRow(s, row, width, srcRow, part.from, part.to);
    tagINSROW& single = TwoPartListOf(s, srcRow).back();
    single.bDumu = part.dumu;
    ToggleTflwSide(s, single.bGauze);
}

// Carrier f's stitches and backing over the part, and f in the second row over the
// needles the pass knits there.
void KnitPart(const SmartContext& s, tagINSROW& pass, const uint8_t* row, int from, int to,
              uint8_t f) {
    for (int n = from; n <= to; ++n) {
        const uint8_t code = row[n - 1];
        if (CCPL::GetGauzeFromYarnColor(code) != f) continue;
        const uint8_t knit = CCPL::GetKnitFromYarnColor(code);
        pass.row[n - 1] = knit == ZtStitch::kFrontKnitNoLink || knit == ZtStitch::kBothKnitNoLink
                              ? knit
                              : ZtStitch::kBackKnitNoLink;
    }
    for (int n = from; n <= to; ++n) {
        if (!IsTflwBacking(s, n, f)) continue;
        uint8_t& out = pass.row[n - 1];
        // A both-bed stitch already knits the back.
        out = out == ZtStitch::kFrontKnitNoLink || out == ZtStitch::kBothKnitNoLink
                  ? ZtStitch::kBothKnitNoLink
                  : ZtStitch::kBackKnitNoLink;
    }
    int a = 0;
    int b = 0;
    for (int n = from; n <= to; ++n) {
        if (!IsCountedStitch(pass.row[n - 1])) continue;
        if (a == 0) a = n;
        b = n;
    }
    for (int n = a; a != 0 && n <= b; ++n) pass.second[n - 1] = f;
}

// Pass p of a part: its bind-off steps on the list's last entry, then its share of the
// pass row. Returns the carrier (0 when the part has no pass p) or a negative status.
int PassOfPart(SmartContext& s, tagINSROW& pass, const uint8_t* row, int width, int srcRow,
               size_t p, TwoPartSpan& part) {
    const uint8_t f = CarrierAt(part.list, p);
    if (f == 0) return 0;
    const tagINSROW* rec = TflwTrocarRec(s, srcRow);
    const bool named =
        rec != nullptr && (part.trocarSide == 0 ? rec->bGauze != 0 : rec->wGauze2 != 0);
    if (named && p + 1 == part.list.size()) {
        const int st = StepTflwTrocarEdge(s, width, srcRow, f, part.trocarSide, part.from, part.to);
        if (st < 0) return st;
    }
    KnitPart(s, pass, row, part.from, part.to, f);
    ToggleTflwSide(s, f);
    return f;
}

// Carrier-move rows with 186 at the needle, two carriers each.
void MoveTwoPartCarriers(SmartContext& s, int width, int srcRow, const GauzeList& carriers,
                         int needle) {
    for (size_t i = 0; i < carriers.size(); i += 2) {
        tagINSROW& move = TwoPartListOf(s, srcRow).emplace_back(NewInsRow(width));
        move.bGauze = carriers[i].bValue;
        move.bPartner = CarrierAt(carriers, i + 1);
        move.nMoveRow = 1;
        PutCode(move.row.data(), width, needle, ZtStitch::kBackNoSelect);
    }
}

// The neck between the parts, opened after the first pass row (index first), whose
// lead carrier is its left part's or else its right part's: the other carriers of the
// part whose lead now stands at the left step aside at the part's inner edge while
// the other part's carrier opens the neck from its side, then come back. The first
// pass row gets the neck marker over the span.
void OpenNeckBetween(SmartContext& s, int width, int srcRow, size_t first, uint8_t lead,
                     uint8_t leftCarrier, uint8_t rightCarrier, const GauzeList& left,
                     const GauzeList& right, int m, int o) {
    const int16_t spanStart = s.m_nNeckStart;
    const int16_t spanEnd = s.m_nNeckEnd;
    const bool atLeft = TflwSideOf(s, lead) == 0;
    const GauzeList& own = atLeft ? left : right;
    GauzeList aside(own.begin() + std::min<size_t>(1, own.size()), own.end());
    const int needle = atLeft ? m : o;
    const uint8_t opener = atLeft ? rightCarrier : leftCarrier;
    MoveTwoPartCarriers(s, width, srcRow, aside, needle);
    if (IsValidGauze(opener)) AddNeckRows(s, width, srcRow, atLeft ? 1 : 0, opener);
    std::stable_sort(aside.begin(), aside.end(),
                     [](const tagSUOGU& a, const tagSUOGU& b) { return a.bValue < b.bValue; });
    MoveTwoPartCarriers(s, width, srcRow, aside, needle);
    s.m_nNeckStart = spanStart;
    s.m_nNeckEnd = spanEnd;
    MarkTflwNeckSpan(s, TwoPartListOf(s, srcRow)[first]);
}

// No part has a pass: one row knits both plainly, each part with its first carrier.
void KnitBothPlain(SmartContext& s, const uint8_t* row, int width, int srcRow,
                   const TwoPartSpan& left, const TwoPartSpan& right) {
    tagINSROW both = NewInsRow(width);
    both.second.assign(static_cast<size_t>(width), 0);
    uint8_t carriers[2] = {};
    const TwoPartSpan* parts[2] = {&left, &right};
    for (int k = 0; k < 2; ++k) {
        const TwoPartSpan& part = *parts[k];
        carriers[k] = CCPL::HasYarnColor(row, part.from, part.to);
        for (int n = part.from; n <= part.to; ++n) {
            const uint8_t plain = CCPL::GetKnitFromYarnColor(row[n - 1]);
            both.row[n - 1] = plain != 0 ? plain : row[n - 1];
            both.second[n - 1] = carriers[k];
        }
        ToggleTflwSide(s, carriers[k]);
    }
    if (IsValidGauze(carriers[0]) && IsValidGauze(carriers[1])) {
        both.bKnitType = kTwoCarrierKnit;
        both.bGauze = kTwoCarriers;
    } else {
        // A part without carrier colours leaves a row of the other part's carrier.
        const int k = IsValidGauze(carriers[0]) ? 0 : 1;
        both.bGauze = carriers[k];
        both.bDumu = parts[k]->dumu;
    }
    MarkTflwNeckSpan(s, both);
    TwoPartListOf(s, srcRow).push_back(std::move(both));
}

}  // namespace

int MakeTflwTwoPartRows(SmartContext& s, const uint8_t* row, int width, int& g, int m, int o,
                        int& h, int srcRow, std::vector<tagSUOGU>& left,
                        std::vector<tagSUOGU>& right, uint8_t dumu, int backType) {
    if (row == nullptr || width < 1 || srcRow < 0 ||
        static_cast<size_t>(srcRow) >= s.m_pInsRows.size()) {
        s.Stop(ZT_ST_KNIT_TYPE_ERROR, srcRow);
        return ZT_ST_KNIT_TYPE_ERROR;
    }
    g = std::max(g, 1);
    h = std::min(h, width);
    const bool split = dumu >= kSplitDumuFirst && dumu <= kSplitDumuLast;
    const uint8_t leftDumu = split ? static_cast<uint8_t>((dumu - 100) / 10) : 0;
    const uint8_t rightDumu = split ? static_cast<uint8_t>((dumu - 100) % 10) : 0;
    int leftTo = std::min(m, width);
    int rightFrom = std::max(o, 1);
    TwoPartSpan lp{g, leftTo, left, leftDumu, 0};
    TwoPartSpan rp{rightFrom, h, right, rightDumu, 1};
    const size_t passes = std::max(left.size(), right.size());
    if (passes == 0) {
        KnitBothPlain(s, row, width, srcRow, lp, rp);
        return 0;
    }
    // A part without passes is knitted alone by its first carrier: before the passes
    // when that carrier stands on the far side, after them when it stands on its own.
    std::optional<SinglePart> waiting;
    const bool leftAlone = left.empty();
    const TwoPartSpan& alone = leftAlone ? lp : rp;
    const uint8_t c = alone.list.empty() ? CCPL::HasYarnColor(row, alone.from, alone.to) : 0;
    if (IsValidGauze(c)) {
        const SinglePart single{alone.from, alone.to, alone.dumu};
        if (TflwSideOf(s, c) == (leftAlone ? 1 : 0)) {
            PushSinglePart(s, row, width, srcRow, single);
        } else {
            waiting = single;
        }
    }
    for (size_t p = 0; p < passes; ++p) {
        tagINSROW pass = NewInsRow(width);
        pass.second.assign(static_cast<size_t>(width), 0);
        const int f = PassOfPart(s, pass, row, width, srcRow, p, lp);
        if (f < 0) return f;
        const int r = PassOfPart(s, pass, row, width, srcRow, p, rp);
        if (r < 0) return r;
        if (f != 0 && r != 0) {
            pass.bKnitType = kTwoCarrierKnit;
            pass.bGauze = kTwoCarriers;
        } else {
            pass.bGauze = static_cast<uint8_t>(f != 0 ? f : r);
            pass.bDumu = f != 0 ? leftDumu : rightDumu;
        }
        if (f != 0) AddTflwTuckSafe(pass.row.data(), g, leftTo, static_cast<int>(passes), backType);
        if (r != 0)
            AddTflwTuckSafe(pass.row.data(), rightFrom, h, static_cast<int>(passes), backType);
        TwoPartListOf(s, srcRow).push_back(std::move(pass));
        if (p == 0 && HasTflwNeckSpan(s) && !waiting) {
            const uint8_t leftCarrier =
                f != 0 ? static_cast<uint8_t>(f) : CCPL::HasYarnColor(row, g, leftTo);
            const uint8_t rightCarrier =
                r != 0 ? static_cast<uint8_t>(r) : CCPL::HasYarnColor(row, rightFrom, h);
            const uint8_t lead = static_cast<uint8_t>(f != 0 ? f : r);
            OpenNeckBetween(s, width, srcRow, TwoPartListOf(s, srcRow).size() - 1, lead,
                            leftCarrier, rightCarrier, left, right, leftTo, rightFrom);
        }
    }
    if (waiting) {
        PushSinglePart(s, row, width, srcRow, *waiting);
        MarkTflwNeckSpan(s, TwoPartListOf(s, srcRow).back());
    }
    return 0;
}

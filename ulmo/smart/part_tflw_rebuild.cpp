/*
 * Works the generated rows into the design, from the first changed row up to the end row. Tucks
 * are added to the passes first; then each source row is planned into a list of items in knitting
 * order, with passes split or dig rows made where back marks ask for it. Only when the canvas has
 * room for the whole plan are the marks cleared, the cut source rows written back and the items
 * laid out with their records. The lists are emptied last, because the plan points into them.
 */
#include "ulmo/smart/part_tflw_rebuild.h"

#include <algorithm>
#include <deque>
#include <utility>
#include <vector>

#include "ulmo/model/ccheck.h"
#include "ulmo/model/ccpl.h"
#include "ulmo/model/status_codes.h"
#include "ulmo/model/stitch_codes.h"
#include "ulmo/model/zt_opt.h"
#include "ulmo/smart/ins_record.h"
#include "ulmo/smart/part_tflw_back_marks.h"
#include "ulmo/smart/rebuild_rows.h"
#include "ulmo/smart/tuck_points.h"

namespace {

constexpr int kTuckStart = 10;  // the tuck record starts this far above the end row
constexpr uint8_t kDropMark = 254;
constexpr uint8_t kLeftwards = 2;  // byte 65 of a row whose pass runs to the left

enum class PartTflwItemKind { Source, Pass, Split, Dig, Tran, DropLow, DropHigh, Mark, Neck };

// One row of the rebuilt design from the first changed row up, in knitting order.
struct PartTflwItem {
    PartTflwItemKind kind;
    int p;                         // the source row it belongs to
    // Null for a source item; otherwise it points into the lists of the tagINSROWS or into
    // Plan::made, and both have to outlive the item.
    const tagINSROW* row = nullptr;
    bool dig = false;              // knitted at the dig density
};

struct Plan {
    std::vector<PartTflwItem> items;
    // Items and the row builders hold pointers to these rows while more are appended; appending to
    // a deque leaves its elements in place, where a vector could move them.
    std::deque<tagINSROW> made;  // split and dig rows
    // Held back here so that the design stays untouched until the room checks have passed.
    std::vector<std::pair<int, std::vector<uint8_t>>> digged;  // source rows their dig rows left
};

InsRowList* ListAt(std::vector<InsRowList>& lists, int p) {
    return static_cast<size_t>(p) < lists.size() ? &lists[static_cast<size_t>(p)] : nullptr;
}

bool HasRows(std::vector<InsRowList>& lists, int p) {
    const InsRowList* list = ListAt(lists, p);
    return list != nullptr && !list->empty();
}

const tagINSROW* PartTflwMarkRowOf(tagINSROWS& s, int p) {
    const size_t k = static_cast<size_t>(p);
    return k < s.m_pMarkRows.size() && s.m_pMarkRows[k] ? &*s.m_pMarkRows[k] : nullptr;
}

// Back marks count as a change on their own, since they lead to dig rows even where no row was
// generated.
bool PartTflwRowChanged(tagINSROWS& s, const SmartDesign& d, int p) {
    return HasRows(s.m_pInsRows, p) || HasRows(s.m_pInsRows2, p) || HasRows(s.m_pDropRows, p) ||
           HasRows(s.m_pGauzeRows, p) || PartTflwMarkRowOf(s, p) != nullptr ||
           GetFirstBackMark(d.Row(1, p), d.width) != 0;
}

void PutPartTflwCode(uint8_t* row, int width, int n, uint8_t code) {
    if (n >= 1 && n <= width) row[n - 1] = code;
}

// Bounds are inclusive and clipped to 1..width. A range that starts past its end copies nothing,
// which covers a section that ends at the last needle.
void Copy(uint8_t* to, const uint8_t* from, int width, int first, int last) {
    for (int n = first < 1 ? 1 : first; n <= last && n <= width; ++n) to[n - 1] = from[n - 1];
}

void Move(uint8_t* to, uint8_t* from, int width, int first, int last) {
    for (int n = first < 1 ? 1 : first; n <= last && n <= width; ++n) {
        to[n - 1] = from[n - 1];
        from[n - 1] = 0;
    }
}

uint8_t Reversed(uint8_t side) { return side == 1 ? 2 : 1; }

// The section whose near side (its start when the row runs leftwards, its end
// otherwise) the pass reaches with a front stitch; the last one when several are.
const tagSUOGU* SplitSect(const tagINSROW& pass, const std::vector<tagSUOGU>& sects, bool left) {
    const tagSUOGU* chosen = nullptr;
    const int size = static_cast<int>(pass.row.size());
    for (const tagSUOGU& t : sects) {
        // For a section 20-30 the probe is needle 19 in a leftward row and 31 otherwise; a section
        // with no needle beyond that side cannot be chosen.
        const int probe = left ? t.nStart - 1 : t.nEnd + 1;
        if (probe >= 1 && probe <= size &&
            pass.row[static_cast<size_t>(probe - 1)] == ZtStitch::kFrontKnitNoLink)
            chosen = &t;
    }
    return chosen;
}

tagINSROW& MakeRow(Plan& plan, int width, uint8_t carrier, uint8_t side) {
    tagINSROW& row = plan.made.emplace_back(NewInsRow(width));
    row.bGauze = carrier;
    row.bSide = side;
    return row;
}

// The pass knits up to the section (P2 above), the section at the dig density (P0) and
// the rest, first (Q0) when it reaches two needles past the section's far side.
void AddSplitRows(Plan& plan, int p, const tagINSROW& pass, const tagSUOGU& t, bool left, int width) {
    // Leftwards, with a section 20-30 and width 100, P0 takes needles 20 to 100 and P2 takes 1 to
    // 19; needle 20 gets 186 in P1 and P2, so the carrier turns there.
    const int s = t.nStart;
    const int e = t.nEnd;
    const uint8_t* codes = pass.row.data();
    const int size = std::min(width, static_cast<int>(pass.row.size()));
    tagINSROW& p0 = MakeRow(plan, width, pass.bGauze, pass.bSide);
    tagINSROW& p1 = MakeRow(plan, width, pass.bGauze, Reversed(pass.bSide));
    tagINSROW& p2 = MakeRow(plan, width, pass.bGauze, pass.bSide);
    const int turn = left ? s : e;
    if (left) {
        Copy(p0.row.data(), codes, size, s, width);
        Copy(p2.row.data(), codes, size, 1, s - 1);
    } else {
        Copy(p0.row.data(), codes, size, 1, e);
        Copy(p2.row.data(), codes, size, e + 1, width);
    }
    PutPartTflwCode(p1.row.data(), width, turn, ZtStitch::kBackNoSelect);
    PutPartTflwCode(p2.row.data(), width, turn, ZtStitch::kBackNoSelect);
    // In the same example a code on needle 31 alone stays in P0. Any code from 32 up sends 31 to
    // 100 into Q0, which is planned before P0 together with its return row Q1.
    const bool beyond = left ? CCheck::IsNull(codes, e + 2, size) == 0 : CCheck::IsNull(codes, 1, s - 2) == 0;
    if (beyond) {
        tagINSROW& q0 = MakeRow(plan, width, pass.bGauze, pass.bSide);
        tagINSROW& q1 = MakeRow(plan, width, pass.bGauze, Reversed(pass.bSide));
        const int back = left ? e : s;
        if (left) {
            Move(q0.row.data(), p0.row.data(), width, e + 1, width);
        } else {
            Move(q0.row.data(), p0.row.data(), width, 1, s - 1);
        }
        PutPartTflwCode(q0.row.data(), width, back, ZtStitch::kBackNoSelect);
        PutPartTflwCode(q1.row.data(), width, back, ZtStitch::kBackNoSelect);
        plan.items.push_back({PartTflwItemKind::Split, p, &q0});
        plan.items.push_back({PartTflwItemKind::Split, p, &q1});
    }
    plan.items.push_back({PartTflwItemKind::Split, p, &p0, true});
    plan.items.push_back({PartTflwItemKind::Split, p, &p1});
    plan.items.push_back({PartTflwItemKind::Split, p, &p2});
}

// Each section, from the side the row starts from, leaves the row (or the rows the
// sections before left) for four rows below it: the part the pass reaches first
// (R0), a carrier move (R1), the section's odd needles at the dig density with the
// move (R2) and a move back to the section's far side (R3), which the row also takes.
void AddDigRows(Plan& plan, const SmartDesign& d, int p, const std::vector<tagSUOGU>& sects, bool left) {
    const int width = d.width;
    std::vector<uint8_t> source(d.Row(0, p), d.Row(0, p) + width);
    uint8_t* target = source.data();
    std::vector<PartTflwItem> rows;  // from the top down
    for (size_t k = 0; k < sects.size(); ++k) {
        // The sections have to come in needle order. A leftward row takes them from the left, and
        // all stitches beyond the section go to R0, from which the next section is then cut.
        const tagSUOGU& t = sects[left ? k : sects.size() - 1 - k];
        // The dig part starts and ends on odd needles: 20-31 becomes 21-31, and needle 20 stays in
        // the row. Leftwards, R0 then takes 32 and up, R1 and R2 get 186 on needle 32, and R3 and
        // the row get it on 21.
        const int s = t.nStart % 2 == 0 ? t.nStart + 1 : t.nStart;
        const int e = t.nEnd % 2 == 0 ? t.nEnd - 1 : t.nEnd;
        tagINSROW& r3 = plan.made.emplace_back(NewInsRow(width));
        tagINSROW& r2 = plan.made.emplace_back(NewInsRow(width));
        tagINSROW& r1 = plan.made.emplace_back(NewInsRow(width));
        tagINSROW& r0 = plan.made.emplace_back(NewInsRow(width));
        const int step = left ? e + 1 : s - 1;
        if (left) {
            Move(r0.row.data(), target, width, e + 1, width);
        } else {
            Move(r0.row.data(), target, width, 1, s - 1);
        }
        PutPartTflwCode(r1.row.data(), width, step, ZtStitch::kBackNoSelect);
        PutPartTflwCode(r2.row.data(), width, step, ZtStitch::kBackNoSelect);
        Move(r2.row.data(), target, width, s, e);
        const int back = left ? s : e;
        PutPartTflwCode(r3.row.data(), width, back, ZtStitch::kBackNoSelect);
        PutPartTflwCode(target, width, back, ZtStitch::kBackNoSelect);
        rows.push_back({PartTflwItemKind::Dig, p, &r3});
        rows.push_back({PartTflwItemKind::Dig, p, &r2, true});
        rows.push_back({PartTflwItemKind::Dig, p, &r1});
        rows.push_back({PartTflwItemKind::Dig, p, &r0});
        target = r0.row.data();
    }
    // The rows were gathered from the top down, so they go in backwards: with two sections, R0 to
    // R3 of the second one handled come first, then those of the first, then the source row.
    plan.items.insert(plan.items.end(), rows.rbegin(), rows.rend());
    plan.digged.emplace_back(p, std::move(source));
}

// The order of the pushes is the knitting order: passes and dig rows come before the source row,
// and rows from the other lists after it.
void PlanRow(tagINSROWS& s, const SmartDesign& d, int p, Plan& plan) {
    std::vector<tagSUOGU> sects;
    GetBackMarkSects(sects, d.Row(1, p), d.width);
    const bool left = d.Record(p)[ZT_OPT::kGauzeDrt] == kLeftwards;
    InsRowList* passes = ListAt(s.m_pInsRows, p);
    if (passes != nullptr) {
        for (tagINSROW& pass : *passes) {
            if (const tagSUOGU* t = SplitSect(pass, sects, left)) {
                AddSplitRows(plan, p, pass, *t, left, d.width);
                continue;
            }
            for (uint8_t& code : pass.row) {
                if (code == ZtStitch::kBackKnit) code = ZtStitch::kBackKnitNoLink;
            }
            plan.items.push_back({PartTflwItemKind::Pass, p, &pass});
        }
    }
    // Dig rows are made only for a marked row without passes; where there are passes, the marks
    // act by splitting them.
    if ((passes == nullptr || passes->empty()) && !sects.empty()) AddDigRows(plan, d, p, sects, left);
    plan.items.push_back({PartTflwItemKind::Source, p});
    if (const InsRowList* tran = ListAt(s.m_pInsRows2, p)) {
        for (const tagINSROW& r : *tran) plan.items.push_back({PartTflwItemKind::Tran, p, &r});
    }
    if (const InsRowList* drops = ListAt(s.m_pDropRows, p)) {
        // Each drop row is planned twice with the same codes; the two items differ only in the cam
        // slot of their records.
        for (const tagINSROW& r : *drops) {
            plan.items.push_back({PartTflwItemKind::DropLow, p, &r});
            plan.items.push_back({PartTflwItemKind::DropHigh, p, &r});
        }
    }
    if (const tagINSROW* mark = PartTflwMarkRowOf(s, p))
        plan.items.push_back({PartTflwItemKind::Mark, p, mark});
    if (const InsRowList* neck = ListAt(s.m_pGauzeRows, p)) {
        for (const tagINSROW& r : *neck) plan.items.push_back({PartTflwItemKind::Neck, p, &r});
    }
}

// The record already holds a copy of the source row's, so a zero tag, density or knit type leaves
// the copied value, while the carriers and the side are overwritten in every case.
void FillPartTflwPassRecord(uint8_t* rec, const tagINSROW& r) {
    rec[ZT_OPT::kGauze1] = r.bGauze;
    rec[ZT_OPT::kWideGauze1] = static_cast<uint8_t>(r.wGauze2 & 0xFF);
    rec[ZT_OPT::kGauze2] = rec[ZT_OPT::kWideGauze2] = 0;
    rec[ZT_OPT::kGauzeDrt] = r.bSide;
    if (r.bTag != 0) rec[ZT_OPT::kCamSlot] = r.bTag;
    if (r.bDumu2 != 0) SetRecordSecondDumu(rec, r.bDumu2);
    // The row's own density wins over the yarn's; with neither, the copied one stays.
    if (r.bDumu != 0) {
        rec[ZT_OPT::kKnitDumu] = r.bDumu;
    } else if (const uint8_t yarn = GetYarnDumu(r.bGauze); yarn != 0) {
        rec[ZT_OPT::kKnitDumu] = yarn;
    }
    if (r.bKnitType != 0) rec[ZT_OPT::kKnitType] = r.bKnitType;
    // This has to come last, because a flagged row gives up the cam slot its tag may have set
    // above.
    if (r.bFlag != 0) {
        rec[ZT_OPT::kCancelKnit] = 1;
        rec[ZT_OPT::kCamSlot] = ZT_OPT::kClearanceRow;
    }
}

// The record of a generated row over its source row's copy (CCPL::CopyOpt).
void FillRecord(uint8_t* rec, const PartTflwItem& it, const uint8_t* anchor) {
    CCPL::CopyOpt(rec, anchor, ZT_OPT::kSize);
    const tagINSROW& r = *it.row;
    switch (it.kind) {
        case PartTflwItemKind::Pass: FillPartTflwPassRecord(rec, r); break;
        case PartTflwItemKind::Split:
            rec[ZT_OPT::kGauze1] = r.bGauze;
            rec[ZT_OPT::kGauzeDrt] = r.bSide;
            if (it.dig) {
                SetRecordKnitDumu(rec, CCPL::m_stDumu.bDig);
            } else if (const uint8_t yarn = GetYarnDumu(r.bGauze); yarn != 0) {
                rec[ZT_OPT::kKnitDumu] = yarn;
            }
            break;
        case PartTflwItemKind::Dig:
            if (it.dig) SetRecordKnitDumu(rec, CCPL::m_stDumu.bDig);
            break;
        case PartTflwItemKind::Tran:
            rec[ZT_OPT::kCancelKnit] = rec[ZT_OPT::kGauze1] = 0;
            rec[ZT_OPT::kCamSlot] = ZT_OPT::kClearanceRow;
            break;
        case PartTflwItemKind::DropLow:
        case PartTflwItemKind::DropHigh:
            rec[ZT_OPT::kGauze1] = rec[ZT_OPT::kCancelKnit] = 0;
            if (it.kind == PartTflwItemKind::DropLow) rec[ZT_OPT::kCamSlot] = kDropMark;
            break;
        case PartTflwItemKind::Mark:
            // Without a knit type the row becomes a clearance row with the cancel flag set; with
            // one it keeps the copied cam slot and flag.
            if (r.bKnitType == 0) {
                rec[ZT_OPT::kCancelKnit] = 1;
                rec[ZT_OPT::kCamSlot] = ZT_OPT::kClearanceRow;
            }
            rec[ZT_OPT::kGauze1] = r.bGauze;
            rec[ZT_OPT::kKnitType] = r.bKnitType;
            break;
        case PartTflwItemKind::Neck:
            rec[ZT_OPT::kGauze1] = r.bGauze;
            if (r.bDumu != 0) rec[ZT_OPT::kKnitDumu] = r.bDumu;
            if (r.bDumu2 != 0) SetRecordSecondDumu(rec, r.bDumu2);
            break;
        case PartTflwItemKind::Source: break;
    }
}

void ClearLists(tagINSROWS& s, int from, int to) {
    for (int p = from; p < to; ++p) {
        for (auto* lists : {&s.m_pInsRows, &s.m_pInsRows2, &s.m_pDropRows, &s.m_pGauzeRows}) {
            if (InsRowList* list = ListAt(*lists, p)) list->clear();
        }
        if (static_cast<size_t>(p) < s.m_pMarkRows.size()) s.m_pMarkRows[static_cast<size_t>(p)].reset();
    }
}

}  // namespace

// Source rows are 0-based here and endRow itself is excluded. The result is 0 on success and for
// an endRow below 1. ZT_ST_CANVAS_FULL is returned before the design is written, though the lists
// may have been altered by then.
int RebuildPartTflw(tagINSROWS& s, const SmartDesign& d, int endRow, int tuckSafe, int flag) {
    if (endRow > d.canvasRows) return ZT_ST_CANVAS_FULL;  // no design outgrows its canvas
    if (endRow < 1) return 0;
    int p0 = 0;
    while (p0 < endRow && !PartTflwRowChanged(s, d, p0)) ++p0;

    // The tucks follow the rows from the top down: each needle remembers the row of its
    // last tuck.
    std::vector<int> lastTuck(static_cast<size_t>(d.width), endRow + kTuckStart);
    // Going downwards matters because lastTuck is handed on from row to row. With an endRow of
    // 200, each needle starts as if its last tuck were at row 210.
    for (int p = endRow - 1; p >= p0; --p) {
        if (InsRowList* passes = ListAt(s.m_pInsRows, p)) {
            AddTuckPoints(*passes, d.width, TuckRule{tuckSafe, flag, p, &lastTuck});
        }
    }
    Plan plan;
    for (int p = p0; p < endRow; ++p) PlanRow(s, d, p, plan);

    // With p0 = 40, 70 items and a canvas of 120 rows, total is 110 and free is 10; at least one
    // row has to stay free.
    const int total = p0 + static_cast<int>(plan.items.size());
    const int free = d.canvasRows - total;
    if (free < 1) return ZT_ST_CANVAS_FULL;
    // The second item of a drop row must also stand at kDropRoom or higher, counted with the free
    // rows: in the example above, item 5 stands at 40 + 5 + 10 = 55.
    for (size_t n = 0; n < plan.items.size(); ++n) {
        if (plan.items[n].kind == PartTflwItemKind::DropHigh &&
            p0 + static_cast<int>(n) + free < kDropRoom)
            return ZT_ST_CANVAS_FULL;
    }
    SendRebuildProgress(endRow);

    for (int p = p0; p < endRow; ++p) {
        uint8_t* marks = d.Row(1, p);
        if (const int first = GetFirstBackMark(marks, d.width); first != 0) {
            ClearBackMarks(marks, first, GetLastBackMark(marks, d.width));
        }
    }
    // This has to precede the layout: a source item brings no codes of its own, so its stitches
    // come from the design row.
    for (const auto& [p, row] : plan.digged) std::copy(row.begin(), row.end(), d.Row(0, p));
    // One entry for each plan item in the same order, since the callback finds its item by the
    // index.
    std::vector<RebuiltRow> rows;
    rows.reserve(plan.items.size());
    for (const PartTflwItem& it : plan.items) rows.push_back({it.p, it.row});
    LayOutRebuiltRows(
        d, p0, endRow, rows,
        [&](uint8_t* rec, size_t n, const uint8_t* anchor) { FillRecord(rec, plan.items[n], anchor); },
        EndMarkPlace::SourceRow);
    // The items point into these lists, so they can be emptied only after the layout is done.
    ClearLists(s, p0, endRow);
    return 0;
}

/*
 * Flattens the lists of a complex run into one sequence of rows and has LayOutRebuiltRows write it
 * into the design. The room check comes before the layout, so a refusal leaves the design and the
 * lists as they were. The items point into m_pInsRows and m_pMarkRows, which therefore must not
 * change until the layout is done.
 */
#include "ulmo/smart/complex_split_rebuild.h"

#include <vector>

#include "ulmo/model/ccpl.h"
#include "ulmo/model/cgauze.h"
#include "ulmo/model/status_codes.h"
#include "ulmo/model/zt_opt.h"
#include "ulmo/smart/ins_record.h"
#include "ulmo/smart/rebuild_rows.h"

namespace {

// These bytes are cleared after the copy, so a pass does not inherit the source row's carriers or
// knit type.
constexpr int kPassCleared[] = {ZT_OPT::kKnitType, ZT_OPT::kStyle, ZT_OPT::kYarnGroup, ZT_OPT::kGauze1,
                                ZT_OPT::kGauze2};

// One row of the rebuilt design from the first changed row up, in knitting order.
struct SplitItem {
    int p;                 // the source row it belongs to
    const tagINSROW* row;  // null for a source row
    bool tran = false;     // the leftover transfer row
};

void FillSplitPassRecord(uint8_t* rec, const tagINSROW& r, const uint8_t* anchor,
                         uint8_t yarnLock) {
    CCPL::CopyOpt(rec, anchor, ZT_OPT::kSize);
    for (const int b : kPassCleared) rec[b] = 0;
    if (ulmo::IsValidGauze(r.bGauze)) {
        SetRecordLockGauze(rec, r.bGauze, yarnLock);
        // The partner has to go beside the carrier: into the second system's byte only when the
        // lock is on and the table locks this carrier there.
        const bool second = yarnLock != 0 && CCPL::m_nGauzeLock[r.bGauze - 1] == kLockSecond;
        rec[second ? ZT_OPT::kWideGauze2 : ZT_OPT::kWideGauze1] = r.bPartner;
        if (const uint8_t yarn = GetYarnDumu(r.bGauze); yarn != 0) SetRecordKnitDumu(rec, yarn);
    }
    if (r.bFlag != 0) rec[ZT_OPT::kCancelKnit] = 1;
}

}  // namespace

int RebuildSplitRows(tagINSROWS& s, const SmartDesign& d, int rowCount) {
    if (rowCount > d.canvasRows) return ZT_ST_CANVAS_FULL;  // no design outgrows its canvas
    const auto changed = [&](int p) {
        const size_t k = static_cast<size_t>(p);
        return !s.m_pInsRows[k].empty() || s.m_pMarkRows[k].has_value();
    };
    // Rows before p0 need no item. If no row changed, p0 reaches rowCount and the item list stays
    // empty.
    int p0 = 0;
    while (p0 < rowCount && !changed(p0)) ++p0;
    std::vector<SplitItem> items;
    for (int p = p0; p < rowCount; ++p) {
        const size_t k = static_cast<size_t>(p);
        for (const tagINSROW& r : s.m_pInsRows[k]) items.push_back({p, &r});
        if (s.m_pMarkRows[k]) items.push_back({p, &*s.m_pMarkRows[k], true});
        // A row with only a transfer row keeps its source row, which comes after the transfer row.
        if (s.m_pInsRows[k].empty()) items.push_back({p, nullptr});
    }
    // On a canvas of 100 rows with p0 = 10, 89 items fit and 90 are refused.
    if (p0 + static_cast<int>(items.size()) > d.canvasRows - 1) return ZT_ST_CANVAS_FULL;
    std::vector<RebuiltRow> rows;
    rows.reserve(items.size());
    for (const SplitItem& it : items) rows.push_back({it.p, it.row});
    // n is used as an index into items, so rows must match items one to one and in the same order.
    LayOutRebuiltRows(d, p0, rowCount, rows, [&](uint8_t* rec, size_t n, const uint8_t* anchor) {
        if (items[n].tran) {
            CCPL::CopyOpt(rec, anchor, ZT_OPT::kSize);
            rec[ZT_OPT::kCancelKnit] = 1;
        } else {
            FillSplitPassRecord(rec, *items[n].row, anchor, s.m_bYarnLock);
        }
    });
    for (InsRowList& list : s.m_pInsRows) list.clear();
    for (auto& mark : s.m_pMarkRows) mark.reset();
    return 0;
}

/*
 * Turns the lists the inlay walk left in the context into one sequence of rows and lays it out in
 * the design. PushRows sets the order for each source row, the room checks follow, and
 * FillInsRecord writes the record of each new row during the layout. Items hold pointers into the
 * context's lists, so these are cleared only at the end. On a refusal the lists and the design
 * stay as they are.
 */
#include "ulmo/smart/inlay_expand_rebuild.h"

#include <vector>

#include "ulmo/model/ccpl.h"
#include "ulmo/model/status_codes.h"
#include "ulmo/model/zt_opt.h"
#include "ulmo/smart/ins_record.h"
#include "ulmo/smart/rebuild_rows.h"

namespace {

enum class InlayItemKind { Source, Ins, Drop, Mark };

// One row of the rebuilt design from the first changed row up, in knitting order.
struct InlayItem {
    InlayItemKind kind;
    int p;                        // the source row it comes from
    const tagINSROW* row;         // null for a source row
    bool clamp = false;           // takes the source row's yarn-clamp and cutter bytes
    bool pairTop = false;         // the second row of a drop pair
};

bool LeftOut(const SmartDesign& d, int p, int aEnd) {
    // Both conditions count: a row of another type inside the area is kept, and so is an inlay row
    // at or after aEnd.
    return p <= aEnd - 1 && d.Record(p)[ZT_OPT::kKnitType] == ZtKnit::kAutoInlay;
}

bool InlayRowChanged(const tagINSROWS& s, const SmartDesign& d, int p, int aEnd) {
    const size_t k = static_cast<size_t>(p);
    return !s.m_pInsRows[k].empty() || !s.m_pDropRows[k].empty() || s.m_pMarkRows[k].has_value() ||
           LeftOut(d, p, aEnd);
}

void PushRows(tagINSROWS& s, const SmartDesign& d, int p, int aEnd, std::vector<InlayItem>& items) {
    const size_t k = static_cast<size_t>(p);
    const bool kept = !LeftOut(d, p, aEnd);
    const size_t first = items.size();
    for (const tagINSROW& r : s.m_pInsRows[k]) items.push_back({InlayItemKind::Ins, p, &r});
    // The clamp and cutter bytes stay on the source row, or go to its last carrier row.
    if (!kept) {
        // The search runs backwards, so the last row with a carrier gets the bytes. The test
        // before the decrement also ends the loop cleanly when first is 0. If no row has a
        // carrier, none is marked.
        for (size_t n = items.size(); n-- > first;) {
            if (items[n].row->bGauze != 0) {
                items[n].clamp = true;
                break;
            }
        }
    }
    if (kept) items.push_back({InlayItemKind::Source, p, nullptr});
    for (const tagINSROW& r : s.m_pDropRows[k]) {
        // One drop row becomes two equal rows of the design. The second is marked because the room
        // check measures from it.
        items.push_back({InlayItemKind::Drop, p, &r});
        items.push_back({InlayItemKind::Drop, p, &r, false, true});
    }
    if (s.m_pMarkRows[k]) items.push_back({InlayItemKind::Mark, p, &*s.m_pMarkRows[k]});
}

void FillInsRecord(uint8_t* rec, const InlayItem& it, const uint8_t* src) {
    const tagINSROW& r = *it.row;
    CCPL::CopyOpt(rec, src, ZT_OPT::kSize);
    switch (it.kind) {
        case InlayItemKind::Mark:
            // A mark row without a knit type of its own only transfers, so its knitting is
            // cancelled.
            if (r.bKnitType == 0) rec[ZT_OPT::kCancelKnit] = 1;
            rec[ZT_OPT::kGauze1] = r.bGauze;
            rec[ZT_OPT::kKnitType] = r.bKnitType;
            return;
        case InlayItemKind::Drop:
            rec[ZT_OPT::kGauze1] = rec[ZT_OPT::kKnitType] = rec[ZT_OPT::kCancelKnit] = 0;
            return;
        default: break;
    }
    rec[ZT_OPT::kGauze1] = r.bGauze;
    rec[ZT_OPT::kWideGauze1] = static_cast<uint8_t>(r.wGauze2 & 0xFF);
    rec[ZT_OPT::kGauze2] = rec[ZT_OPT::kWideGauze2] = 0;
    rec[ZT_OPT::kGauzeDrt] = r.bSide;
    // The copied knit type is removed first, and the row's own type goes in further down only when
    // it has one. An inserted row thus never keeps the type of the inlay row it came from.
    rec[ZT_OPT::kKnitType] = 0;
    if (it.clamp) {
        for (int b : {ZT_OPT::kClampClose, ZT_OPT::kClampOpen, ZT_OPT::kCutter}) rec[b] = src[b];
    }
    // A zero tag means the row has no slot of its own, and the record is left as the copy made it.
    if (r.bTag != 0) rec[ZT_OPT::kCamSlot] = r.bTag;
    // The row's own density takes precedence, and the carrier's density is used only when the row
    // has none.
    if (r.bDumu != 0) {
        SetRecordKnitDumu(rec, r.bDumu);
    } else if (const uint8_t yarn = GetYarnDumu(r.bGauze); yarn != 0) {
        rec[ZT_OPT::kKnitDumu] = yarn;
    }
    if (r.bKnitType != 0) rec[ZT_OPT::kKnitType] = r.bKnitType;
    if (r.bFlag != 0) rec[ZT_OPT::kCancelKnit] = 1;
}

}  // namespace

int RebuildInlay(tagINSROWS& s, const SmartDesign& d, int height, int aEnd) {
    int p0 = 0;
    while (p0 < height && !InlayRowChanged(s, d, p0, aEnd)) ++p0;
    std::vector<InlayItem> items;
    for (int p = p0; p < height; ++p) PushRows(s, d, p, aEnd, items);
    const int total = p0 + static_cast<int>(items.size());
    // On a canvas of 100 rows, a total of 99 leaves one free row and passes, while 100 is refused.
    const int free = d.canvasRows - total;
    if (free < 1) return ZT_ST_CANVAS_FULL;
    // p0 + n is the row's place in the rebuilt design, and the free rows are added to it. With p0
    // = 0, a pair's second row at n = 1 and 2 free rows, the sum is 3, too little for a room of
    // four.
    for (size_t n = 0; n < items.size(); ++n) {
        if (items[n].pairTop && p0 + static_cast<int>(n) + free < kDropRoom)
            return ZT_ST_CANVAS_FULL;
    }
    SendRebuildProgress(height);
    std::vector<RebuiltRow> rows;
    rows.reserve(items.size());
    for (const InlayItem& it : items) rows.push_back({it.p, it.row});
    // The callback finds its item by n, so rows has to keep the order and length of items.
    LayOutRebuiltRows(d, p0, height, rows, [&](uint8_t* rec, size_t n, const uint8_t* anchor) {
        FillInsRecord(rec, items[n], anchor);
    });
    for (InsRowList& list : s.m_pInsRows) list.clear();
    for (InsRowList& list : s.m_pDropRows) list.clear();
    for (auto& mark : s.m_pMarkRows) mark.reset();
    return 0;
}

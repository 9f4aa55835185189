/*
 * Flattens the source rows and their two insertion lists into one knitting-order sequence, where a
 * null pointer stands for the source row itself, and hands it to the shared layout step to write
 * into the design.
 */
#include "ulmo/smart/air_bulge_rebuild.h"

#include <vector>

#include "ulmo/model/ccpl.h"
#include "ulmo/model/status_codes.h"
#include "ulmo/model/zt_opt.h"
#include "ulmo/smart/ins_record.h"
#include "ulmo/smart/rebuild_rows.h"

int RebuildAirBulge(tagINSROWS& s, const SmartDesign& d, int first, int end, int height) {
    std::vector<RebuiltRow> rows;
    for (int p = first; p < height; ++p) {
        const size_t k = static_cast<size_t>(p);
        for (const tagINSROW& r : s.m_pInsRows[k]) rows.push_back({p, &r});
        if (p >= end) rows.push_back({p, nullptr});
        for (const tagINSROW& r : s.m_pGauzeRows[k]) rows.push_back({p, &r});
    }
    // With 100 canvas rows and first at 10, a sequence of 89 rows fits and one of 90 stops here.
    if (first + static_cast<int>(rows.size()) > d.canvasRows - 1) return ZT_ST_CANVAS_FULL;
    LayOutRebuiltRows(d, first, height, rows, [&](uint8_t* rec, size_t n, const uint8_t* anchor) {
        const tagINSROW& r = *rows[n].row;
        CCPL::CopyOpt(rec, anchor, ZT_OPT::kSize);
        rec[ZT_OPT::kGauze1] = r.bGauze;
        if (r.bDumu != 0) SetRecordKnitDumu(rec, r.bDumu);
    });
    // The sequence points into these lists, so they are emptied only after the layout has read
    // them.
    for (int p = first; p < height; ++p) {
        s.m_pInsRows[static_cast<size_t>(p)].clear();
        s.m_pGauzeRows[static_cast<size_t>(p)].clear();
    }
    return 0;
}

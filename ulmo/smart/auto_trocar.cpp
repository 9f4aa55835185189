#include "ulmo/smart/auto_trocar.h"

#include <cstddef>
#include <vector>

#include "ulmo/model/ccheck.h"
#include "ulmo/model/ccpl.h"
#include "ulmo/model/cgauze.h"
#include "ulmo/model/row_stride.h"
#include "ulmo/model/status_codes.h"
#include "ulmo/model/stitch_codes.h"
#include "ulmo/model/zt_opt.h"
#include "ulmo/smart/auto_neck_rows.h"
#include "ulmo/smart/splice_rows.h"

using ulmo::IsValidGauze;

namespace {

// The steps cast off before row r come directly before it, those cast off after it
// directly after it; both copy row r's record. The kept slot goes into the topmost
// carrier row after row r, or into row r when none follows.
int SpliceTrocar(tagINSROWS& s, const SmartDesign& design, int height, int r, int d, int slot) {
    std::vector<SpliceBlock> blocks{{r, r, &s.m_pInsRows[static_cast<size_t>(r)]}};
    int slotRow = -1;  // in the list after row r
    if (r + 1 < design.canvasRows) {
        InsRowList& later = s.m_pInsRows[static_cast<size_t>(r) + 1];
        for (size_t k = later.size(); k-- > 0 && slotRow < 0;) {
            if (IsValidGauze(later[k].bGauze)) slotRow = static_cast<int>(k);
        }
        blocks.push_back({r + 1, r, &later});
    }
    const int before = static_cast<int>(blocks.front().rows->size());
    const uint8_t lock = s.m_bYarnLock;
    const int status = SpliceInsRows(design, height, blocks, CanvasLimit::ExactFit,
                                     [lock, d](uint8_t* record, const tagINSROW& row) {
                                         FillTrocarRecord(record, row, lock, d);
                                     });
    if (status != 0) return status;
    const int target = slotRow >= 0 ? blocks.back().placedAt + slotRow : r + before;
    design.Record(target)[ZT_OPT::kCamSlot] = static_cast<uint8_t>(slot);
    return 0;
}

}  // namespace

void AddTrocarSteps(tagINSROWS& s, int first, int last, int width, int listRow, int side,
                    uint8_t h) {
    for (int m = 0; m <= last - first; ++m) {
        PushTrocarStep(s, width, listRow, side == 0 ? first + m : last - m, side, h);
    }
    if ((last - first + 1) % 2 != 0) PushTrocarParity(s, width, listRow, side == 0 ? last + 1 : first - 1, h);
}

int ExpandSmartTrocar(SmartContext& s, uint8_t* const* planes, int width, int rows, uint8_t* opt,
                      int height, int r, const uint8_t* sides, const tagKNITINFO*, int slot) {
    if (planes == nullptr || opt == nullptr || width < 1 || r < 0 || r >= height || height > rows) {
        return 0;
    }
    uint8_t* codes = planes[0] + static_cast<size_t>(r) * ulmo::RowStride(width);
    uint8_t* line = planes[1] + static_cast<size_t>(r) * ulmo::RowStride(width);
    const uint8_t* rec = opt + static_cast<size_t>(r) * ZT_OPT::kSize;
    SmartRunLists release(s);
    s.m_pInsRows.assign(static_cast<size_t>(rows), {});
    int status = 0;
    int d = 0;  // the record byte that names the carrier: 1-3 for bytes 59-61
    for (;;) {
        const int e = CCheck::GetLeftStart0_16(codes, 1, width);
        const int f = CCheck::GetRghtEnd0_16(codes, 1, width);
        const int g = CCPL::LineHasThisColor(codes, e, f, ZtStitch::kBindOff, 0);
        if (g == 0) break;
        const int end = CCPL::GetTrocarEndPos(codes, g - 1, f);
        const bool leftRun = g == e && end < f;
        const bool rightRun = g > e && end == f;
        if (!leftRun && !rightRun) {
            status = kTrocarRunMidRow;
            break;
        }
        d = IsValidGauze(rec[ZT_OPT::kGauze1]) ? 1 : IsValidGauze(rec[ZT_OPT::kGauze2]) ? 2
            : IsValidGauze(rec[ZT_OPT::kGauze3])   ? 3 : 0;
        // A row of two carriers (the shoulders beside a neck) names them in its carrier
        // line: the run is cast off by the carrier of its own needles, and needles
        // cast off before the row leave that line with their stitches.
        const uint8_t h = d != 0 ? rec[ZT_OPT::kGauze1 + d - 1] : line[g - 1];
        if (!IsValidGauze(h)) {
            status = kTrocarNoGauze;
            break;
        }
        const bool onRight = sides != nullptr && sides[h - 1] != 0;
        // A run on the carrier's own side is cast off before the row; one on the far
        // side is knitted by the row and cast off after it.
        const bool after = leftRun == onRight;
        for (int k = g; k <= end; ++k) {
            codes[k - 1] = after ? ZtStitch::kFrontKnitNoLink : 0;
            if (!after && d == 0) line[k - 1] = 0;
        }
        const int list = after ? r + 1 : r;
        if (list < rows) AddTrocarSteps(s, g, end, width, list, leftRun ? 0 : 1, h);
    }
    if (status != 0) {
        s.Stop(ZT_ST_KNIT_TYPE_ERROR, r);
        return status;
    }
    return SpliceTrocar(s, SmartDesign{planes, width, rows, opt}, height, r, d, slot);
}

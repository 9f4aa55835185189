/*
 * Cuts a run of complex rows into carrier passes and then rebuilds the design from them. The loop
 * fills one m_pInsRows list per row, and RebuildSplitRows places the lists only after the last row
 * has been cut. Carrier sides and positions in the context carry over from one row to the next, so
 * the rows have to be cut in order.
 */
#include "ulmo/smart/complex_split.h"

#include <algorithm>
#include <utility>

#include "ulmo/model/status_codes.h"
#include "ulmo/model/zt_opt.h"
#include "ulmo/smart/complex_split_rebuild.h"
#include "ulmo/smart/complex_split_row.h"
#include "ulmo/smart/smart_rows.h"
#include "ulmo/smart/splice_rows.h"

namespace {

constexpr int32_t kComplexSmartSystem = 3;  // m_nSmartSystem while complex rows are cut

}  // namespace

int SplitComplexRows(SmartContext& s, uint8_t* const* planes, int width, int rows, uint8_t* opt,
                     int firstRow, int rowCount) {
    const SmartDesign d{planes, width, rows, opt};
    SmartRunLists lists(s);
    s.m_nSmartSystem = kComplexSmartSystem;
    const size_t count = static_cast<size_t>(rows);
    s.m_pInsRows.assign(count, {});
    s.m_pMarkRows.assign(count, std::nullopt);
    s.m_pNeedleMask.assign(static_cast<size_t>(width), 0);
    s.m_wInMask = 0;
    s.m_nPassDrt = 0;
    const int end = std::min(rowCount, rows);
    // firstRow is 1-based and r 0-based: firstRow 5 starts at r = 4, and firstRow 0 is raised to r
    // = 0. The first row of another knit type ends the run.
    for (int r = std::max(firstRow - 1, 0); r < end && d.Record(r)[ZT_OPT::kKnitType] == ZtKnit::kComplex; ++r) {
        uint8_t* codes = d.Row(0, r);
        if (HasTranColor(codes, width)) {
            tagINSROW tran = NewInsRow(width);
            SetRowGauzeColor(tran.row.data(), codes, width, nullptr);
            s.m_pMarkRows[static_cast<size_t>(r)] = std::move(tran);
        }
        ComplexRow row = ReadComplexRow(codes, d.Row(1, r), width, r);
        const uint8_t* prev = r > 0 ? d.Row(0, r - 1) : nullptr;
        if (s.m_nPassDrt == 0) {
            SplitComplexRowRightward(s, row, prev);
        } else {
            SplitComplexRowLeftward(s, row, prev);
        }
        // The direction turns once per row, however many passes the row made.
        s.m_nPassDrt = s.m_nPassDrt != 0 ? 0 : 1;
        // Passes replace the row: a stitch none of them knits would be lost.
        if (!s.m_pInsRows[static_cast<size_t>(r)].empty() && LosesComplexStitches(row)) {
            s.Stop(ZT_ST_KNIT_TYPE_ERROR, r);
            return ZT_ST_KNIT_TYPE_ERROR;
        }
    }
    return RebuildSplitRows(s, d, rowCount);
}

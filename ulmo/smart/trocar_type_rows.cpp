/*
 * Replaces bind-off runs by inserted step rows, keeping the three planes and the row records in
 * step with each other. The walk goes from the top row down, so the rows an insertion pushes up
 * have already been visited and the indexes still to come stay valid. Room is checked before a row
 * is touched, but rows expanded earlier in the walk stay expanded when it stops.
 */
#include "ulmo/smart/trocar_type_rows.h"

#include <algorithm>

#include "ulmo/engine/ccompile.h"
#include "ulmo/model/ccpl.h"
#include "ulmo/model/status_codes.h"
#include "ulmo/model/stitch_codes.h"
#include "ulmo/model/zt_opt.h"
#include "ulmo/smart/ins_record.h"

namespace {

constexpr uint8_t kStepsRight = 3;  // knit type: steps from the left end rightwards
constexpr uint8_t kStepsLeft = 4;
constexpr int kShortestRun = 4;

void PutTrocarCode(uint8_t* row, int width, int needle, uint8_t code) {
    if (needle >= 1 && needle <= width) row[needle - 1] = code;
}

}  // namespace

int ExpandTrocarTypeRows(const SmartDesign& d, int from) {
    int end = CCPL::GetHeight(d.records, ZT_OPT::kSize, d.canvasRows);
    for (int i = d.canvasRows - 1; i >= std::max(from, 0); --i) {
        uint8_t* record = d.Record(i);
        const uint8_t type = record[ZT_OPT::kKnitType];
        if (type != kStepsRight && type != kStepsLeft) continue;
        uint8_t* row = d.Row(0, i);
        const int first = CCPL::HasTrocarColor(row, 1, d.width);
        if (first == 0) continue;
        const int last = CCPL::GetTrocarEndPos(row, first - 1, d.width);
        const int n = last - first + 1;
        if (n >= kShortestRun) {
            // The count is rounded up to even: n = 4 gives 4 rows, n = 5 gives 6.
            const int count = n + (n % 2);
            // The rows pushed up must stay inside the design's canvas, one row free.
            const int rows = end > 0 ? std::max(end, i + 1) : d.canvasRows;
            if (rows + count > d.canvasRows - 1) return ZT_ST_CANVAS_FULL;
        }
        std::fill(row + first - 1, row + last, uint8_t{0});
        if (n < kShortestRun) continue;

        // Must be set before the insertion, which moves this row and its record up by count;
        // afterwards the pointer refers to the first step row.
        record[ZT_OPT::kKnitType] = 0;
        const int count = n + (n % 2);
        for (int p = 0; p < 3; ++p) CCompile::InsertRow(i + 1, count, d.width, d.canvasRows, d.planes[p], 0);
        CCompile::InsertRow(i + 1, count, ZT_OPT::kSize, d.canvasRows, d.records, 2);
        // Keeps the height current, so that the room check for lower rows counts the rows just
        // added.
        if (i < end) end += count;
        for (int m = 0; m < count; ++m) {
            uint8_t* step = d.Record(i + m);
            if (m < n) {
                SetRecordKnitDumu(step, CCPL::m_stDumu.bPingShou);
                SetRecordTranDumu(step, CCPL::m_stDumu.bTrocarTran);
            }
            uint8_t* codes = d.Row(0, i + m);
            if (m == n) {  // the parity row
                // The parity code goes one needle past the run: for a run on 10-14 that is 15 with
                // type 3 and 9 with type 4. PutTrocarCode drops it when it falls outside the
                // width.
                PutTrocarCode(codes, d.width, type == kStepsRight ? first + n : last - n,
                              ZtStitch::kBackNoSelect);
            } else if (type == kStepsRight) {
                PutTrocarCode(codes, d.width, first + m, 71);
                PutTrocarCode(codes, d.width, first + m + 2, 8);
            } else {
                PutTrocarCode(codes, d.width, last - m, 61);
                PutTrocarCode(codes, d.width, last - m - 2, 8);
            }
        }
    }
    return 0;
}

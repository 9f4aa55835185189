/*
 * Generates the rows that take the carriers of m_wInMask out of work, one row per pass of the main
 * loop. One direction is chosen for the whole group; NextToLeave then names the next carrier,
 * whose row is filled from its position to near the edge and queued. Setting that carrier's
 * position to the parked value is what makes the following call skip it, so the positions carry
 * the loop's progress and must not be reset in between.
 */
#include "ulmo/smart/inlay_takeout.h"

#include <algorithm>

#include "ulmo/model/ccheck.h"
#include "ulmo/model/ccpl.h"
#include "ulmo/model/row_stride.h"
#include "ulmo/model/stitch_codes.h"
#include "ulmo/smart/inlay_secure.h"
#include "ulmo/smart/part_tflw_pass_turn.h"

namespace {

// The carrier of the mask that leaves next: leftwards the one nearest the left
// (positions below width + 1), rightwards the one nearest the right (above 0); the
// lower carrier on a tie; 0 when none is left to go.
int NextToLeave(const SmartContext& s, uint16_t mask, bool leftwards, int width) {
    int pick = 0;
    for (int k = 1; k <= 16; ++k) {
        if ((mask & CCPL::GetMaskFromGauze(static_cast<uint8_t>(k))) == 0) continue;
        const int pos = s.m_nGauzePos[k - 1];
        if (leftwards ? pos >= width + 1 : pos <= 0) continue;
        if (pick == 0 || (leftwards ? pos < s.m_nGauzePos[pick - 1] : pos > s.m_nGauzePos[pick - 1])) pick = k;
    }
    return pick;
}

}  // namespace

void AddInlayTakeOutRows(SmartContext& s, const uint8_t* const* planes, int width, int canvas,
                         const std::vector<tagSUOGU>& sections, int a) {
    const uint16_t mask = s.m_wInMask;
    // a is 1-based and the row before it is read, so a must be at least 2: a = 5 reads 0-based row
    // 3 and queues on list 4.
    if (mask == 0 || planes == nullptr || a < 2 || a - 1 >= canvas ||
        a - 1 >= static_cast<int>(s.m_pInsRows.size())) {
        return;
    }
    bool leftwards = false;
    for (int k = 1; k <= 16; ++k) {
        if ((mask & CCPL::GetMaskFromGauze(static_cast<uint8_t>(k))) && s.m_nGauzeDrt[k - 1] == 1) leftwards = true;
    }
    const uint8_t* last = planes[0] + static_cast<size_t>(a - 2) * static_cast<size_t>(ulmo::RowStride(width));
    const int left = CCheck::GetLeftStart0_16(last, 1, width);
    const int right = CCheck::GetRghtEnd0_16(last, 1, width);
    const uint8_t dig = CCPL::m_stDumu.bDig;

    for (int count = CCPL::GetColorNum(mask); count > 0; --count) {
        const int c = NextToLeave(s, mask, leftwards, width);
        if (c == 0) return;
        uint8_t& phase = s.m_nBackPhase[c <= 8 ? 0 : 1];
        tagINSROW row = NewInsRow(width);
        row.bGauze = static_cast<uint8_t>(c);
        row.bSide = static_cast<uint8_t>(s.m_nGauzeDrt[c - 1] + 1);
        const int p = s.m_nGauzePos[c - 1];
        // With left = 10, a carrier at 20 walks needles 20 down to 13, while one at 12 or lower
        // gets a single no-select code.
        const bool walk = leftwards ? p > left + 2 : p <= right - 3;
        const int to = leftwards ? left + 3 : right - 3;
        const int step = leftwards ? -1 : 1;
        bool secured = false;
        if (!walk) {
            PutCode(row, p, ZtStitch::kBackNoSelect);
        } else {
            // Only the needles on the bed are walked.
            const int from = leftwards ? std::min(p, width) : std::max(p, 1);
            const int end = leftwards ? std::max(to, 1) : std::min(to, width);
            for (int n = from; leftwards ? n >= end : n <= end; n += step) {
                // A phase of 2 knits needles 3, 11 and 19 and tucks 7 and 15; the modulo 8 test
                // comes first because its needles also meet the modulo 4 one.
                if ((n - 1) % 8 == phase) {
                    PutCode(row, n, ZtStitch::kBackKnitNoLink);
                    row.bDumu = dig;
                    MarkInlayDrop(s, a, n, ZtStitch::kBackDrop, width, canvas);
                    secured = true;
                } else if ((n - 1) % 4 == phase % 4) {
                    PutCode(row, n, ZtStitch::kFrontTuck);
                    secured = true;
                } else {
                    PutCode(row, n, ZtStitch::kBackNoSelect);
                }
            }
        }
        s.m_pInsRows[static_cast<size_t>(a - 1)].push_back(std::move(row));
        s.m_nGauzePos[c - 1] = static_cast<int16_t>(leftwards ? width + 1 : 0);
        // The next carrier of the same group is secured one needle along; a row without a stitch
        // leaves the phase alone.
        if (secured) phase = static_cast<uint8_t>((phase + 1) % 8);
    }
}

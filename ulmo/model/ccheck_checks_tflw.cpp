// The carrier check of runs of knit-type-59 rows (automatic jacquard over the piece).

#include <algorithm>
#include <cstddef>
#include <vector>

#include "ulmo/model/ccheck.h"
#include "ulmo/model/row_stride.h"
#include "ulmo/model/zt_opt.h"
#include "ulmo/smart/tflw_all.h"

using ulmo::RowStride;

namespace {

// Bit 0 of byte 131 of the row before a run: its source row holds carrier colours.
constexpr int kRunEntryByte = 131;

}  // namespace

int CCheck::CheckAutoTflw(const uint8_t* plane, int width, int rows, uint16_t& mask,
                          uint8_t* records) {
    if (plane == nullptr || records == nullptr || width < 1 || rows < 1) return 0;
    const size_t stride = static_cast<size_t>(RowStride(width));
    // One mark per row of the whole pattern, indexed by row - 1, and reset for each run.
    std::vector<uint8_t> neckRows(static_cast<size_t>(rows));
    for (int first = FindTflwAllRow(records, 1, rows); first != 0;
         first = FindTflwAllRow(records, first, rows)) {
        const int last = SkipTflwAllRows(records, first, rows);
        if (first > 1 && m_pSrcData != nullptr) {
            const int source = GetSrcLine(records, ZT_OPT::kSize, first - 1);
            if (source >= 1 && HasYarnColor(m_pSrcData + (source - 1) * stride, 1, width)) {
                // Record first - 2 (0-based) is the row before the run: for first = 5 this is byte
                // 3 * 132 + 131 = 527. The OR keeps the other bits of that byte.
                records[(first - 2) * ZT_OPT::kSize + kRunEntryByte] |= 1;
            }
        }

        std::fill(neckRows.begin(), neckRows.end(), 0);
        const uint32_t sides = GetTflwNeckGauzeMask(plane, width, first, last, records,
                                                    neckRows.data());
        // The result packs two carrier masks, right side in the low 16 bits and left side in the
        // high 16: 0x00020001 gives right 0x0001 and left 0x0002.
        const uint16_t rightMask = static_cast<uint16_t>(sides);
        const uint16_t leftMask = static_cast<uint16_t>(sides >> 16);
        for (int r = first; r <= last; ++r) {
            if (neckRows[r - 1]) continue;
            const uint8_t* row = plane + (r - 1) * stride;
            const uint16_t used = GetGauzeMaskFromLine(row, 1, width);
            // Bits are only added, so the caller must initialise the mask. On failure it already
            // includes the carriers of the failing row.
            mask = static_cast<uint16_t>(mask | used);
            const bool left = (used & leftMask) != 0;
            const bool right = (used & rightMask) != 0;
            if (left && right) {
                // Carriers of the two sides may not cross.
                if (GetMaskMaxEnd(row, 1, width, leftMask) >=
                    GetMaskMinStart(row, 1, width, rightMask)) {
                    // Touching counts as crossing: left carriers ending at needle 40 fail when the
                    // right ones start at 40 and pass when they start at 41.
                    return r;
                }
            } else if (left || right) {
                mask = static_cast<uint16_t>(mask | GetPairMask(used, m_nGauzePair));
            }
        }
        // The loop header resumes its search from this value, just past the finished run.
        first = last + 1;
    }
    return 0;
}

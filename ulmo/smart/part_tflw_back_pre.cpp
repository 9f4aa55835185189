#include "ulmo/smart/part_tflw_back_pre.h"

#include <algorithm>
#include <vector>

#include "ulmo/model/ccheck.h"
#include "ulmo/model/ccpl.h"
#include "ulmo/model/row_stride.h"
#include "ulmo/model/stitch_codes.h"
#include "ulmo/smart/part_tflw_back_marks.h"

namespace {

bool HasHoldingStitches(int backType) {
    switch (backType) {
        case 0: case 1: case 2: case 3: case 11: case 13: return true;
        default: return false;
    }
}

// Types 2 and 3 knit the needles of their backing grid, tuck the needle halfway to the
// next one inside the run and leave the rest; the tubular types knit both beds.
uint8_t HoldingStitch(int backType, int q, bool inner) {
    switch (backType) {
        case 0:
            return q % 2 == 0 ? ZtStitch::kBackKnitNoLink
                              : (inner ? ZtStitch::kFrontTuck : ZtStitch::kBackNoSelect);
        case 2:
            return q % 3 == 0
                       ? ZtStitch::kBackKnitNoLink
                       : (q % 3 == 1 && inner ? ZtStitch::kFrontTuck : ZtStitch::kBackNoSelect);
        case 3:
            return q % 4 == 0
                       ? ZtStitch::kBackKnitNoLink
                       : (q % 4 == 2 && inner ? ZtStitch::kFrontTuck : ZtStitch::kBackNoSelect);
        default: return ZtStitch::kBothKnitNoLink;
    }
}

// A three-needle run under three carrier colours whose middle one differs from both
// neighbours gets no tuck in its middle.
bool IsLoneMiddleColour(const uint8_t* below, int q) {
    const uint8_t left = CCPL::GetGauzeFromYarnColor(below[q - 1]);
    const uint8_t mid = CCPL::GetGauzeFromYarnColor(below[q]);
    const uint8_t right = CCPL::GetGauzeFromYarnColor(below[q + 1]);
    return left != 0 && mid != 0 && right != 0 && mid != left && mid != right;
}

// The holding stitches of the run s..e (1-based) into the stitch row, marked in plane-1
// row `marks`; `below` is the plane-0 row they belong to.
void WriteHoldingRun(int backType, int s, int e, const uint8_t* below, uint8_t* stitches,
                     uint8_t* marks) {
    for (int q = s - 1; q <= e - 1; ++q) {
        const bool inner = q != s - 1 && q != e - 1;
        const bool lone = backType == 0 && q % 2 != 0 && inner && e - s == 2 &&
                          IsLoneMiddleColour(below, q);
        if (!lone) stitches[q] = HoldingStitch(backType, q, inner);
        marks[q] = kBackingMark;
    }
}

// A row without passes takes the stitches within its knitted extent; type 0 keeps
// that extent on odd needles, where its back stitches stand.
void CopyIntoRow(uint8_t* row, const uint8_t* stitches, int width, int backType) {
    int first = CCheck::GetLeftStart(row, 1, width);
    int last = CCheck::GetRghtEnd(row, 1, width);
    if (backType == 0) {
        if (first % 2 == 0) ++first;
        if (last % 2 == 0) --last;
    }
    for (int n = std::max(first, 1); n <= std::min(last, width); ++n) {
        if (stitches[n - 1] != 0) row[n - 1] = stitches[n - 1];
    }
}

bool BackUsed(uint8_t flags) { return (flags & kPassBackFlag) != 0; }

}  // namespace

void GetPassBedFlags(uint8_t* flags, const InsRowList& passes, int width) {
    for (const tagINSROW& pass : passes) {
        const int span = std::min(width, static_cast<int>(pass.row.size()));
        for (int p = 0; p < span; ++p) {
            if (pass.row[p] == ZtStitch::kFrontKnitNoLink) flags[p] |= kPassFrontFlag;
            if (pass.row[p] == ZtStitch::kBackKnitNoLink) flags[p] |= kPassBackFlag;
        }
    }
}

void MergePreBackStitches(InsRowList& passes, const uint8_t* stitches, int width) {
    for (tagINSROW& pass : passes) {
        const int span = std::min(width, static_cast<int>(pass.row.size()));
        for (int p = 0; p < span; ++p) {
            if (pass.row[p] == ZtStitch::kFrontKnitNoLink && stitches[p] != 0)
                pass.row[p] = stitches[p];
        }
    }
}

void AddPreBackStitches(SmartContext& ctx, uint8_t* const* planes, int width, int canvasRows,
                        int first, int endRow) {
    if (planes == nullptr || planes[0] == nullptr || planes[1] == nullptr || width <= 0) return;
    const int backType = ctx.m_nBackType;
    const size_t stride = static_cast<size_t>(ulmo::RowStride(width));
    const int lists = static_cast<int>(ctx.m_pInsRows.size());
    const int end = std::min(endRow, canvasRows);
    std::vector<uint8_t> prev(width, 0);
    std::vector<uint8_t> cur(width);
    std::vector<uint8_t> stitches(width);
    for (int i = std::max(first, 1); i <= end - 2; ++i) {
        std::fill(cur.begin(), cur.end(), 0);
        if (i + 1 < lists) GetPassBedFlags(cur.data(), ctx.m_pInsRows[i + 1], width);
        uint8_t* above = planes[1] + (i + 1) * stride;
        for (int p = 0; p < width; ++p) {
            if (above[p] != kBackingMark) continue;
            cur[p] |= kPassBackFlag;
            above[p] = 0;
        }
        std::fill(stitches.begin(), stitches.end(), 0);
        uint8_t* below = planes[0] + (i - 1) * stride;
        bool written = false;
        // Runs where the back bed starts being used; one still open at the last
        // needle ends there.
        for (int p = 0; p < width;) {
            if (!BackUsed(cur[p]) || BackUsed(prev[p])) {
                ++p;
                continue;
            }
            int q = p;
            while (q + 1 < width && BackUsed(cur[q + 1]) && !BackUsed(prev[q + 1])) ++q;
            const int s = p + 1;
            const int e = q + 1;
            const bool wide = s % 2 != 0 ? e - s > 1 : e - s > 2;
            if (wide && HasHoldingStitches(backType)) {
                WriteHoldingRun(backType, s, e, below, stitches.data(),
                                planes[1] + (i - 1) * stride);
                written = true;
            }
            p = q + 1;
        }
        if (written) {
            if (i - 1 < lists && !ctx.m_pInsRows[i - 1].empty()) {
                MergePreBackStitches(ctx.m_pInsRows[i - 1], stitches.data(), width);
            } else {
                CopyIntoRow(below, stitches.data(), width, backType);
            }
        }
        prev.swap(cur);
    }
}

#include "ulmo/smart/part_tflw_back.h"

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

#include "ulmo/model/ccpl.h"
#include "ulmo/model/row_stride.h"
#include "ulmo/model/stitch_codes.h"
#include "ulmo/smart/part_tflw_back_marks.h"
#include "ulmo/smart/part_tflw_back_ring.h"
#include "ulmo/smart/part_tflw_back_run.h"

namespace {

constexpr int kMaxThinned = 7;  // thinned back stitches before an even needle keeps its 9
constexpr int kTieGap = 8;      // needles between two passes of a carrier that need a tie

enum PartTflwBackType {
    kBack1x1 = 0,
    kBackTube = 1,
    kBack1x2 = 2,
    kBack1x3 = 3,
    kBackBirdseye = 11,
    kBackTubeBirdseye = 13
};

int PassWidth(const tagINSROW& pass, int width) {
    return std::min(width, static_cast<int>(pass.row.size()));
}

// Step 1 and, for birdseye, step 2: the carriers whose passes knit 9 at each needle,
// with the marks; birdseye adds the carriers of the passes' other stitches there.
std::vector<uint16_t> CollectMasks(const InsRowList& passes, uint8_t* marks, int width,
                                   int backType) {
    std::vector<uint16_t> masks(width, 0);
    for (const tagINSROW& pass : passes) {
        const uint16_t bit = CCPL::GetMaskFromGauze(pass.bGauze);
        for (int p = 0; p < PassWidth(pass, width); ++p) {
            if (pass.row[p] != ZtStitch::kBackKnitNoLink) continue;
            masks[p] |= bit;
            marks[p] = kBackingMark;
        }
    }
    if (backType != kBackBirdseye) return masks;
    for (const tagINSROW& pass : passes) {
        const uint16_t bit = CCPL::GetMaskFromGauze(pass.bGauze);
        for (int p = 0; p < PassWidth(pass, width); ++p) {
            const uint8_t code = pass.row[p];
            if (masks[p] != 0 && code != 0 && code != ZtStitch::kBackKnitNoLink) masks[p] |= bit;
        }
    }
    return masks;
}

// Every run of marks starts, in the row's walking direction, on an even needle.
void AlignMarkRuns(uint8_t* marks, int width, int passDrt) {
    bool evenMet = false;
    bool inRun = false;
    for (int i = 0; i < width; ++i) {
        const int p = passDrt == 1 ? i : width - 1 - i;
        if (marks[p] != kBackingMark) {
            inRun = false;
            continue;
        }
        if (!inRun) evenMet = false;
        inRun = true;
        if (p % 2 == 0) {
            evenMet = true;
        } else if (!evenMet) {
            marks[p] = 0;
        }
    }
}

void ApplyMember(tagINSROWS& ctx, int backType, uint16_t* masks, int width) {
    const uint16_t* prev = ctx.m_pNeedleMask.data();
    switch (backType) {
        case kBack1x1: PartTflwBack1x1(ctx, masks, width); break;
        case kBack1x2: PartTflwBackStep3(prev, masks, width); break;
        case kBack1x3: PartTflwBackStep4(prev, masks, width); break;
        case kBackBirdseye: PartTflwBackBirdseye(prev, masks, width); break;
        case kBackTubeBirdseye: PartTflwBackTubeBirdseye(prev, masks, width); break;
        default: break;
    }
}

struct StitchRange {
    int first = -1;  // 0-based, -1 when the pass has no stitch
    int last = -1;
};

// Step 5 for one pass: keeps the 9s its carrier is selected for, thins the others to
// 186 but keeps the next even one after seven thinned, and turns its 8 into 10 where
// its carrier is selected. Returns its stitch range; thinned gets the first and last
// needle a 9 was thinned or kept by the float rule at.
StitchRange ThinPass(tagINSROW& pass, const uint16_t* masks, int width, StitchRange& thinned) {
    const uint16_t bit = CCPL::GetMaskFromGauze(pass.bGauze);
    StitchRange range;
    int j = 0;
    for (int p = 0; p < PassWidth(pass, width); ++p) {
        uint8_t& code = pass.row[p];
        const bool selected = (masks[p] & bit) != 0;
        if (code == ZtStitch::kBackKnitNoLink && !selected) {
            if (j < kMaxThinned || p % 2 != 0) {
                code = ZtStitch::kBackNoSelect;
                ++j;
            } else {
                j = 0;
            }
            if (thinned.first < 0) thinned.first = p;
            thinned.last = p;
        } else {
            if (code == ZtStitch::kFrontKnitNoLink && selected) code = ZtStitch::kBothKnitNoLink;
            j = 0;
        }
        const bool step =
            (code == ZtStitch::kMoveOneLeft || code == ZtStitch::kMoveOneRight) && pass.bFlag == 0;
        if (code == ZtStitch::kBackKnitNoLink || code == ZtStitch::kFrontKnitNoLink || step) {
            if (range.first < 0) range.first = p;
            range.last = p;
        }
    }
    return range;
}

// One 9 on the side the carrier moved to when its pass lies more than eight needles
// from its earlier one, moved onto an even needle so that it falls where the backing
// knits; but it never takes the place of a stitch, so an even needle that holds one
// leaves the tie on the thinned needle itself.
void TiePass(tagINSROW& pass, int width, const StitchRange& range, const StitchRange& earlier,
             const StitchRange& thinned) {
    int p = -1;
    int even = -1;
    if (range.first > earlier.first && range.first - earlier.last > kTieGap) {
        p = thinned.first;
        even = p + p % 2;
    } else if (range.first < earlier.first && earlier.first - range.last > kTieGap) {
        p = thinned.last;
        even = p - p % 2;
    } else {
        return;
    }
    if (even < PassWidth(pass, width) && (pass.row[even] == ZtStitch::kBackNoSelect ||
                                          pass.row[even] == ZtStitch::kBackKnitNoLink)) {
        p = even;
    }
    pass.row[p] = ZtStitch::kBackKnitNoLink;
}

void ThinPasses(InsRowList& passes, const uint16_t* masks, int width) {
    std::array<StitchRange, 256> earlier{};
    for (tagINSROW& pass : passes) {
        StitchRange thinned;
        const StitchRange range = ThinPass(pass, masks, width, thinned);
        if (range.first < 0) continue;
        const StitchRange& before = earlier[pass.bGauze];
        if (before.first >= 0 && thinned.first >= 0) TiePass(pass, width, range, before, thinned);
        earlier[pass.bGauze] = range;
    }
}

}  // namespace

void MakePartTflwBacking(tagINSROWS& ctx, uint8_t* const* planes, int width, int backType,
                         int row) {
    if (planes == nullptr || planes[1] == nullptr || width <= 0 || row < 1 ||
        row > static_cast<int>(ctx.m_pInsRows.size())) {
        return;
    }
    InsRowList& passes = ctx.m_pInsRows[row - 1];
    uint8_t* marks = planes[1] + static_cast<size_t>(row - 1) * ulmo::RowStride(width);
    std::vector<uint16_t> masks = CollectMasks(passes, marks, width, backType);
    if (backType == kBack1x1) AlignMarkRuns(marks, width, ctx.m_nPassDrt);
    if (static_cast<int>(ctx.m_pNeedleMask.size()) != width) ctx.m_pNeedleMask.assign(width, 0);
    ApplyMember(ctx, backType, masks.data(), width);
    if (backType != kBackTube) ThinPasses(passes, masks.data(), width);
    ctx.m_pNeedleMask = std::move(masks);
}

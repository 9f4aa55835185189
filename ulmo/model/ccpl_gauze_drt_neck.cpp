#include <cstddef>
#include <utility>
#include <vector>

#include "ulmo/model/ccheck.h"
#include "ulmo/model/ccpl.h"
#include "ulmo/model/ccpl_gauze_drt.h"
#include "ulmo/model/row_stride.h"
#include "ulmo/smart/smart_rows.h"

using ulmo::GetGauzePassDrt;
using ulmo::GetStitchSpan;
using ulmo::IsValidGauze;
using ulmo::RecordGauze;
using ulmo::RowStride;
using ulmo::SetGauzeSide;
using ulmo::SideAfterPass;

// Row finders of the normal-jacquard knit types, whose rows a neck gap may split into
// a left and a right part knitted by different carriers.

namespace {

// The needles of a row part, 1-based and inclusive.
struct NeckSpan {
    int from;
    int to;
};

}  // namespace

int CCPL::GetAutoTflwGauzeDrt(const uint8_t* const* planes, int width, const uint8_t* records,
                              int rows, int index, tagGAUZEINFO* plan) {
    const uint8_t* source = planes[0] + static_cast<size_t>(index) * RowStride(width);
    int left = 0;
    int right = 0;
    if (!GetStitchSpan(source, width, left, right)) return 0;
    int carrier = HasYarnColor(source, left, right);

    // The neck marker counts as a stitch; without it the neck shows as a gap.
    std::vector<uint8_t> row(source, source + width);
    if (const int marker = HasMacroDropColor(row.data(), left, right)) {
        const int end = GetMacroDropEndPos(row.data(), marker - 1, right);
        for (int k = marker - 1; k < end; ++k) row[k] = 0;
    }

    const int mid = GetNeckMidPos(row.data(), left, right);
    const int gap = mid != 0 ? mid + 1 : 0;  // the gap's first empty needle
    const NeckSpan parts[2] = {{left, gap}, {gap + 1, right}};
    if (gap != 0) {
        // Code 70 knits with the carrier of its part, or with the carrier the
        // following rows bring when the part has none of its own.
        for (const NeckSpan& part : parts) {
            if (!HasColor70(row.data(), part.from, part.to)) continue;
            int fill = HasYarnColor(row.data(), part.from, part.to);
            if (!IsValidGauze(fill)) {
                fill =
                    GetNextValidGauze(planes, width, part.from, part.to, index + 2, rows, records);
            }
            FillColor70Gauze(nullptr, row.data(), part.from, part.to, static_cast<uint8_t>(fill));
            carrier = fill;
        }
    }
    const int drt = GetGauzePassDrt(m_Gauze, carrier);
    if (drt == 0) return 0;

    std::vector<tagSUOGU> areas;
    CCheck::GetColorArea(areas, row.data(), width);
    bool split = gap != 0;
    for (const tagSUOGU& area : areas) {
        if (GetGauzeFromYarnColor(area.bValue) == 0) continue;
        if (area.nStart <= gap && area.nEnd > gap) split = false;
    }
    const NeckSpan leftPart = {left, CCheck::GetRghtEnd0_16(row.data(), left, gap)};
    const NeckSpan rightPart = {CCheck::GetLeftStart0_16(row.data(), gap + 1, right), right};
    for (const tagSUOGU& area : areas) {
        const int c = GetGauzeFromYarnColor(area.bValue);
        if (c == 0) continue;
        const NeckSpan span = !split             ? NeckSpan{left, right}
                              : area.nEnd <= gap ? leftPart
                                                 : rightPart;
        SetGauzeSide(m_Gauze, c, SideAfterPass(drt));
        RecordGauze(plan, c, span.from, span.to);
    }
    if (plan != nullptr) plan->bDrt = static_cast<uint8_t>(drt);
    return drt;
}

int CCPL::GetTflwAllGauzeDrt(const uint8_t* row, int width, uint16_t block, uint16_t partners,
                             tagGAUZEINFO* plan) {
    int left = 0;
    int right = 0;
    if (!GetStitchSpan(row, width, left, right)) return 0;
    const uint16_t used = GetGauzeMaskFromLine(row, left, right);

    uint16_t leftMask = (used & block) != 0 ? block : partners;
    uint16_t rightMask = 0;
    NeckSpan leftPart = {left, right};
    NeckSpan rightPart = {0, 0};
    if ((used & block) != 0 && (used & partners) != 0) {
        const int mid = GetNeckMidPos(row, left, right);
        const int gap = mid + 1;
        if (mid == 0 || GetGauzeMaskFromLine(row, left, gap) != 0) {
            const int first = GetGauzeFromYarnColor(GetLeftFirstYarnColor(row, left, right));
            leftMask = (GetMaskFromGauze(first) & block) != 0 ? block : partners;
            rightPart = {GetFirstPos4NotInMask(row, left, right, leftMask), right};
            leftPart.to = CCheck::GetRghtEnd0_16(row, left, rightPart.from - 1);
        } else {
            // The left part of a neck row without carrier colours goes on with the
            // carriers of the last row's left part.
            leftMask = m_wTflwAllLeftMask;
            leftPart.to = CCheck::GetRghtEnd0_16(row, left, gap);
            rightPart = {CCheck::GetLeftStart0_16(row, gap + 1, right), right};
        }
        rightMask = leftMask == block ? partners : block;
    }

    m_wTflwAllLeftMask = leftMask;
    const int drt = GetGauzePassDrt(m_Gauze, GetMinIndex(leftMask));
    if (drt == 0) return 0;
    const std::pair<uint16_t, NeckSpan> passes[2] = {{leftMask, leftPart}, {rightMask, rightPart}};
    for (const auto& [mask, part] : passes) {
        for (int c = 1; c <= 16; ++c) {
            if ((mask & GetMaskFromGauze(c)) == 0) continue;
            RecordGauze(plan, c, part.from, part.to);
            m_Gauze.ShiftGauzeDrt(static_cast<uint8_t>(c));
        }
    }
    if (plan != nullptr) plan->bDrt = static_cast<uint8_t>(drt);
    return drt;
}

// Pattern checks that read only the function-strip rows, and the carrier check of
// plain rows.

#include <algorithm>
#include <bitset>
#include <cstddef>
#include <vector>

#include "ulmo/model/ccheck.h"
#include "ulmo/model/cgauze.h"
#include "ulmo/model/check_codes.h"
#include "ulmo/model/check_fail.h"
#include "ulmo/model/zt_opt.h"

using ulmo::CheckRecordStride;
using ulmo::FailAt;
using ulmo::FailRow;
using ulmo::RowStride;

namespace {

// The listed types pass on their number alone; every other value depends on ZtKnit::IsJacquard. A
// type added here also needs its own style rule in CheckKnitParams, because a type without a
// branch there passes with whatever style byte it carries.
bool IsAllowedKnitType(uint8_t type) {
    switch (type) {
    case 0: case 2: case 3: case 4: case 5: case 6: case 7: case 40: case 50: case 59:
    case 60: case 70: case 71: case 76: case 77: case 81: case 91:
        return true;
    default:
        return ZtKnit::IsJacquard(type);
    }
}

// The style, yarn group and wide carriers a knit type allows; 0 when they pass.
int CheckKnitParams(const uint8_t* opt, int row) {
    const uint8_t type = opt[ZT_OPT::kKnitType];
    const uint8_t style = opt[ZT_OPT::kStyle];
    if (!IsAllowedKnitType(type)) return FailRow(ZT_CHK_KNIT_TYPE, row);
    if (type == 2 && style != 0) return FailRow(ZT_CHK_KNIT_TYPE, row);
    // CheckYinta examines an intarsia row only for styles 1 and 2 and lets other styles through,
    // so a wrong style has to be caught here.
    if ((type == ZtKnit::kIntasia || type == ZtKnit::kVNeck) && style != 1 && style != 2) {
        return FailRow(ZT_CHK_KNIT_TYPE, row);
    }
    if (ZtKnit::IsJacquard(type)) {
        const uint8_t group = opt[ZT_OPT::kYarnGroup];
        // Only the range of the group number is tested here; whether the yarn table yields that
        // group, with the right number of colours, is left to CheckYarnGroup.
        if (style < 1 || style > 22 || group < 1 || group > 32) {
            return FailRow(ZT_CHK_KNIT_TYPE, row);
        }
    }
    if (type == ZtKnit::kTflwAuto) {
        if (!(style <= 4 || (style >= 11 && style <= 15))) return FailRow(ZT_CHK_KNIT_TYPE, row);
        // Only styles 12 and 13 knit with wide carriers.
        const bool wide = style == 12 || style == 13;
        // Wide styles accept carriers 0 to 16, the others demand 0: carrier 5 passes with style 12
        // but fails with style 3.
        const auto fits = [wide](uint8_t carrier) { return wide ? carrier <= 16 : carrier == 0; };
        // The reported position is the 1-based column in the record, one more than the byte
        // offset: byte 67 is column 68 and byte 68 is column 69.
        if (!fits(opt[ZT_OPT::kWideGauze1])) return FailAt(ZT_CHK_WIDE_GAUZE, 68, row);
        if (!fits(opt[ZT_OPT::kWideGauze2])) return FailAt(ZT_CHK_WIDE_GAUZE, 69, row);
    }
    return 0;
}

bool IsSpecialEnd(uint8_t type) {
    return type == ZtKnit::kTflwSpread || type == ZtKnit::kTflwAuto || type == ZtKnit::kHangInlay;
}

}  // namespace

int CCheck::CheckCtrl214(const uint8_t* records, int recordWidth, int rows) {
    // The stride, not the width, decides whether records can be read: a width of 130 rounds up to
    // 132 and is checked, while 128 gives 0 and the check passes without touching a record.
    const size_t stride = CheckRecordStride(records, recordWidth);
    if (stride == 0) return 0;
    for (int r = 1; r <= rows; ++r) {
        if (const int result = CheckKnitParams(records + (r - 1) * stride, r)) return result;
    }
    return 0;
}

// With ten rows this reads rows 9 and 10. With a single row the start is held at 1, so only that
// row is read, and with no rows the loop does not run.
int CCheck::CheckEndKnit(const uint8_t* records, int recordWidth, int rows) {
    const size_t stride = CheckRecordStride(records, recordWidth);
    if (stride == 0) return 0;
    // A special structure cannot be bound off: the last two rows must be plain.
    for (int r = std::max(rows - 1, 1); r <= rows; ++r) {
        if (IsSpecialEnd(records[(r - 1) * stride + ZT_OPT::kKnitType])) return ZT_CHK_END_KNIT;
    }
    return 0;
}

int CCheck::CheckVarnMode(const uint8_t* records, int recordWidth, int rows) {
    const size_t stride = CheckRecordStride(records, recordWidth);
    if (stride == 0) return 0;
    // Both conditions are tested in one pass, so the lower row decides which code is returned.
    for (int r = 1; r <= rows; ++r) {
        const uint8_t* opt = records + (r - 1) * stride;
        const uint8_t type = opt[ZT_OPT::kKnitType];
        if (type == ZtKnit::kFastIntasia) return FailRow(ZT_CHK_DOT_INTASIA, r);
        if (type == ZtKnit::kVNeck && opt[ZT_OPT::kStyle] == ZtKnit::kVNeckSidesInOneRow) {
            return FailRow(ZT_CHK_NECK_TWO_GAUZE, r);
        }
    }
    return 0;
}

int CCheck::CheckYarnGroup(const uint8_t* records, int recordWidth, int rows,
                           const uint8_t* yarnTable) {
    const size_t stride = CheckRecordStride(records, recordWidth);
    if (stride == 0) return 0;
    std::vector<tagYARNINFO> yarns;
    for (int r = 1; r <= rows; ++r) {
        const uint8_t* opt = records + (r - 1) * stride;
        const uint8_t type = opt[ZT_OPT::kKnitType];
        if (!ZtKnit::IsJacquard(type)) continue;
        // The vector is reused between rows, so it must be emptied or the colours of an earlier
        // group would be counted again.
        yarns.clear();
        if (!CGauze::GetYarnGroup(yarns, yarnTable, opt[ZT_OPT::kYarnGroup])) return r;
        // Colour 17 names no jacquard colour of its own.
        std::bitset<256> colours;
        for (const tagYARNINFO& yarn : yarns) {
            if (yarn.bColor != 17) colours.set(yarn.bColor);
        }
        // The bitset counts a colour once however many yarns share it, and the knit type divided
        // by ten is the number required. Colours 1, 2, 2 and 17 count as 2, which fits a jacquard
        // type from 20 to 29.
        if (static_cast<int>(colours.count()) != type / 10) return r;
    }
    return 0;
}

int CCheck::CheckNormalYarn(const uint8_t* plane, int width, uint8_t* records, int recordWidth,
                            int rows, uint8_t flag, const uint8_t (*actStep)[5],
                            const uint8_t* macro1, const uint8_t* macro2) {
    const size_t stride = CheckRecordStride(records, recordWidth);
    if (stride == 0 || plane == nullptr) return 0;
    if (actStep == nullptr) actStep = m_bActStep;
    const size_t planeStride = static_cast<size_t>(RowStride(width));
    for (int r = 1; r <= rows; ++r) {
        uint8_t* opt = records + (r - 1) * stride;
        // This comes before the knit type test, so rows of any type lose their carriers when they
        // do not knit. Records after a failing row are not reached and keep theirs.
        if (!HasKnitInLine(plane + (r - 1) * planeStride, width, opt, macro1, macro2, actStep)) {
            opt[ZT_OPT::kGauze1] = 0;
            opt[ZT_OPT::kGauze2] = 0;
            opt[ZT_OPT::kWideGauze1] = 0;
            opt[ZT_OPT::kWideGauze2] = 0;
            continue;
        }
        if (opt[ZT_OPT::kKnitType] != ZtKnit::kPlain) continue;
        const uint8_t first = opt[ZT_OPT::kGauze1];
        const uint8_t second = opt[ZT_OPT::kGauze2];
        // The second carrier must be in range even when flag is 0, although it cannot then replace
        // a missing first one: carriers 0 and 5 fail with flag 0 and pass with it set.
        if (first > 16 || second > 16) return r;
        // Two-system machines may knit a plain row with the second carrier alone.
        if (flag == 0 ? first == 0 : first == 0 && second == 0) return r;
    }
    return 0;
}

int CCheck::CheckExtYarn(const uint8_t* records, int recordWidth, int rows) {
    const size_t stride = CheckRecordStride(records, recordWidth);
    if (stride == 0) return 0;
    // Applies to rows of every knit type, and 0 passes as no carrier.
    for (int r = 1; r <= rows; ++r) {
        const uint8_t* opt = records + (r - 1) * stride;
        if (opt[ZT_OPT::kWideGauze1] > 16 || opt[ZT_OPT::kWideGauze2] > 16) return r;
    }
    return 0;
}

/*
 * Collects carriers into 16-bit masks for a range of rows. GetGauzeUsed picks for each row, by its
 * knit type, the places where that type names its carriers: the colour line, the structure plane,
 * the yarn group or the option bytes, and joins what it finds. GetTflwNeckGauzeMask looks only at
 * normal-jacquard rows and splits their carriers into those left and right of a gap in the
 * stitches. Both leave the pattern unchanged; marks is the one caller's buffer written.
 */
#include <algorithm>
#include <initializer_list>
#include <vector>

#include "ulmo/model/ccheck.h"
#include "ulmo/model/ccpl.h"
#include "ulmo/model/cgauze.h"
#include "ulmo/model/row_stride.h"
#include "ulmo/model/zt_opt.h"

using ulmo::RowStride;

// Carriers of whole patterns: every carrier used, and the carriers on either side of
// a neck opening in normal-jacquard rows.

namespace {

// Carriers named by byte values: only 1-16 count.
uint16_t Carriers(std::initializer_list<uint8_t> values) {
    uint16_t mask = 0;
    for (uint8_t value : values) mask |= CCPL::GetMaskFromGauze(value);
    return mask;
}

// Every value 1-16 of a structure row.
uint16_t StructureCarriers(const uint8_t* row, int width) {
    uint16_t mask = 0;
    for (int i = 0; i < width; ++i) mask |= CCPL::GetMaskFromGauze(row[i]);
    return mask;
}

// Intarsia (81): the carrier colours of the carrier line, and with style 2 (a
// structure-plane carrier line) its plain values 1-16 as well.
uint16_t IntasiaCarriers(const uint8_t* row, int width, bool userLine) {
    uint16_t mask = 0;
    for (int i = 0; i < width; ++i) {
        const uint8_t code = row[i];
        // Carrier colours are tested first, so a plain value counts only where the code is no
        // carrier colour and the line comes from the structure plane.
        if (CCPL::GetKnitFromYarnColor(code) != 0)
            mask |= CCPL::GetGauzeMask(code);
        else if (userLine)
            mask |= CCPL::GetMaskFromGauze(code);
    }
    return mask;
}

// Partial jacquard (70): front and back carrier colours only.
uint16_t FrontBackCarriers(const uint8_t* row, int width) {
    uint16_t mask = 0;
    for (int i = 0; i < width; ++i) {
        const uint8_t code = row[i];
        if ((code >= 161 && code <= 176) || (code >= 141 && code <= 156)) {
            mask |= CCPL::GetGauzeMask(code);
        }
    }
    return mask;
}

// records: the caller's list, refilled here (its memory serves every row).
uint16_t JacquardCarriers(const uint8_t* yarnTable, uint8_t group,
                          std::vector<tagYARNINFO>& records) {
    if (yarnTable == nullptr) return 0;
    // Group 0 is read as group 1, as in the row finders, so both use the same records.
    CGauze::GetYarnGroup(records, yarnTable, group == 0 ? 1 : group);
    uint16_t mask = 0;
    for (const tagYARNINFO& record : records) mask |= Carriers({record.bGauze, record.bGauze2});
    return mask;
}

}  // namespace

int CCPL::GetGauzeUsed(const uint8_t* const* planes, int width, int height, const uint8_t* opt,
                       int stride, const uint8_t* yarnTable) {
    if (planes == nullptr || planes[0] == nullptr || planes[1] == nullptr || opt == nullptr) {
        return 0;
    }
    const size_t planeStride = static_cast<size_t>(RowStride(width));
    const size_t optStride = static_cast<size_t>(RowStride(stride));
    if (optStride < static_cast<size_t>(ZT_OPT::kSize)) return 0;

    uint16_t mask = 0;
    std::vector<tagYARNINFO> records;
    for (int r = 0; r < height; ++r) {
        const uint8_t* o = opt + r * optStride;
        const uint8_t* line = planes[0] + r * planeStride;
        const uint8_t* structure = planes[1] + r * planeStride;
        const uint8_t type = ZtKnit::Normalize(o[ZT_OPT::kKnitType]);
        if (type == ZtKnit::kFastIntasia) {
            mask |= StructureCarriers(structure, width);
        } else if (ZtKnit::IsJacquard(type)) {
            mask |= JacquardCarriers(yarnTable, o[ZT_OPT::kYarnGroup], records);
        } else if (type == ZtKnit::kVNeck) {
            // The two option bytes add the extra carriers that GetYintaGauzeDrt moves along with
            // the two sides of the neck.
            mask |= StructureCarriers(structure, width) |
                    Carriers({o[ZT_OPT::kGauze1], o[ZT_OPT::kWideGauze1]});
        } else if (type == ZtKnit::kIntasia) {
            const bool userLine = o[ZT_OPT::kStyle] == 2;
            mask |= IntasiaCarriers(userLine ? structure : line, width, userLine);
        } else if (type == ZtKnit::kTflwSpread) {
            mask |= FrontBackCarriers(line, width);
        } else if (type == ZtKnit::kTflwAll || type == ZtKnit::kTflwAuto) {
            mask |= GetGauzeMaskFromLine(line, 1, width) |
                    Carriers({o[ZT_OPT::kWideGauze1], o[ZT_OPT::kWideGauze2]});
        } else if (type == ZtKnit::kAutoInlay || type == ZtKnit::kHangInlay ||
                   type == ZtKnit::kComplex) {
            mask |= GetGauzeMaskFromLine(line, 1, width);
        } else if (type == ZtKnit::kAirLayer) {
            // For this knit type the yarn group byte is read as a carrier, so it goes into the
            // mask instead of choosing a group.
            mask |= GetGauzeMaskFromLine(line, 1, width) |
                    Carriers({o[ZT_OPT::kWideGauze1], o[ZT_OPT::kYarnGroup]});
        } else {
            // Plain rows and types without a branch of their own take their carriers from these
            // six bytes; zeros and values above 16 add nothing.
            mask |= Carriers({o[ZT_OPT::kGauze1], o[ZT_OPT::kWideGauze1], o[ZT_OPT::kGauze3],
                              o[ZT_OPT::kGauze2], o[ZT_OPT::kWideGauze2], o[ZT_OPT::kWideGauze3]});
        }
        // Stands outside the branches because a knot carrier counts for every knit type.
        mask |= GetMaskFromGauze(o[ZT_OPT::kKnotGauze]);
    }
    return mask;
}

uint32_t CCPL::GetTflwNeckGauzeMask(const uint8_t* plane, int width, int first, int count,
                                    const uint8_t* opt, uint8_t* marks) {
    if (plane == nullptr || opt == nullptr) return 0;
    const size_t stride = static_cast<size_t>(RowStride(width));
    uint16_t right = 0;
    uint16_t left = 0;
    for (int r = std::max(first, 1); r <= count; ++r) {
        const uint8_t type = opt[(r - 1) * static_cast<size_t>(ZT_OPT::kSize) + ZT_OPT::kKnitType];
        if (type != ZtKnit::kTflwAll && type != ZtKnit::kTflwAuto) continue;
        const uint8_t* line = plane + (r - 1) * stride;
        const int start = CCheck::GetLeftStart0_16(line, 1, width);
        const int end = CCheck::GetRghtEnd0_16(line, 1, width);
        // With stitches on needles 1 to 5 and 9 to 12, gap is 5: the 0-based index of needle 6 and
        // also the 1-based last needle of the left part. The search for next then starts at needle
        // 6 and finds 9.
        for (int gap = GetNeckMidPos(line, start, end); gap != 0;) {
            // gap is the 0-based first needle of the gap: the left part ends at it.
            const int next = CCheck::GetLeftStart0_16(line, gap + 1, end);
            const uint16_t leftPart = GetGauzeMaskFromLine(line, start, gap);
            const uint16_t rightPart = GetGauzeMaskFromLine(line, next, end);
            // A carrier found on both sides knits across the gap, so this gap is no neck opening
            // and the search goes on to the right of it. The left part still begins at start, so
            // it grows with each further gap.
            if ((leftPart & rightPart) == 0) {
                // Marks are only set here, so the caller must clear them beforehand and provide an
                // entry for each row up to count.
                if (marks != nullptr) marks[r - 1] = 1;
                left |= leftPart;
                right |= rightPart;
                break;
            }
            gap = GetNeckMidPos(line, next, end);
        }
    }
    // A left mask of 4 and a right mask of 2 give 0x00040002. A carrier can appear in both halves
    // when rows use it on different sides.
    return static_cast<uint32_t>(right) | (static_cast<uint32_t>(left) << 16);
}

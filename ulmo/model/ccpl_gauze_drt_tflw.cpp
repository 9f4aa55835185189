#include <algorithm>
#include <cstddef>
#include <initializer_list>
#include <vector>

#include "ulmo/engine/ccompile.h"
#include "ulmo/model/ccpl.h"
#include "ulmo/model/ccpl_gauze_drt.h"
#include "ulmo/model/row_stride.h"
#include "ulmo/model/zt_opt.h"

using ulmo::GetGauzePassDrt;
using ulmo::GetKnitOrCodeSpan;
using ulmo::IsValidGauze;
using ulmo::KnitTypeOfRow;
using ulmo::RecordGauze;
using ulmo::RowStride;
using ulmo::SetGauzeSide;

// Row finders of jacquard rows, whose carriers come from the row's yarn group.

namespace {

constexpr uint8_t kExtraPassColor = 17;  // a record of this colour adds a pass
// A jacquard row of this style goes on with the carrier sides of the row before.
constexpr uint8_t kCarryOnStyle = 17;

// The records of the row's yarn group (byte 56, 0 read as 1).
void ReadRowYarns(std::vector<tagYARNINFO>& yarns, const uint8_t* yarnTable, const uint8_t* opt) {
    const uint8_t group = opt[ZT_OPT::kYarnGroup];
    CGauze::GetYarnGroup(yarns, yarnTable, group == 0 ? 1 : group);
}

int CountPasses(const std::vector<tagYARNINFO>& yarns, int colors) {
    const bool extra = std::any_of(yarns.begin(), yarns.end(), [](const tagYARNINFO& y) {
        return y.bColor == kExtraPassColor;
    });
    return colors + (extra ? 1 : 0);
}

// A second carrier equal to the first is no second carrier.
int SecondGauze(const tagYARNINFO& yarn) { return yarn.bGauze2 != yarn.bGauze ? yarn.bGauze2 : 0; }

// The carrier whose side gives a record's direction: the first, or the second when
// the record has no first.
int LeadGauze(const tagYARNINFO& yarn) {
    return yarn.bGauze != 0 ? yarn.bGauze : SecondGauze(yarn);
}

}  // namespace

int CCPL::GetTFlwGauzeDrt(const uint8_t* row, int width, const uint8_t* opt, int colors,
                          tagGAUZEINFO* plan) {
    std::vector<tagYARNINFO>& yarns = m_PlanLists.yarns;
    ReadRowYarns(yarns, m_YarnData, opt);
    if (yarns.empty()) return 0;
    const int count = static_cast<int>(yarns.size());
    uint8_t& phase = m_nTflwPrev[0];
    if (phase >= count) phase = 0;
    const int drt = GetGauzePassDrt(m_Gauze, LeadGauze(yarns[phase]));
    if (drt == 0) return 0;

    int left = 0;
    int right = 0;
    GetKnitOrCodeSpan(row, width, left, right);
    const int passes = CountPasses(yarns, colors);
    for (int p = 0; p < passes; ++p) {
        const tagYARNINFO& yarn = yarns[phase];
        for (int carrier : {static_cast<int>(yarn.bGauze), SecondGauze(yarn)}) {
            if (!IsValidGauze(carrier)) continue;
            m_Gauze.ShiftGauzeDrt(static_cast<uint8_t>(carrier));
            RecordGauze(plan, carrier, left, right);
        }
        phase = static_cast<uint8_t>((phase + 1) % count);
    }
    if (plan != nullptr) plan->bDrt = static_cast<uint8_t>(drt);
    return drt;
}

int CCPL::GetCFlwGauzeDrt(const uint8_t* const* planes, int width, const uint8_t* records, int rows,
                          int index) {
    const size_t stride = static_cast<size_t>(RowStride(width));
    const uint8_t* line = planes[1] + index * stride;
    const uint8_t* opt = records + static_cast<size_t>(index) * ZT_OPT::kSize;

    std::vector<tagSUOGU>& ranges = m_PlanLists.ranges;
    CCompile::ReadTRange(planes[2] + index * stride, ranges, 0, width - 1);
    std::vector<tagYARNINFO>& yarns = m_PlanLists.yarns;
    ReadRowYarns(yarns, m_YarnData, opt);
    std::vector<tagSUOGU>& sections = m_PlanLists.sections;
    CGauze::ReadTGauze(sections, ranges, yarns, line);

    // The block's carriers return to where its first carrier stood when it began.
    const bool blockStart = index == 0 || !ZtKnit::IsJacquard(KnitTypeOfRow(records, index - 1));
    if (blockStart && !sections.empty()) {
        m_nCFlwBlockSide = m_Gauze.GetYarnDrt(sections.front().bValue);
    }

    const int colors = ZtKnit::Normalize(opt[ZT_OPT::kKnitType]) / 10;
    const int passes = std::min(CountPasses(yarns, colors), static_cast<int>(yarns.size()));
    int drt = -1;  // the first carrier to pass gives the direction
    auto pass = [&](int lead, std::initializer_list<int> carriers) {
        if (drt < 0) drt = GetGauzePassDrt(m_Gauze, lead);
        for (int carrier : carriers) {
            if (IsValidGauze(carrier)) m_Gauze.ShiftGauzeDrt(static_cast<uint8_t>(carrier));
        }
    };
    uint16_t moved = 0;  // a carrier of the plain ranges passes once per row
    std::vector<tagSUOGU>& runs = m_PlanLists.runs;
    for (const tagSUOGU& range : ranges) {
        if (range.bValue != 1) {
            for (int p = 0; p < passes; ++p) {
                pass(LeadGauze(yarns[p]), {yarns[p].bGauze, SecondGauze(yarns[p])});
            }
            continue;
        }
        CGauze::ReadYintaGauze(line, runs, range.nStart, range.nEnd);
        for (const tagSUOGU& run : runs) {
            const uint16_t bit = GetMaskFromGauze(run.bValue);
            if ((moved & bit) != 0) continue;
            moved = static_cast<uint16_t>(moved | bit);
            pass(run.bValue, {run.bValue});
        }
    }

    const bool nextContinues =
        index + 1 < rows && ZtKnit::IsJacquard(KnitTypeOfRow(records, index + 1)) &&
        records[static_cast<size_t>(index + 1) * ZT_OPT::kSize + ZT_OPT::kStyle] == kCarryOnStyle;
    if (!nextContinues) {
        for (const tagSUOGU& section : sections) {
            SetGauzeSide(m_Gauze, section.bValue, m_nCFlwBlockSide);
        }
    }
    return drt < 0 ? 0 : drt;
}

#include "ulmo/model/ccpl_gauze_drt.h"

#include <cstddef>
#include <cstring>
#include <vector>

#include "ulmo/model/ccheck.h"
#include "ulmo/model/ccpl.h"
#include "ulmo/model/row_stride.h"
#include "ulmo/model/status_codes.h"
#include "ulmo/model/zt_opt.h"
#include "ulmo/quor/quor.h"
#include "ulmo/smart/tflw_all.h"

using ulmo::GetStitchSpan;
using ulmo::KnitTypeOfRow;
using ulmo::RowStride;

// The walk over all rows of the carrier-direction planning.

namespace {

// The first row of the run of fast-intarsia rows that holds row `index`.
int FirstRowOfYinta3Block(const uint8_t* records, int index) {
    int first = index;
    while (first > 0 && KnitTypeOfRow(records, first - 1) == ZtKnit::kFastIntasia) --first;
    return first;
}

// Gap between two carriers' spans, 0 when they overlap.
int SpanGap(const tagGAUZEINFO& plan, int a, int b) {
    const auto& sa = plan.stSpan[a - 1];
    const auto& sb = plan.stSpan[b - 1];
    const bool aLeft = sa.nStart <= sb.nStart;
    const int gap = aLeft ? sb.nStart - sa.nEnd : sa.nStart - sb.nEnd;
    return gap < 0 ? 0 : gap;
}

// Carriers n and n + 8 of one rail closer than the minimum distance: the pair's bit
// in the error record and the pending status for the back end.
void CheckRailDistance(const tagGAUZEINFO& plan, int minDistance) {
    for (int n = 1; n <= 8; ++n) {
        const uint16_t pair = static_cast<uint16_t>((1u << (n - 1)) | (1u << (n + 7)));
        if ((plan.wGauzeMask & pair) != pair) continue;
        if (SpanGap(plan, n, n + 8) < minDistance) {
            CQUOR::m_nPendingStatus = ZT_ST_GAUZE_TOO_CLOSE;
            CQUOR::m_stError.nCode |= static_cast<int32_t>(1u << (n - 1));
        }
    }
}

}  // namespace

int CCPL::ShowGauzeDrt(const uint8_t* const* planes, uint8_t* opt, int width, int optWidth,
                       int rows, tagGAUZEINFO* plans, int check) {
    if (planes == nullptr || planes[0] == nullptr || planes[1] == nullptr || planes[2] == nullptr ||
        opt == nullptr || width < 1 || RowStride(optWidth) != ZT_OPT::kSize) {
        return 0;
    }
    const size_t stride = static_cast<size_t>(RowStride(width));

    // Each plan starts from the start sides, the cam's first slot and no jacquard
    // history, and leaves the state of the compile as it found it.
    uint8_t savedTflw[3];
    std::memcpy(savedTflw, m_nTflwPrev, sizeof savedTflw);
    std::memset(m_nTflwPrev, 0, sizeof m_nTflwPrev);
    uint8_t savedSides[16];
    m_Gauze.GetGauzeDrt(savedSides);
    m_Gauze.InitGauzeDrt();
    const uint8_t savedCamSlot = m_Cam.GetLastCamGauze();
    m_Cam.Reset();

    uint16_t blockMask = 0;
    uint16_t partnerMask = 0;
    std::vector<uint8_t> code(static_cast<size_t>(width));
    std::vector<uint8_t> line(static_cast<size_t>(width));

    for (int i = 0; i < rows; ++i) {
        const uint8_t* row0 = planes[0] + i * stride;
        const uint8_t* row1 = planes[1] + i * stride;
        const uint8_t* row2 = planes[2] + i * stride;
        uint8_t* rec = opt + static_cast<size_t>(i) * ZT_OPT::kSize;
        tagGAUZEINFO* plan = plans != nullptr ? plans + i : nullptr;

        int left = 0;
        int right = 0;
        GetStitchSpan(row0, width, left, right);
        if (plan != nullptr) {
            *plan = tagGAUZEINFO{};
            plan->nLeftStart = static_cast<int16_t>(left);
            plan->nRghtEnd = static_cast<int16_t>(right);
        }

        const uint8_t type = ZtKnit::Normalize(rec[ZT_OPT::kKnitType]);
        // A block of normal-jacquard rows takes its carriers at its first row.
        if (type == ZtKnit::kTflwAll && (i == 0 || KnitTypeOfRow(opt, i - 1) != ZtKnit::kTflwAll)) {
            blockMask = GetTflwAllGauzeMask(planes[0], width, i + 1, rows, opt);
            partnerMask = GetPairMask(blockMask, m_nGauzePair);
        }

        if (!HasKnitInLine(row0, width, rec, UnionData(), UnionOpt(), m_bActStep)) {
            continue;
        }

        const uint8_t style = rec[ZT_OPT::kStyle];
        int drt = 0;
        if (ZtKnit::IsJacquard(type)) {
            if (style != m_nTflwPrev[1] || rec[ZT_OPT::kYarnGroup] != m_nTflwPrev[2]) {
                m_nTflwPrev[1] = style;
                m_nTflwPrev[2] = rec[ZT_OPT::kYarnGroup];
                m_nTflwPrev[0] = 0;
            }
            if (std::memchr(row2, 1, static_cast<size_t>(width)) != nullptr) {
                drt = GetCFlwGauzeDrt(planes, width, opt, rows, i);
            } else {
                drt = GetTFlwGauzeDrt(row0, width, rec, type / 10, plan);
            }
        } else if (type == ZtKnit::kVNeck ||
                   (type == ZtKnit::kIntasia && (style == 1 || style == 2))) {
            // The carrier line as the row compilers will see it, rewritten on copies.
            std::memcpy(line.data(), row1, line.size());
            if (type == ZtKnit::kIntasia && style == 2) {
                drt = GetYintaGauzeDrt(line.data(), width, rec, plan);
            } else {
                std::memcpy(code.data(), row0, code.size());
                if (type == ZtKnit::kVNeck) {
                    CCheck::ModifyVcllrLine(code.data(), line.data(), width);
                } else {
                    CCheck::ModifyYintaLine(code.data(), line.data(), width);
                }
                drt = GetYintaGauzeDrt(line.data(), width, rec, plan);
            }
        } else if (type == ZtKnit::kAutoInlay || type == ZtKnit::kHangInlay) {
            drt = GetAutoIntasiaGauzeDrt(row0, width, plan);
        } else if (type == ZtKnit::kTflwSpread) {
            drt = GetTflwSpreadGauzeDrt(row0, width, plan);
        } else if (type == ZtKnit::kFastIntasia) {
            drt = GetYinta3GauzeDrt(row1, width, i, FirstRowOfYinta3Block(opt, i), plan);
        } else if (type == ZtKnit::kTflwAuto) {
            drt = GetAutoTflwGauzeDrt(planes, width, opt, rows, i, plan);
        } else if (type == ZtKnit::kTflwAll) {
            drt = GetTflwAllGauzeDrt(row0, width, blockMask, partnerMask, plan);
        } else if (type == ZtKnit::kAirLayer) {
            drt = GetTflwAirGauzeDrt(row0, width);
        } else if (type == ZtKnit::kComplex) {
            drt = GetComplexGauzeDrt(row0, width, plan);
        } else {
            drt = GetNormalFlwGauzeDrt(row0, width, opt, optWidth, i, plan);
        }
        rec[ZT_OPT::kGauzeDrt] = static_cast<uint8_t>(drt);

        if (plan == nullptr) continue;
        // A pass needs a place to end: a row without stitches on that side takes the
        // outermost code there.
        if (drt == 1 && plan->nRghtEnd == 0) {
            plan->nRghtEnd = static_cast<int16_t>(CCheck::GetRghtEnd(row0, 1, width));
            plan->bCompleted = 1;
        } else if (drt != 1 && plan->nLeftStart == 0) {
            const int first = CCheck::GetLeftStart(row0, 1, width);
            plan->nLeftStart = static_cast<int16_t>(first <= width ? first : 0);
            plan->bCompleted = 1;
        }
        if (check != 0 && plan->bDrt != 0) CheckRailDistance(*plan, m_nAutoGauze[3]);
    }

    m_Gauze.SetGauzeDrt(savedSides);
    std::memcpy(m_nTflwPrev, savedTflw, sizeof savedTflw);
    m_Cam.SetLastCamGauze(savedCamSlot);
    // The back end's next request is for its own row, never a repeat of the plan's.
    CCam::ResetState();
    return 1;
}

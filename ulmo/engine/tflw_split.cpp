#include "ulmo/engine/tflw_split.h"

#include <algorithm>

#include "ulmo/engine/tflw_rows.h"
#include "ulmo/model/zt_opt.h"

namespace tflw {

namespace {

constexpr uint8_t kBackingPerNeedle = 17;
constexpr uint8_t kTie = 0x44;

}  // namespace

void KnitRun(CCompile& e, uint8_t** planes, uint8_t* steps, uint8_t* front, const tagSUOGU& run,
             int16_t row, uint8_t& nextCam, int sys) {
    for (int n = std::max<int>(run.nStart, 0); n <= run.nEnd && n < e.m_nWidth; ++n) {
        e.ProcessYintaAct(planes, front, steps, n, nextCam, row);
        if (sys != kNoRecords) AddNeedleRecord(e, sys, CurrentAction(planes[0], steps, n), front[n], 0);
    }
}

void CountColourLines(CCompile& e, int sys, bool withBack, const std::vector<uint8_t>& back) {
    ++e.m_nDatCount;
    e.m_nSysDatLine[sys][0] = static_cast<uint16_t>(e.m_nDatCount);
    if (!withBack) {
        e.m_nSysDatLine[sys][1] = e.m_nSysDatLine[sys][0];
        return;
    }
    if (AnyByte(back)) CCompile::AddActInfo(e.m_vActInfo[sys], tagACTINFO{2, 2});
    e.m_nSysDatLine[sys][1] = static_cast<uint16_t>(e.m_nDatCount + 1);
    ++e.m_nDatCount;
}

void LinkTuck(CCompile& e, uint8_t* front, int edge, int step, int sys) {
    const int n = edge + step;
    if (n >= 0 && n < e.m_nWidth) front[n] = kTie;
    if (sys != kNoRecords) CCompile::AddActInfo(e.m_vActInfo[sys], tagACTINFO{4, kTie});
}

bool KeepsCarriersIn(const CCompile& e, const uint8_t* opt, int optWidth, int row) {
    const int next = row + 1;
    return CCompile::IsTflwKnitType(e.OptByte(opt, optWidth, next, ZT_OPT::kKnitType)) &&
           e.OptByte(opt, optWidth, next, ZT_OPT::kStyle) == kBackingPerNeedle;
}

}  // namespace tflw

#include "ulmo/engine/tflw_split.h"

#include <algorithm>

#include "ulmo/model/zt_opt.h"

namespace tflw {

namespace {

constexpr uint8_t kElastic = 17;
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

void KnitColour(CCompile& e, uint8_t** planes, uint8_t* steps, uint8_t* front, uint8_t* back,
                uint8_t colour, int sys) {
    uint8_t nextCam = 4;
    for (int n = 0; n < e.m_nWidth; ++n) {
        e.ProcessTFlwAct(planes, steps, front, back, n, colour, nextCam, e.m_nRowMark1);
        if (sys == kNoRecords) continue;
        const uint8_t action = colour == kElastic ? ElasticAction(front[n]) : CurrentAction(planes[0], steps, n);
        AddNeedleRecord(e, sys, action, front[n], back[n]);
    }
}

void BackColour(CCompile& e, uint8_t** planes, uint8_t* back, uint8_t colour, const RowSettings& r,
                int16_t width1, int k, uint8_t* mark) {
    const auto index = static_cast<uint8_t>(k);
    if (r.backing == kBackingPerNeedle) {
        e.GetBackLine(planes, back, colour, width1, r.colours, index, r.yarns, mark);
    } else {
        e.GetBackLine(planes[1], back, colour, tagTRANSFER{1, width1, 0}, r.colours, r.backing, index,
                      r.yarns, mark);
    }
    NextUserRow(e);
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

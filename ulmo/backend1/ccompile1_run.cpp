#include <algorithm>
#include <cstring>

#include "ulmo/backend1/ccompile1.h"
#include "ulmo/model/row_stride.h"
#include "ulmo/model/status_codes.h"
#include "ulmo/model/zt_opt.h"
#include "ulmo/quor/quor.h"

using ulmo::RowStride;
using ulmo::ULMO_RET_FILES;

namespace {

constexpr int kDirectionByte = 65;  // option byte: carrier direction of the row
// m_nDrop4Tran bits that are settings; the others are state of the walk.
constexpr uint32_t kDrop4TranSettings = 0x01 | 0x04;

void ClearDirections(uint8_t* opt, int optWidth, int rows) {
    for (int r = 0; r < rows; ++r) opt[static_cast<size_t>(r) * RowStride(optWidth) + kDirectionByte] = 0;
}

// The planes and option rows must hold the rows and needles that the compile walks.
bool UsableSource(const CCompile1& e, uint8_t* const* planes, const uint8_t* opt, int width,
                  int optWidth, int rows) {
    if (planes == nullptr || opt == nullptr) return false;
    for (int p = 0; p < 3; ++p) {
        if (planes[p] == nullptr) return false;
    }
    return e.m_nWidth > 0 && e.m_nWidth <= width && e.m_nHeight > 0 && e.m_nHeight <= rows &&
           optWidth >= ZT_OPT::kSize;
}

void Warn(CCompile1& e, int32_t code, int32_t value) {
    CCPL::SendStatus(code, value);
    e.m_bWarning = 1;
    CCompile1::m_pfnPause(CCompile1::kWarningPause);
}

// Both walks start from the same carrier, carriage, jacquard and cam state, so that they
// make the same decisions row by row.
void ResetWalkState(CCompile1& e, uint8_t* opt, int optWidth, int rows) {
    e.m_Cam.ClearCodeInfo();
    e.m_Cam.ClearJiaFZ();
    e.m_Cam.Reset();
    CCam::ResetState();
    e.ClearPassState();
    e.m_Gauze.InitGauzeDrt();
    e.m_Gauze.InitGauzePos();
    std::fill(e.m_pLoopCount.begin(), e.m_pLoopCount.end(), tagKNITINFO{});
    std::fill(e.m_pLoopOrigin.begin(), e.m_pLoopOrigin.end(), tagKNITINFO{});
    std::fill(e.m_pTflwBack.begin(), e.m_pTflwBack.end(), uint8_t{0});
    std::fill(e.m_pTranMask.begin(), e.m_pTranMask.end(), uint8_t{0});
    e.m_nTflwSys = 0;
    e.m_bDirection = 0;
    e.m_nCurSys = 1;
    e.m_nConCount = 0;
    e.m_nDatCount = 0;
    e.m_nRowMark1 = 0;
    e.m_nRowMark2 = 0;
    e.m_nMacroNo = 64;
    e.m_nMacroLine = 64;
    std::memset(e.m_nTflwPrev, 0, sizeof(e.m_nTflwPrev));
    e.m_nTflwSide = 0;
    e.m_nConMark = 0;
    e.m_nPassRock = 0;
    e.m_nDrop4Tran &= kDrop4TranSettings;
    e.m_nCompileFlags = 0;
    ClearDirections(opt, optWidth, rows);
}

}  // namespace

tagUlmoRetMask CCompile1::Execute(uint8_t** planes, uint8_t* opt, int width, int optWidth,
                                  int rows, const std::string& basePath) {
    if (m_hOutputWnd == nullptr) return 0;
    if (!UsableSource(*this, planes, opt, width, optWidth, rows)) {
        SendStatus(ZT_ST_STOPPED, 0);
        return 0;
    }

    for (int p = 0; p < 3; ++p) m_pPlane[p] = planes[p];
    m_pOptRows = opt;
    m_nOptLen = optWidth;
    m_nRows = rows;

    const size_t n = static_cast<size_t>(m_nWidth);
    if (m_pLoopCount.size() != n) m_pLoopCount.assign(n, tagKNITINFO{});
    if (m_pLoopOrigin.size() != n) m_pLoopOrigin.assign(n, tagKNITINFO{});
    m_pTflwBack.assign(n, 0);
    m_pTranMask.assign(n, 0);
    m_pGauzeInfo.assign(static_cast<size_t>(rows), tagGAUZEINFO{});
    ResetWalkState(*this, opt, optWidth, rows);

    const auto fail = [&] {
        m_pLoopCount.clear();
        m_pLoopOrigin.clear();
        SendStatus(ZT_ST_STOPPED, 0);
        return tagUlmoRetMask{0};
    };

    CQUOR::m_nPendingStatus = 0;
    ShowGauzeDrt(planes, opt, width, optWidth, m_nHeight, m_pGauzeInfo.data(), 1);
    if (CQUOR::m_nPendingStatus == ZT_ST_GAUZE_TOO_CLOSE) {
        Warn(*this, ZT_ST_GAUZE_TOO_CLOSE, static_cast<int32_t>(CQUOR::m_stError.nCode));
    }

    SendStatus(ZT_ST_MAKING_DAT, 0);
    ResetWalkState(*this, opt, optWidth, 0);
    if (!MakeDatFile(planes, opt, width, optWidth, rows, basePath + ".dat")) return fail();
    if (const uint16_t away = m_Gauze.IsSameDrt()) Warn(*this, ZT_ST_GAUZE_NOT_HOME, away);

    SendStatus(ZT_ST_MAKING_CON, 0);
    ResetWalkState(*this, opt, optWidth, rows);
    if (!MakeConFile(planes, opt, width, optWidth, rows, basePath)) return fail();

    if (m_nMacType != 0 && m_nMacType != 5) {
        if (const int code = WritePrmFile(basePath + ".PRM")) {
            SendStatus(code, 0);
            return fail();
        }
    }
    if (const uint16_t in = m_Gauze.IsAllOut()) Warn(*this, ZT_ST_GAUZE_NOT_OUT, in);
    if (m_nAutoMacDrop & 1u) CheckAutoMacDrop();

    SendStatus(ZT_ST_PASSED, 0);
    return ULMO_RET_FILES | (m_bWarning ? 2u : 0u);
}

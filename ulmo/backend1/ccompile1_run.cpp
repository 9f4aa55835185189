#include "ulmo/backend1/ccompile1.h"
#include "ulmo/engine/file_set.h"
#include "ulmo/model/status_codes.h"
#include "ulmo/quor/quor.h"

using ulmo::ULMO_RET_FILES;

tagUlmoRetMask CCompile1::Execute(uint8_t** planes, uint8_t* opt, int width, int optWidth,
                                  int rows, const std::string& basePath) {
    if (m_hOutputWnd == nullptr) return 0;
    if (!UsableSource(planes, opt, width, optWidth, rows)) {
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
    ResetWalkState(opt, optWidth, rows);

    const auto fail = [&] {
        m_pLoopCount.clear();
        m_pLoopOrigin.clear();
        SendStatus(ZT_ST_STOPPED, 0);
        return tagUlmoRetMask{0};
    };

    CQUOR::m_nPendingStatus = 0;
    ShowGauzeDrt(planes, opt, width, optWidth, m_nHeight, m_pGauzeInfo.data(), 1);
    if (CQUOR::m_nPendingStatus == ZT_ST_GAUZE_TOO_CLOSE) {
        Warn(ZT_ST_GAUZE_TOO_CLOSE, static_cast<int32_t>(CQUOR::m_stError.nCode));
    }

    CFileSet files = CFileSet::ForMacType(basePath, m_nMacType);
    SendStatus(ZT_ST_MAKING_DAT, 0);
    ResetWalkState(opt, optWidth, 0);
    if (!MakeDatFile(planes, opt, width, optWidth, rows, files.Stage() + ".dat")) return fail();
    if (const uint16_t away = m_Gauze.IsSameDrt()) Warn(ZT_ST_GAUZE_NOT_HOME, away);

    SendStatus(ZT_ST_MAKING_CON, 0);
    ResetWalkState(opt, optWidth, rows);
    if (!MakeConFile(planes, opt, width, optWidth, rows, files.Stage())) return fail();

    if (m_nMacType != 0 && m_nMacType != 5) {
        if (const int code = WritePrmFile(files.Stage() + ".PRM", basePath + ".PRM")) {
            SendStatus(code, 0);
            return fail();
        }
    }
    if (const uint16_t in = m_Gauze.IsAllOut()) Warn(ZT_ST_GAUZE_NOT_OUT, in);
    if (m_nAutoMacDrop & 1u) CheckAutoMacDrop();

    if (!files.Commit()) {
        SendStatus(ZT_ST_WRITE_CON_FAILED, 0);
        return fail();
    }
    SendStatus(ZT_ST_PASSED, 0);
    return ULMO_RET_FILES | (m_bWarning ? 2u : 0u);
}

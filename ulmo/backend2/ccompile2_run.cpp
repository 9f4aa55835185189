#include "ulmo/backend2/ccompile2.h"
#include "libs/density/active_dumu.h"
#include "ulmo/engine/file_set.h"
#include "ulmo/model/status_codes.h"
#include "ulmo/model/zt_opt.h"
#include "ulmo/quor/quor.h"

using ulmo::ULMO_RET_FILES;

tagUlmoRetMask CCompile2::Execute(uint8_t** planes, uint8_t* opt, int width, int optWidth,
                                  int rows, const std::string& basePath) {
    if (m_hOutputWnd == nullptr) return 0;
    // Only two- and three-system machines come here; other kinds go to back end 1.
    if ((m_nSysCams != 2 && m_nSysCams != 3) || !UsableSource(planes, opt, width, optWidth, rows)) {
        SendStatus(ZT_ST_STOPPED, 0);
        return 0;
    }

    for (int p = 0; p < 3; ++p) m_pPlane[p] = planes[p];
    m_pOptRows = opt;
    m_nOptLen = optWidth;
    m_nRows = rows;

    // Every run starts from the engine's initial pass state: a second run equals the first.
    const size_t n = static_cast<size_t>(m_nWidth);
    m_pLoopCount.assign(n, tagKNITINFO{});
    m_pLoopOrigin.assign(n, tagKNITINFO{});
    m_pTflwBack.assign(n, 0);
    m_pTranMask.assign(n, 0);
    m_pGauzeInfo.assign(static_cast<size_t>(rows), tagGAUZEINFO{});
    m_pLineList.clear();
    m_pDatImage.clear();
    m_pConList.Clear();
    m_vLoop[0].clear();
    m_vLoop[1].clear();
    m_bWarning = 0;
    m_Gauze.InitData();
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

    const int marked = PlanStartSection(planes, opt, width, optWidth);
    if (m_nMacType == 5 && marked != 0) {
        // The start board of controller type 5 is compiled by a later stage; refusing
        // the marked row is better than a program without it.
        SendStatus(ZT_ST_KNIT_TYPE_ERROR, SrcRow(opt, optWidth, marked - 1));
        return fail();
    }

    // The carrier plan moved the carriers; the needle walk starts from their start.
    ResetWalkState(opt, optWidth, 0);
    CFileSet files = CFileSet::ForMacType(basePath, m_nMacType);
    SendStatus(ZT_ST_MAKING_DAT, 0);
    if (!MakeDatFile(planes, opt, width, optWidth, rows, files.Stage() + ".dat")) return fail();
    if (const uint16_t away = m_Gauze.IsSameDrt()) Warn(ZT_ST_GAUZE_NOT_HOME, away);

    SendStatus(ZT_ST_MAKING_CON, 0);
    ResetWalkState(opt, optWidth, rows);
    m_nCurSys = NextCamSystem(OptByte(opt, optWidth, 0, ZT_OPT::kSystemSelect));
    if (!MakeConFile(planes, opt, width, optWidth, rows)) return fail();

    if (m_nMacType == 5) {
        const int code = WriteAuxCntFile(files.Stage());
        if (code == ZT_ST_CREATE_DAT_FAILED) {
            SendStatus(code, 0);
            return fail();
        }
        if (code < 0) {
            SendStatus(ZT_ST_WRITE_DAT_FAILED, 0);
            return fail();
        }
    } else {
        if (m_nMacType != 0) {
            if (const int code = WritePrmFile(files.Stage() + ".PRM", basePath + ".PRM")) {
                SendStatus(code, 0);
                return fail();
            }
        }
        // Records without their density sections would knit at the wrong densities.
        if (CActiveDumu::WriteDstFile(files.Stage() + ".dst", m_pConList.Head()) != 0) {
            SendStatus(ZT_ST_WRITE_CON_FAILED, 0);
            return fail();
        }
        const int code = WriteCntFile(files.Stage() + (m_nMacType == 0 ? ".con" : ".CNT"));
        if (code == ZT_ST_CREATE_CON_FAILED) {
            SendStatus(code, 0);
            return fail();
        }
        if (code < 0) {
            SendStatus(ZT_ST_WRITE_CON_FAILED, 0);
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
    ResetWalkState(opt, optWidth, 0);
    m_vLoop[0].clear();
    m_vLoop[1].clear();
    return ULMO_RET_FILES | (m_bWarning ? 2u : 0u);
}

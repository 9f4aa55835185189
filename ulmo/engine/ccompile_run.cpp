#include <algorithm>
#include <cstddef>
#include <iterator>

#include "libs/density/active_dumu.h"
#include "ulmo/engine/ccompile.h"
#include "ulmo/engine/end_side_row.h"
#include "ulmo/model/status_codes.h"
#include "ulmo/quor/quor.h"

using ulmo::ULMO_RET_FILES;

namespace {

bool AnyDensitySections(const tagCNTLIST* head) {
    for (const tagCNTLIST* node = head; node != nullptr; node = node->pNext) {
        if (!node->vDumu.empty()) return true;
    }
    return false;
}

}  // namespace

bool CCompile::BeginRun(uint8_t** planes, uint8_t* opt, int width, int optWidth, int rows) {
    if (!UsableSource(planes, opt, width, optWidth, rows)) {
        SendStatus(ZT_ST_STOPPED, 0);
        return false;
    }
    for (int p = 0; p < 3; ++p) m_pPlane[p] = planes[p];
    m_pOptRows = opt;
    m_nOptLen = optWidth;
    m_nRows = rows;

    // Every run starts from the engine's initial state: a second run equals the first.
    const size_t n = static_cast<size_t>(m_nWidth);
    m_pLoopCount.assign(n, tagKNITINFO{});
    m_pLoopOrigin.assign(n, tagKNITINFO{});
    m_pTflwBack.assign(n, 0);
    m_pTranMask.assign(n, 0);
    m_stepFacts.Forget();
    m_pGauzeInfo.assign(static_cast<size_t>(rows), tagGAUZEINFO{});
    m_pLineList.clear();
    m_StreamRows.clear();
    m_StreamCounts.clear();
    m_pDatImage.clear();
    m_pDatFile.clear();
    m_MacImage.SetDatRows(nullptr, 0, 0);  // it viewed the last run's needle image
    m_pConList.Clear();
    m_pAuxList.clear();
    std::fill(std::begin(m_pGauzeAuxPro), std::end(m_pGauzeAuxPro), nullptr);
    m_bWarning = 0;
    m_Gauze.InitData();
    ResetWalkState(opt, optWidth, rows);

    CQUOR::m_nPendingStatus = 0;
    ShowGauzeDrt(planes, opt, width, optWidth, m_nHeight, m_pGauzeInfo.data(), 1);
    if (CQUOR::m_nPendingStatus == ZT_ST_GAUZE_TOO_CLOSE) {
        Warn(ZT_ST_GAUZE_TOO_CLOSE, static_cast<int32_t>(CQUOR::m_stError.nCode));
    }
    return true;
}

void CCompile::BetweenWalks(uint8_t* const* planes, const uint8_t* opt, int width, int optWidth) {
    if (const uint16_t away = m_Gauze.IsSameDrt()) {
        WarnCarriers(*this, ZT_ST_GAUZE_NOT_HOME, away, planes, opt, width, optWidth);
    }
    SendStatus(ZT_ST_MAKING_CON, 0);
}

tagUlmoRetMask CCompile::StopRun() {
    m_pLoopCount.clear();
    m_pLoopOrigin.clear();
    SendStatus(ZT_ST_STOPPED, 0);
    return 0;
}

int CCompile::StagePrmFile(const std::string& stage, const std::string& basePath) {
    if (m_nMacType == 0 || m_nMacType == 5) return 0;
    const int code = WritePrmFile(stage + ".PRM", basePath + ".PRM");
    if (code != 0) SendStatus(code, 0);
    return code;
}

int CCompile::StageConFiles(const std::string& stage) {
    // Records without their density sections would knit at the wrong densities. A run
    // of no sections stages no .dst: the set removes the old one when it commits.
    if (AnyDensitySections(m_pConList.Head()) &&
        CActiveDumu::WriteDstFile(stage + ".dst", m_pConList.Head()) != 0) {
        SendStatus(ZT_ST_WRITE_CON_FAILED, 0);
        return ZT_ST_WRITE_CON_FAILED;
    }
    const std::string name = stage + (m_nMacType == 0 || m_nMacType == 5 ? ".con" : ".CNT");
    int code = UsesConLine() ? WriteConFile(name) : WriteCntFile(name);
    if (code < 0 && code != ZT_ST_CREATE_CON_FAILED) code = ZT_ST_WRITE_CON_FAILED;
    if (code != 0) SendStatus(code, 0);
    return code;
}

int CCompile::MarkProgramEnd(EndMark mark) {
    if (m_nConCount <= 0) return 1;
    tagCNTLIST* last = m_pConList.Head();
    if (UsesConLine()) {
        last->bRecord[offsetof(tagCONLINE, bEnd)] = 1;
        GetLoopInfo();
        return 1;
    }
    const bool type05 = m_nMacType == 0 || m_nMacType == 5;
    if (type05 || mark == EndMark::OrBit0) {
        last->bRecord[cnt_at::kEnd] |= 1;
    } else {
        last->bRecord[cnt_at::kEnd] = 1;
    }
    if (type05) GetLoopInfo();
    if (m_nMacType >= 1 && m_nMacType <= 3) {
        // Loops that do not fit the .PRM block would be lost from the program.
        if (!GetPrmLoopInfo()) return 0;
        m_nPrmCount = 0;
    }
    if (m_nMacType == 1) GetCntLoopInfo();
    if (m_nMacType == 4) GetLuskLoopInfo();
    return 1;
}

tagUlmoRetMask CCompile::FinishRun(CFileSet& files, uint8_t* const* planes, const uint8_t* opt, int width,
                                   int optWidth) {
    if (const uint16_t in = m_Gauze.IsAllOut()) WarnCarriers(*this, ZT_ST_GAUZE_NOT_OUT, in, planes, opt, width, optWidth);
    if (m_nAutoMacDrop & 1u) CheckAutoMacDrop();
    // The caller's conversions belong to the set: the commit puts the final files in
    // place together, and a conversion that fails leaves the previous set.
    if (m_finishFiles && !m_finishFiles(files)) return StopRun();
    if (!files.Commit()) {
        SendStatus(ZT_ST_WRITE_CON_FAILED, 0);
        return StopRun();
    }
    SendStatus(ZT_ST_PASSED, 0);
    return ULMO_RET_FILES | (m_bWarning ? 2u : 0u);
}

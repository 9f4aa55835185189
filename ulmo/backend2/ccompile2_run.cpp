#include <string>

#include "ulmo/backend2/ccompile2.h"
#include "ulmo/engine/file_set.h"
#include "ulmo/model/status_codes.h"
#include "ulmo/model/zt_opt.h"

tagUlmoRetMask CCompile2::Execute(uint8_t** planes, uint8_t* opt, int width, int optWidth,
                                  int rows, const std::string& basePath) {
    if (m_hOutputWnd == nullptr) return 0;
    // Only two- and three-system machines come here; other kinds go to back end 1.
    if (m_nSysCams != 2 && m_nSysCams != 3) {
        SendStatus(ZT_ST_STOPPED, 0);
        return 0;
    }
    // A second run finds its loop levels anew; back end 1's run does not clear them.
    m_vLoop[0].clear();
    m_vLoop[1].clear();
    m_Smart.Clear();
    // Each compile draws its macro rows from the modules' first variants on.
    if (m_pMacroModule != nullptr) {
        for (tagSMALLPIC& module : *m_pMacroModule) module.bVariant = 0;
    }
    if (!BeginRun(planes, opt, width, optWidth, rows)) return 0;

    const int marked = PlanStartSection(planes, opt, width, optWidth);
    if (m_nMacType == 5) {
        // Each run builds its own start and board-end programmes at the mark: a stopped
        // run must not leave its half-built ones to the next.
        m_StartPro = tagSUBPRO{};
        m_EndPro = tagSUBPRO{};
        m_nEndConIndex = 0;
        // The carriers of the start section are in work from the start board on; the
        // records before the mark take out those the section no longer needs.
        m_bAutoTakeOut = marked != 0 ? 1 : 0;
        m_wFinishYarn = m_nStartGauze;
        for (uint8_t c = 1; marked != 0 && c <= 16; ++c) {
            if ((m_nStartGauze & GetMaskFromGauze(c)) != 0) m_Gauze.SetGauzeIO(c, 1);
        }
    }

    // The carrier plan moved the carriers; the needle walk starts from their start.
    ResetWalkState(opt, optWidth, 0);
    CFileSet files = CFileSet::ForMacType(basePath, m_nMacType);
    const StagingIn staging(*this, files);
    SendStatus(ZT_ST_MAKING_DAT, 0);
    const std::string datPath = files.Stage() + ".dat";
    const int once = WalksOnce(planes, opt, width, optWidth)
                         ? MakeDatAndConFiles(planes, opt, width, optWidth, rows, datPath)
                         : -1;
    if (once == 0) return StopRun();
    if (once < 0) {
        if (!MakeDatFile(planes, opt, width, optWidth, rows, datPath)) return StopRun();
        BetweenWalks(planes, opt, width, optWidth);
        ResetWalkState(opt, optWidth, rows);
        m_nCurSys = NextCamSystem(OptByte(opt, optWidth, 0, ZT_OPT::kSystemSelect));
        if (!MakeConFile(planes, opt, width, optWidth, rows)) return StopRun();
    }

    if (m_nMacType == 5) {
        const int code = WriteAuxCntFile(files.Stage());
        if (code < 0) {
            SendStatus(code == ZT_ST_CREATE_DAT_FAILED ? code : ZT_ST_WRITE_DAT_FAILED, 0);
            return StopRun();
        }
    } else if (StagePrmFile(files.Stage(), basePath) != 0 || StageConFiles(files.Stage()) != 0) {
        return StopRun();
    }

    const tagUlmoRetMask result = FinishRun(files, planes, opt, width, optWidth);
    if (result != 0) {
        ResetWalkState(opt, optWidth, 0);
        m_vLoop[0].clear();
        m_vLoop[1].clear();
    }
    return result;
}

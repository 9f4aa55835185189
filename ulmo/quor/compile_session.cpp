/*
 * Lends the library's static settings to one compile and puts the previous ones back when the
 * session object is destroyed. The constructor first captures the output window, the source
 * pointers and the settings, then resets the run state and installs its own values; the destructor
 * writes the captured ones back through the same setters. As this state is shared by the whole
 * process, nested sessions must end in the reverse order of their start.
 */
#include "ulmo/quor/compile_session.h"

#include <cstring>

#include "ulmo/model/ccpl.h"
#include "ulmo/quor/quor.h"

namespace {

// A null table stands for the library's all-zero one.
const uint8_t* TableOrZeros(const uint8_t* table) {
    static constexpr uint8_t kZeros[16] = {};
    return table != nullptr ? table : kZeros;
}

// The library's settings as they stand, its tables copied into `tables` (carrier
// densities, jacquard pairs, jacquard locks), which the result points to.
LibrarySettings CurrentSettings(uint8_t (&tables)[3][16]) {
    // Copied rather than pointed to, because a pointer into the library's arrays would show
    // whatever is written there later. The array reference parameter keeps sizeof at 16 bytes per
    // table.
    std::memcpy(tables[0], CCPL::m_nYarnDumu, sizeof tables[0]);
    std::memcpy(tables[1], CCPL::m_nGauzePair, sizeof tables[1]);
    std::memcpy(tables[2], CCPL::m_nGauzeLock, sizeof tables[2]);
    // The start-board density is left out, since it has no setter to restore it with.
    const ST_DUMU& dumu = CCPL::m_stDumu;
    LibrarySettings s;
    s.yarnKnotDumu = dumu.bYarnKnot;
    s.pingShouDumu = dumu.bPingShou;
    s.trocarTranDumu = dumu.bTrocarTran;
    s.digDumu = dumu.bDig;
    s.tflwTransitDumu = dumu.bTflwTransit;
    s.fullDumu = dumu.bFull;
    s.tflwTuckDumu = dumu.bTflwTuck;
    s.dropDumu = dumu.bDrop;
    s.neckDumu = dumu.bNeck;
    s.trocarMode = CCPL::m_nTrocarMode;
    s.neckMode = CCPL::m_nNeckMode;
    s.laikaLine = CCPL::m_nLaikaMode;
    s.newTflwMode = CCPL::m_nNewTflwMode;
    s.tuckLength = CCPL::m_nTflwTuckSafe;
    s.tuck1x1 = CCPL::m_n1x1Tuck;
    s.intasiaSafe = CCPL::m_nIntasiaSafe;
    s.intasiaDotTuck = CCPL::m_nForbidIntasiaDotTuck;
    s.tflwOptimise = CCPL::m_bOptmise;
    s.tflwYarnDelay = ulmo::g_nTflwYarnDelay;
    s.tflwTuckMode = ulmo::g_nTflwTuckMode;
    s.enableYarnDumu = CCPL::m_nEnableYarnDumu;
    s.shoeKnit = CCPL::m_bShoe;
    // These point into the caller's arrays, which must live as long as the result is used.
    s.yarnDumu = tables[0];
    s.gauzePair = tables[1];
    s.gauzeLock = tables[2];
    s.shoeModules = CCPL::m_pShoeModule;
    return s;
}

// Serves both entry and exit, so a setting added here must also be read in CurrentSettings, or the
// outer value is lost when the session ends.
void ApplySettings(const LibrarySettings& s) {
    CQUOR::SetYarnKnotDumu(s.yarnKnotDumu);
    CQUOR::SetPingShouDumu(s.pingShouDumu);
    CQUOR::SetTrocarTranDumu(s.trocarTranDumu);
    CQUOR::SetDigDumu(s.digDumu);
    CQUOR::SetTflwTransitDumu(s.tflwTransitDumu);
    CQUOR::SetFullDumu(s.fullDumu);
    CQUOR::SetTFlwTuck(s.tflwTuckDumu);
    CQUOR::SetDropDumu(s.dropDumu);
    CQUOR::SetNeckDumu(s.neckDumu);
    CQUOR::SetTrocarMode(s.trocarMode);
    CQUOR::SetNeckMode(s.neckMode);
    CQUOR::SetTflwLaikaLine(s.laikaLine);
    CQUOR::SetNewTflwMode(s.newTflwMode);
    CQUOR::SetTuckLength(s.tuckLength);
    CQUOR::Set1x1Tuck(s.tuck1x1);
    CQUOR::SetIntasiaSafe(s.intasiaSafe);
    CQUOR::SetIntasiaDotTuck(s.intasiaDotTuck);
    CQUOR::SetTflwOptmise(s.tflwOptimise);
    CQUOR::SetTflwYarnDelay(s.tflwYarnDelay);
    CQUOR::SetTflwTuckMode(s.tflwTuckMode);
    CQUOR::SetEnableYarnDumu(s.enableYarnDumu);
    CQUOR::SetShoeKnit(s.shoeKnit);
    CQUOR::SetYarnDumu(TableOrZeros(s.yarnDumu));
    CQUOR::SetTflwGauzePair(TableOrZeros(s.gauzePair));
    CQUOR::SetTflwGauzeLock(TableOrZeros(s.gauzeLock));
    CQUOR::SetShoeModule(s.shoeModules);
}

}  // namespace

CCompileSession::CCompileSession(zt::MessageTarget* output, const LibrarySettings& settings)
    : m_pOuterOutput(CCPL::m_hOutputWnd),
      m_pOuterSrcData(CCPL::m_pSrcData),
      m_pOuterSrcOpt(CCPL::m_pSrcOpt),
      m_outerSettings(CurrentSettings(m_outerTables)) {
    // The member initialisers have already captured the outer state, so the changes from here on
    // cannot leak into it.
    CQUOR::ResetRunState();
    CCPL::m_hOutputWnd = output;
    // Drops the outer source pointers, so this session has no pattern until its own SetSourceData
    // is called.
    CQUOR::SetSourceData(nullptr, nullptr);
    ApplySettings(settings);
}

CCompileSession::~CCompileSession() {
    CCPL::m_hOutputWnd = m_pOuterOutput;
    CQUOR::SetSourceData(m_pOuterSrcData, m_pOuterSrcOpt);
    ApplySettings(m_outerSettings);
    // Whatever this reset clears has to be read by the caller before the session is destroyed.
    CQUOR::ResetRunState();
}

void CCompileSession::SetSourceData(const uint8_t* plane, const uint8_t* opt) {
    CQUOR::SetSourceData(plane, opt);
}

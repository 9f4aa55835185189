/*
 * Keeps the settings and run state that are static, so they need no compile object and hold for
 * all of them. The setters store byte values as given, without a range check. ResetRunState clears
 * what a run leaves behind and does not touch these settings.
 */
#include <cstring>

#include "ulmo/model/ccam.h"
#include "ulmo/quor/quor.h"

using ulmo::g_nTflwTranDelay;
using ulmo::g_nTflwTuckMode;
using ulmo::g_nTflwYarnDelay;

ZT_ERROR CQUOR::m_stError = {0, 0};
int32_t CQUOR::m_nPendingStatus = 0;

// Execute and ShowGauzeDrt call this before they hand over, so that an error or pending status of
// an earlier run is not taken for one of the new run.
void CQUOR::ResetRunState() {
    m_stError = {0, 0};
    m_nPendingStatus = 0;
    CCam::ResetState();
}

void CQUOR::SetYarnKnotDumu(uint8_t value) { CCPL::m_stDumu.bYarnKnot = value; }
void CQUOR::SetPingShouDumu(uint8_t value) { CCPL::m_stDumu.bPingShou = value; }
void CQUOR::SetTrocarTranDumu(uint8_t value) { CCPL::m_stDumu.bTrocarTran = value; }
void CQUOR::SetDigDumu(uint8_t value) { CCPL::m_stDumu.bDig = value; }
void CQUOR::SetTflwTransitDumu(uint8_t value) { CCPL::m_stDumu.bTflwTransit = value; }
void CQUOR::SetFullDumu(uint8_t value) { CCPL::m_stDumu.bFull = value; }
void CQUOR::SetTFlwTuck(uint8_t value) { CCPL::m_stDumu.bTflwTuck = value; }
void CQUOR::SetDropDumu(uint8_t value) { CCPL::m_stDumu.bDrop = value; }
void CQUOR::SetNeckDumu(uint8_t value) { CCPL::m_stDumu.bNeck = value; }

void CQUOR::SetTrocarMode(uint8_t value) { CCPL::m_nTrocarMode = value; }
void CQUOR::SetNeckMode(uint8_t value) { CCPL::m_nNeckMode = value; }
void CQUOR::SetTflwLaikaLine(uint8_t value) { CCPL::m_nLaikaMode = value; }
void CQUOR::SetNewTflwMode(uint8_t value) { CCPL::m_nNewTflwMode = value; }
void CQUOR::SetTuckLength(uint8_t value) { CCPL::m_nTflwTuckSafe = value; }
void CQUOR::Set1x1Tuck(uint8_t value) { CCPL::m_n1x1Tuck = value; }
void CQUOR::SetIntasiaSafe(uint8_t value) { CCPL::m_nIntasiaSafe = value; }
void CQUOR::SetIntasiaDotTuck(uint8_t value) { CCPL::m_nForbidIntasiaDotTuck = value; }
void CQUOR::SetTflwOptmise(uint8_t value) { CCPL::m_bOptmise = value; }
void CQUOR::SetTflwTranDelay(uint8_t value) { g_nTflwTranDelay = value; }
void CQUOR::SetTflwYarnDelay(uint8_t value) { g_nTflwYarnDelay = value; }
void CQUOR::SetTflwTuckMode(uint8_t value) { g_nTflwTuckMode = value; }
void CQUOR::SetEnableYarnDumu(uint8_t value) { CCPL::m_nEnableYarnDumu = value; }
// SetActStepInfo reads this flag while it copies its table, so the flag must be set first for
// codes 188-192 to get the shoe actions.
void CQUOR::SetShoeKnit(uint8_t value) { CCPL::m_bShoe = value; }

void CQUOR::SetSourceData(const uint8_t* plane, const uint8_t* opt) {
    // Only the pointers are stored, null included; the data must stay alive while it can be read.
    CCPL::m_pSrcData = plane;
    CCPL::m_pSrcOpt = opt;
}

void CQUOR::SetTflwGauzePair(const uint8_t* pairs) {
    // Copies the full size of m_nGauzePair, so pairs must supply that many bytes. Null keeps the
    // current table, as in the two setters below.
    if (pairs != nullptr) std::memcpy(CCPL::m_nGauzePair, pairs, sizeof(CCPL::m_nGauzePair));
}

void CQUOR::SetTflwGauzeLock(const uint8_t* locks) {
    if (locks != nullptr) std::memcpy(CCPL::m_nGauzeLock, locks, sizeof(CCPL::m_nGauzeLock));
}

void CQUOR::SetYarnDumu(const uint8_t* dumu) {
    if (dumu != nullptr) std::memcpy(CCPL::m_nYarnDumu, dumu, sizeof(CCPL::m_nYarnDumu));
}

void CQUOR::SetShoeModule(const ShoeModuleTable* modules) { CCPL::m_pShoeModule = modules; }

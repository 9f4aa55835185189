/*
 * Defines the state that exists once for the program, so a value set through one CCPL object holds
 * for the others too. The non-zero defaults apply until something overwrites them.
 */
#include "ulmo/model/ccpl.h"

// SendStatus, SendDatLines and SendConLines all post here, whichever object calls them.
zt::MessageTarget* CCPL::m_hOutputWnd = nullptr;
ST_DUMU CCPL::m_stDumu = {21, 9, 25, 17, 0, 0, 0, 31, 18, 16};
uint8_t CCPL::m_nYintaSafe = 10;
uint8_t CCPL::m_nTrocarMode = 1;
uint8_t CCPL::m_nIntasiaSafe = 3;
uint8_t CCPL::m_nNeckMode = 3;
uint8_t CCPL::m_nLaikaMode = 1;
uint8_t CCPL::m_nForbidIntasiaDotTuck = 1;
uint8_t CCPL::m_nYarnDumu[16] = {};
uint8_t CCPL::m_nEnableYarnDumu = 0;
uint8_t CCPL::m_nGauzeLock[16] = {};
uint8_t CCPL::m_nTflwTuckSafe = 0;
uint8_t CCPL::m_n1x1Tuck = 0;
const uint8_t* CCPL::m_pSrcData = nullptr;
const uint8_t* CCPL::m_pSrcOpt = nullptr;
uint8_t CCPL::m_nNewTflwMode = 0;
uint8_t CCPL::m_bShoe = 0;
uint8_t CCPL::m_bRDF = 0;
const ShoeModuleTable* CCPL::m_pShoeModule = nullptr;
uint8_t CCPL::m_nLaikaTuckMode = 0;
uint8_t CCPL::m_bOptmise = 0;

uint8_t ulmo::g_nTflwTranDelay = 0;
uint8_t ulmo::g_nTflwYarnDelay = 0;
uint8_t ulmo::g_nTflwTuckMode = 0;

#pragma once

#include <cstdint>

#include "ulmo/model/compile_settings.h"

// The library-wide settings a design program hands the compiler for one compile or
// preview (CCompileSession sets them and puts the earlier ones back). Each member
// starts at the value the library holds before anyone sets it. A table pointer is
// the caller's 16 bytes, copied when the session starts; null stands for the library's
// all-zero table.
struct LibrarySettings {
    // CCPL::m_stDumu (the start-board end density, byte 3, is not a setting)
    uint8_t yarnKnotDumu = 21;
    uint8_t pingShouDumu = 9;
    uint8_t trocarTranDumu = 25;
    uint8_t digDumu = 0;
    uint8_t tflwTransitDumu = 0;
    uint8_t fullDumu = 0;
    uint8_t tflwTuckDumu = 31;
    uint8_t dropDumu = 18;
    uint8_t neckDumu = 16;

    uint8_t trocarMode = 1;      // CCPL::m_nTrocarMode
    uint8_t neckMode = 3;        // CCPL::m_nNeckMode
    uint8_t laikaLine = 1;       // CCPL::m_nLaikaMode
    uint8_t newTflwMode = 0;     // CCPL::m_nNewTflwMode
    uint8_t tuckLength = 0;      // CCPL::m_nTflwTuckSafe
    uint8_t tuck1x1 = 0;         // CCPL::m_n1x1Tuck
    uint8_t intasiaSafe = 3;     // CCPL::m_nIntasiaSafe
    uint8_t intasiaDotTuck = 1;  // CCPL::m_nForbidIntasiaDotTuck
    uint8_t tflwOptimise = 0;    // CCPL::m_bOptmise
    uint8_t tflwYarnDelay = 0;   // ulmo::g_nTflwYarnDelay
    uint8_t tflwTuckMode = 0;    // ulmo::g_nTflwTuckMode
    uint8_t enableYarnDumu = 0;  // CCPL::m_nEnableYarnDumu
    uint8_t shoeKnit = 0;        // CCPL::m_bShoe

    const uint8_t* yarnDumu = nullptr;   // CCPL::m_nYarnDumu, density per carrier
    const uint8_t* gauzePair = nullptr;  // CCPL::m_nGauzePair, jacquard partner per carrier
    const uint8_t* gauzeLock = nullptr;  // CCPL::m_nGauzeLock, jacquard lock per carrier
    const ShoeModuleTable* shoeModules = nullptr;  // CCPL::m_pShoeModule, not copied
};

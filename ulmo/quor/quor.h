#pragma once

#include <cstdint>

#include "ulmo/model/ccpl.h"
#include "ulmo/model/zt_error.h"

// The compiler's front class. So far only its static part: the error record and the
// pending status of a run, and the static setters of the library-wide settings of
// CCPL. Those settings stay until set again, also from one compile to the next; a
// byte setter stores its argument as it is.
class CQUOR {
public:
    // Fault of the last check or carrier planning (see ZT_ERROR).
    static ZT_ERROR m_stError;
    // Status the carrier planning leaves for the back end (ZT_ST_GAUZE_TOO_CLOSE), 0
    // when none.
    static int32_t m_nPendingStatus;

    // Clears the state a check run, compile or preview must not inherit from an
    // earlier one: m_stError, m_nPendingStatus and the cam bookkeeping's remembered
    // row (CCam::ResetState). The settings above are kept. Call it where such a run
    // starts.
    static void ResetRunState();

    // CCPL::m_stDumu bytes 0, 1, 2, 4-9 (byte 3 has no setter).
    static void SetYarnKnotDumu(uint8_t value);
    static void SetPingShouDumu(uint8_t value);
    static void SetTrocarTranDumu(uint8_t value);
    static void SetDigDumu(uint8_t value);
    static void SetTflwTransitDumu(uint8_t value);
    static void SetFullDumu(uint8_t value);
    static void SetTFlwTuck(uint8_t value);
    static void SetDropDumu(uint8_t value);
    static void SetNeckDumu(uint8_t value);

    static void SetTrocarMode(uint8_t value);      // m_nTrocarMode
    static void SetNeckMode(uint8_t value);        // m_nNeckMode
    static void SetTflwLaikaLine(uint8_t value);   // m_nLaikaMode
    static void SetNewTflwMode(uint8_t value);     // m_nNewTflwMode
    static void SetTuckLength(uint8_t value);      // m_nTflwTuckSafe
    static void Set1x1Tuck(uint8_t value);         // m_n1x1Tuck
    static void SetIntasiaSafe(uint8_t value);     // m_nIntasiaSafe
    static void SetIntasiaDotTuck(uint8_t value);  // m_nForbidIntasiaDotTuck
    static void SetTflwOptmise(uint8_t value);     // m_bOptmise
    static void SetTflwTranDelay(uint8_t value);   // g_nTflwTranDelay
    static void SetTflwYarnDelay(uint8_t value);   // g_nTflwYarnDelay
    static void SetTflwTuckMode(uint8_t value);    // g_nTflwTuckMode
    static void SetEnableYarnDumu(uint8_t value);  // m_nEnableYarnDumu
    static void SetShoeKnit(uint8_t value);        // m_bShoe

    // m_pSrcData and m_pSrcOpt: the pointers, not copies.
    static void SetSourceData(const uint8_t* plane, const uint8_t* opt);
    // Copy 16 bytes into m_nGauzePair / m_nGauzeLock / m_nYarnDumu; a null pointer
    // keeps the previous table.
    static void SetTflwGauzePair(const uint8_t* pairs);
    static void SetTflwGauzeLock(const uint8_t* locks);
    static void SetYarnDumu(const uint8_t* dumu);
    // m_pShoeModule: the caller's module lists, not a copy.
    static void SetShoeModule(const ShoeModuleTable* modules);
    // Copies the 256 x 5 action-step table into CCPL::m_bActStep and sets CCPL::m_bRDF
    // to rdf; in shoe mode (m_bShoe) codes 188-192 then get their shoe records. A null
    // table changes nothing, not even the RDF switch.
    static void SetActStepInfo(const uint8_t (*table)[5], uint8_t rdf);
};

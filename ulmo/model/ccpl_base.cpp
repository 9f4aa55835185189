/*
 * Starts an object with zeroed modes, masks and null pointers, and chooses the bytes that readers
 * of macro data and options get. Both getters look in the same order: the object's own buffer,
 * then the raw pointer, then one shared block of zeros. A reader therefore needs no null check.
 */
#include "ulmo/model/ccpl.h"

CCPL::CCPL()
    : m_nWidth(0),
      m_nHeight(0),
      m_n1x1Mode(0),
      m_nTranDumu(0),
      m_nCamLock(0),
      m_nYarnLock(0),
      m_nMacType(0),
      m_nStitchNum(0),
      m_nSysCams(0),
      m_YarnData{},
      m_nTflwPrev{},
      m_nTflwUserW(0),
      m_nTflwUserH(0),
      m_nNullSpeed(0),
      m_nKTFuLabu(0),
      m_nVMode(0),
      m_nRTModeNeedles(0),
      m_nGauzeLength(0),
      m_nTuckMode(0),
      m_nVLen(0),
      m_nKnitAgainstTran(0),
      m_nEngineByte(0),
      m_nYarnKnotMode(0),
      m_nAutoGauze{},
      m_wTailYarn(0),
      m_wReserveYarn(0),
      m_wMastYarn(0),
      m_wNeckYarn(0),
      m_nLinePairs(0),
      m_pLinePair(nullptr),
      m_nModeFlags(0),
      m_nAutoMacDrop(0),
      m_nDrop4Tran(0),
      m_pMacroModule(nullptr),
      m_pWarnVct(nullptr),
      m_MultiKnit{},
      m_nSinkNum(0) {}

CCPL::~CCPL() = default;

namespace {

// What a macro block never set reads as; zero pages of its own, shared by every object.
const uint8_t* NoUnionBlock() {
    // One zero buffer serves both getters, so it must also cover the option size; otherwise a
    // reader of UnionOpt could run past its end.
    static_assert(CCPL::kUnionDataBytes >= CCPL::kUnionOptBytes);
    static uint8_t zeros[CCPL::kUnionDataBytes];
    return zeros;
}

}  // namespace

const uint8_t* CCPL::UnionData() const {
    // Only an exact size counts: an empty or partly filled buffer is passed over for the pointer.
    if (m_UnionData.size() == kUnionDataBytes) return m_UnionData.data();
    return m_pUnionData != nullptr ? m_pUnionData : NoUnionBlock();
}

const uint8_t* CCPL::UnionOpt() const {
    if (m_UnionOpt.size() == kUnionOptBytes) return m_UnionOpt.data();
    return m_pUnionOpt != nullptr ? m_pUnionOpt : NoUnionBlock();
}

tagUlmoRetMask CCPL::Execute(uint8_t**, uint8_t*, int, int, int, const std::string&) {
    return 0;
}

#include <algorithm>
#include <iterator>

#include "ulmo/backend2/ccompile2.h"

void CCompile2::ResetWalkState(uint8_t* opt, int optWidth, int rows) {
    CCompile::ResetWalkState(opt, optWidth, rows);
    m_bTranAfterRock = 0;
    m_bLinkHandOver = 0;
    m_nYinta3Mode = -1;
    m_nAuxLineCount = 0;
    m_wFarGauze = 0;
    m_nFirstKnitRow = 0;
    m_nAddNeedleLeft = 0;
    m_nAddNeedleRight = 0;
    // Each walk names the source rows of its own passes: a record must not take loops
    // or parameters from the rows where the walk before it ended.
    std::fill(std::begin(m_nSysOptRow), std::end(m_nSysOptRow), int16_t{0});
}

int CCompile2::PlanStartSection(const uint8_t* const* planes, const uint8_t* opt, int width,
                                int optWidth) {
    m_nStartGauze = 0xFFFF;
    const int marked = GetMastEnd(opt, optWidth, 1, m_nHeight);
    if (marked != 0) {
        m_nStartGauze = static_cast<uint16_t>(GetGauzeUsed(planes, width, marked, opt, optWidth, m_YarnData));
    }
    return marked;
}

#include <algorithm>
#include <iterator>

#include "ulmo/backend2/ccompile2.h"

// The control walk gives the systems the closing pass did not reach the source row of
// the last one used; the needle walk makes the same state changes. Both follow the
// row's rule, so they stay in step.
int CCompile2::TurnPass(Side side, uint8_t rule) {
    if (side == Side::Dat) {
        CloseDatPass(rule);
        return 1;
    }
    const int16_t lastRow = m_nCurSys > 1 ? m_nSysOptRow[m_nCurSys - 2] : m_nSysOptRow[0];
    for (int k = std::max<int>(m_nCurSys, 1); k <= 4; ++k) {
        m_vActInfo[k - 1].clear();
        m_nSysDatLine[k - 1][0] = m_nSysDatLine[k - 1][1] = 0;
        if (m_nCurSys > 1) m_nSysOptRow[k - 1] = lastRow;
    }
    return FillConline(rule);
}

int CCompile2::TurnTflwPass(Side side, uint8_t rule, int16_t row) {
    if (m_nCurSys <= 1) std::fill(std::begin(m_nSysOptRow), std::end(m_nSysOptRow), row);
    m_nPassRock = 0;
    return TurnPass(side, rule);
}

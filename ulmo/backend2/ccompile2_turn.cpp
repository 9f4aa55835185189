/*
 * Decides from the row's rule, the carriage direction and the 1-based m_nCurSys whether a pass
 * must end and whether the current system may knit.
 */
#include <cstring>

#include "ulmo/backend2/ccompile2.h"

namespace {

constexpr uint8_t kRuleSystem1 = 11;
constexpr uint8_t kRuleSystem2 = 12;
constexpr uint8_t kRuleFirstLeftwards = 1;   // system 1 leads when the carriage moves left
constexpr uint8_t kRuleFirstRightwards = 2;  // system 1 leads when the carriage moves right

}  // namespace

int CCompile2::IsNeedTurn(uint8_t rule) const {
    if (rule == kRuleSystem1) return m_nCurSys != 1;
    if (rule == kRuleSystem2) return m_nCurSys != 2;
    if (m_bDirection == 1 && rule == kRuleFirstLeftwards) return m_nCurSys != 1;
    if (m_bDirection == 0 && rule == kRuleFirstRightwards) return m_nCurSys != 1;
    // The jacquard sweeps ask after advancing m_nCurSys, so with two systems the turn comes at 3,
    // once both are used.
    return m_nCurSys > m_nSysCams;
}

int CCompile2::IsRightKnitCam(uint8_t rule) {
    if ((rule != kRuleKnitCam1 && rule != kRuleKnitCam2) || m_nSysCams != 2) return 1;
    const int named = rule - 20;
    // Moving left the named system applies as it is; otherwise 3 - named swaps 1 and 2.
    const int required = m_bDirection == 1 ? named : 3 - named;
    if (m_nCurSys == 2 && required == 1) return 0;
    if (m_nCurSys == 1 && required == 2) {
        // Skipping to system 2 takes the carriers along, and clearing the first block leaves none
        // standing in the unused system.
        std::memcpy(m_bSysGauze[1], m_bSysGauze[0], sizeof m_bSysGauze[0]);
        std::memset(m_bSysGauze[0], 0, sizeof m_bSysGauze[0]);
        m_nCurSys = 2;
    }
    return 1;
}

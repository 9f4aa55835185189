#pragma once
// Test helper: an engine forgets what a walk built, so that the next call of a row
// kind starts from the beginning of a walk.

#include <cstdint>

#include "ulmo/backend2/ccompile2.h"

namespace zt_test {

// No machine rows, records or pass state; the carriage at the left, the counter on the
// given cam system, every carrier at its start.
inline void ForgetWalk(CCompile2& e, uint8_t system = 1) {
    e.m_pLineList.clear();
    e.m_pConList.Clear();
    e.ClearPassState();
    e.m_nDatCount = e.m_nConCount = 0;
    e.m_bDirection = 0;
    e.m_nCurSys = system;
    e.m_Gauze.InitGauzeDrt();
    e.m_Gauze.InitGauzePos();
}

}  // namespace zt_test

#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "ulmo/engine/ccompile.h"

// Watches the calls of the row kinds for one row. A call moves the walk only when it
// moves a step or makes a machine row. Turning the cam system or closing an empty pass
// (which counts a pass or an empty control record) leaves the row where it was: a row
// kind that keeps doing only that would be called for the same row without end.
class CPassWatch {
public:
    // A new row: no idle calls yet. The steps buffer is kept for the row's calls.
    void NewRow() { m_nIdle = 0; }
    // Before a call: the steps and the machine rows to compare with.
    void Before(const CCompile& e, const std::vector<uint8_t>& steps) {
        m_Steps = steps;
        m_nDat = e.m_nDatCount;
    }
    // After it: true once more idle calls in a row than one full cycle of the cam
    // systems in both directions allows.
    bool Stalled(const CCompile& e, const std::vector<uint8_t>& steps) {
        const bool moved = steps != m_Steps || e.m_nDatCount != m_nDat;
        m_nIdle = moved ? 0 : m_nIdle + 1;
        return m_nIdle > std::max(kMinIdleCalls, 2 * static_cast<int>(e.m_nSysCams));
    }

private:
    // A plain row may legitimately close a pass early and restart without a change.
    static constexpr int kMinIdleCalls = 3;
    std::vector<uint8_t> m_Steps;
    int m_nDat = 0;
    int m_nIdle = 0;
};

#pragma once

#include <cstdint>
#include <vector>

#include "ulmo/engine/ccompile.h"

// Watches the calls of the row kinds for one row. A call that returns without moving a
// step and without making a machine row or a control line leaves the walk where it
// was; a row kind that keeps doing so would be called for the same row without end.
class CPassWatch {
public:
    // A new row: no idle calls yet. The steps buffer is kept for the row's calls.
    void NewRow() { m_nIdle = 0; }
    // Before a call: the steps and counts to compare with.
    void Before(const CCompile& e, const std::vector<uint8_t>& steps) {
        m_Steps = steps;
        m_nDat = e.m_nDatCount;
        m_nCon = e.m_nConCount;
    }
    // After it: true once kIdleCalls calls in a row have moved nothing.
    bool Stalled(const CCompile& e, const std::vector<uint8_t>& steps) {
        const bool moved = steps != m_Steps || e.m_nDatCount != m_nDat || e.m_nConCount != m_nCon;
        m_nIdle = moved ? 0 : m_nIdle + 1;
        return m_nIdle >= kIdleCalls;
    }

private:
    // A plain row may legitimately close a pass early and restart without a change.
    static constexpr int kIdleCalls = 4;
    std::vector<uint8_t> m_Steps;
    int m_nDat = 0;
    int m_nCon = 0;
    int m_nIdle = 0;
};

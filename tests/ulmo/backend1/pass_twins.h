#pragma once
// Test helper: runs a needle-row twin and its control twin from the same start and
// checks that they leave the walk in the same state and that every control record
// names machine rows the needle-row twin made.

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/win/byte_order.h"
#include "tests/ulmo/place_carrier.h"
#include "ulmo/backend1/ccompile1.h"

namespace zt_test {

// What a twin hands on to the rest of its walk.
struct WalkState {
    int datLines = 0;
    int conLines = 0;
    int direction = 0;
    int system = 0;
    std::array<int16_t, 16> positions{};
    std::array<uint8_t, 16> sides{};
};

inline WalkState Capture(const CCompile1& e) {
    WalkState s;
    s.datLines = e.m_nDatCount;
    s.conLines = e.m_nConCount;
    s.direction = e.m_bDirection;
    s.system = e.m_nCurSys;
    e.m_Gauze.GetGauzePos(s.positions.data());
    e.m_Gauze.GetGauzeDrt(s.sides.data());
    return s;
}

// Forgets what a walk has built: counters, machine rows, records, pass state.
inline void ResetWalk(CCompile1& e) {
    e.m_nDatCount = 0;
    e.m_nConCount = 0;
    e.m_bDirection = 0;
    e.m_nCurSys = 1;
    e.m_pLineList.clear();
    e.m_pConList.Clear();
    e.ClearPassState();
    e.m_Cam.ClearCodeInfo();
}

// Control records, oldest first.
inline std::vector<const uint8_t*> Records(const CCompile1& e) {
    std::vector<const uint8_t*> out;
    for (const tagCNTLIST* n = e.m_pConList.Head(); n != nullptr; n = n->pNext) {
        out.insert(out.begin(), n->bRecord);
    }
    return out;
}

// The .dat lines a record names, 0 for a bed without one: the back and front line
// of the 182-byte form, the eight half-block lines of the 128-byte form.
inline std::vector<int> RecordLines(const CCompile1& e, const uint8_t* rec) {
    if (e.UsesConLine()) return {zt::GetU16LE(rec), zt::GetU16LE(rec + 148)};
    std::vector<int> lines;
    for (int block = 0; block < 8; ++block) lines.push_back(zt::GetU16LE(rec + 10 * block));
    return lines;
}

// Runs setup then the needle-row twin, and setup then the control twin, from a
// reset walk each time.
inline void ExpectTwinsAgree(CCompile1& e, const std::function<void()>& setup,
                             const std::function<void()>& dat,
                             const std::function<void()>& con) {
    ResetWalk(e);
    setup();
    dat();
    const WalkState d = Capture(e);
    ResetWalk(e);
    setup();
    con();
    const WalkState c = Capture(e);

    EXPECT_EQ(d.datLines, c.datLines);
    EXPECT_EQ(d.conLines, c.conLines);
    EXPECT_EQ(d.direction, c.direction);
    EXPECT_EQ(d.system, c.system);
    EXPECT_EQ(d.positions, c.positions);
    EXPECT_EQ(d.sides, c.sides);
    const auto records = Records(e);
    EXPECT_EQ(static_cast<int>(records.size()), c.conLines);
    for (const uint8_t* rec : records) {
        for (int line : RecordLines(e, rec)) {
            if (line != 0) {
                EXPECT_LE(line, d.datLines);
            }
        }
    }
}

}  // namespace zt_test

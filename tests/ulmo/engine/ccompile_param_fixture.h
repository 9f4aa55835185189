#pragma once
// Test helper: a compile engine with a pass being closed: four ZT_OPT rows, the
// first action of each cam system, and a .dat line in system 1 unless a test clears
// it.

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "tests/ulmo/engine/ccompile_pass_fixture.h"
#include "ulmo/model/zt_opt.h"
#include "tests/ulmo/union_blocks.h"

namespace zt_test {

class ParamFixture : public PassFixture {
protected:
    static constexpr int kRows = 4;

    ParamFixture() : opt(kRows * ZT_OPT::kSize, 0) {
        engine.m_nRows = kRows;
        engine.m_nOptLen = ZT_OPT::kSize;
        engine.m_pOptRows = opt.data();
        engine.m_nSysDatLine[0][0] = 1;
        // System s (0-based) reads row s unless a test points it elsewhere.
        for (int s = 0; s < 4; ++s) engine.m_nSysOptRow[s] = static_cast<int16_t>(s);
    }

    // Option byte of a 0-based row.
    uint8_t& At(int row, int byte) { return opt[row * ZT_OPT::kSize + byte]; }

    // The actions of a 0-based cam system, in list order.
    void Acts(int sys, const std::vector<uint8_t>& actions) {
        engine.m_vActInfo[sys].clear();
        for (const uint8_t a : actions) engine.m_vActInfo[sys].push_back(tagACTINFO{a, 1});
    }

    // Option column of macro 0-63 at line 0-63, and makes that line the current one.
    void MacroLine(int macro, int line, int column, uint8_t value) {
        engine.m_nMacroNo = static_cast<uint8_t>(macro);
        engine.m_nMacroLine = static_cast<uint8_t>(line);
        zt_test::UnionOptByte(engine, macro, column, line) = value;
    }

    std::vector<uint8_t> opt;
};

}  // namespace zt_test

#pragma once
// Test helper: a compile engine with hand-built pass state over a small needle bed,
// and an action-step table of its own (cleared; each test sets the records it needs).

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstring>
#include <vector>

#include "tests/support/act_step_tables.h"
#include "ulmo/engine/ccompile.h"

namespace zt_test {

// A negated action byte (two's complement): Neg('b') racks the other way.
constexpr uint8_t Neg(int action) { return static_cast<uint8_t>(256 - action); }

class PassFixture : public ::testing::Test {
protected:
    static constexpr int kWidth = 12;

    PassFixture() : scope_(Empty()) {
        rdf_ = CCPL::m_bRDF;
        shoe_ = CCPL::m_bShoe;
        CCPL::m_bRDF = 0;
        CCPL::m_bShoe = 0;
        engine.m_nWidth = kWidth;
        engine.m_pLoopCount.assign(kWidth, tagKNITINFO{});
        engine.m_pLoopOrigin.assign(kWidth, tagKNITINFO{});
    }
    ~PassFixture() override {
        CCPL::m_bRDF = rdf_;
        CCPL::m_bShoe = shoe_;
    }

    // Bed, steps 1-3 and end bed of a code.
    static void Record(uint8_t code, std::array<uint8_t, 5> bytes) {
        std::memcpy(CCPL::m_bActStep[code], bytes.data(), 5);
    }

    // A row of kWidth needles with the codes from needle 0 on.
    static std::vector<uint8_t> Row(std::initializer_list<uint8_t> codes) {
        std::vector<uint8_t> row(kWidth, 0);
        std::copy(codes.begin(), codes.end(), row.begin());
        return row;
    }

    CCompile engine;

private:
    static const ActStepTable& Empty() {
        static const ActStepTable table{};
        return table;
    }
    ScopedActStep scope_;
    uint8_t rdf_ = 0;
    uint8_t shoe_ = 0;
};

}  // namespace zt_test

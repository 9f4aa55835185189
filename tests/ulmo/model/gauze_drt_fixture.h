#pragma once
// Test fixture for the carrier-direction planning: a compile object, the standard
// action-step table, the pair table saved and restored around each test, and a
// session for the run state the planning writes (error record, pending status).

#include <gtest/gtest.h>

#include <cstring>
#include <initializer_list>
#include <memory>
#include <tuple>
#include <utility>
#include <vector>

#include "tests/support/act_step_tables.h"
#include "tests/ulmo/model/test_pattern.h"
#include "ulmo/model/ccpl.h"
#include "ulmo/model/gauze_info.h"
#include "ulmo/model/zt_opt.h"
#include "ulmo/quor/compile_session.h"
#include "ulmo/quor/quor.h"

namespace zt_test {

class GauzeDrtTest : public ::testing::Test {
protected:
    GauzeDrtTest() : act_(StandardActStep()), cpl_(std::make_unique<CCPL>()) {
        std::memcpy(savedPairs_, CCPL::m_nGauzePair, sizeof savedPairs_);
        std::memset(CCPL::m_nGauzePair, 0, sizeof CCPL::m_nGauzePair);
    }
    ~GauzeDrtTest() override {
        std::memcpy(CCPL::m_nGauzePair, savedPairs_, sizeof savedPairs_);
    }

    CCPL& Cpl() { return *cpl_; }

    // Start sides: the listed carriers stand at the right, every other at the left.
    void StartAtRight(const std::vector<int>& carriers) {
        uint8_t sides[16] = {};
        for (int c : carriers) sides[c - 1] = 1;
        cpl_->m_Gauze.SetGauzeSrcDrt(sides);
    }

    // Yarn group g, record r: {colour, carrier, second carrier}.
    void SetYarn(int group, int record, uint8_t color, uint8_t carrier, uint8_t carrier2) {
        uint8_t* p = cpl_->m_YarnData + ((group - 1) * 32 + record) * 3;
        p[0] = color;
        p[1] = carrier;
        p[2] = carrier2;
    }

    static void SetOpt(TestPattern& p, int row,
                       std::initializer_list<std::pair<int, uint8_t>> bytes) {
        for (const auto& [byte, value] : bytes) p.OptRow(row)[byte] = value;
    }

    // Plans the pattern and returns byte 65 of every row.
    std::vector<uint8_t> Plan(TestPattern& p, tagGAUZEINFO* plans = nullptr, int check = 0) {
        EXPECT_EQ(cpl_->ShowGauzeDrt(p.Planes(), p.Opt(), p.Width(), ZT_OPT::kSize, p.Rows(), plans,
                                     check),
                  1);
        std::vector<uint8_t> drt;
        for (int r = 0; r < p.Rows(); ++r) drt.push_back(p.OptRow(r)[ZT_OPT::kGauzeDrt]);
        return drt;
    }

    // The current sides of all 16 carriers.
    std::vector<uint8_t> Sides() {
        uint8_t sides[16];
        cpl_->m_Gauze.GetGauzeDrt(sides);
        return std::vector<uint8_t>(sides, sides + 16);
    }

    static uint16_t Mask(std::initializer_list<int> carriers) {
        uint16_t mask = 0;
        for (int c : carriers) mask = static_cast<uint16_t>(mask | (1u << (c - 1)));
        return mask;
    }

    // Checks a plan's carriers and their spans: {carrier, start, end} for each.
    static void ExpectSpans(const tagGAUZEINFO& plan,
                            std::initializer_list<std::tuple<int, int, int>> spans) {
        uint16_t mask = 0;
        for (const auto& [c, start, end] : spans) {
            mask = static_cast<uint16_t>(mask | (1u << (c - 1)));
            EXPECT_EQ(plan.stSpan[c - 1].nStart, start) << "carrier " << c;
            EXPECT_EQ(plan.stSpan[c - 1].nEnd, end) << "carrier " << c;
        }
        EXPECT_EQ(plan.wGauzeMask, mask);
    }

private:
    ScopedActStep act_;
    std::unique_ptr<CCPL> cpl_;
    CCompileSession session_{nullptr};  // a clean error record and pending status
    uint8_t savedPairs_[16];
};

}  // namespace zt_test

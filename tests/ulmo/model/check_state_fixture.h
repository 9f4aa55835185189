#pragma once
// Test fixture for the pattern checks and surface repairs: they read and write
// process-wide state. The carrier pairs and densities start cleared in every test and
// are restored afterwards; the error record and the source pattern belong to the
// test's session.

#include <gtest/gtest.h>

#include <cstring>

#include "ulmo/model/ccpl.h"
#include "ulmo/quor/compile_session.h"
#include "ulmo/quor/quor.h"

namespace zt_test {

class CheckStateTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::memcpy(pairs_, CCPL::m_nGauzePair, sizeof(pairs_));
        std::memcpy(yarnDumu_, CCPL::m_nYarnDumu, sizeof(yarnDumu_));
        enableYarnDumu_ = CCPL::m_nEnableYarnDumu;

        std::memset(CCPL::m_nGauzePair, 0, sizeof(pairs_));
        std::memset(CCPL::m_nYarnDumu, 0, sizeof(yarnDumu_));
        CCPL::m_nEnableYarnDumu = 0;
    }

    void TearDown() override {
        std::memcpy(CCPL::m_nGauzePair, pairs_, sizeof(pairs_));
        std::memcpy(CCPL::m_nYarnDumu, yarnDumu_, sizeof(yarnDumu_));
        CCPL::m_nEnableYarnDumu = enableYarnDumu_;
    }

    CCompileSession session_{nullptr};

private:
    uint8_t pairs_[16] = {};
    uint8_t yarnDumu_[16] = {};
    uint8_t enableYarnDumu_ = 0;
};

}  // namespace zt_test

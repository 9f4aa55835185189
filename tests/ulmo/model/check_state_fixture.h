#pragma once
// Test fixture for the pattern checks and surface repairs: they read and write
// process-wide state (the error record, the carrier pairs, the source pattern, the
// carrier densities), which starts cleared in every test and is restored afterwards.

#include <gtest/gtest.h>

#include <cstring>

#include "ulmo/model/ccpl.h"
#include "ulmo/quor/quor.h"

namespace zt_test {

class CheckStateTest : public ::testing::Test {
protected:
    void SetUp() override {
        error_ = CQUOR::m_stError;
        std::memcpy(pairs_, CCPL::m_nGauzePair, sizeof(pairs_));
        std::memcpy(yarnDumu_, CCPL::m_nYarnDumu, sizeof(yarnDumu_));
        enableYarnDumu_ = CCPL::m_nEnableYarnDumu;
        srcData_ = CCPL::m_pSrcData;
        srcOpt_ = CCPL::m_pSrcOpt;

        CQUOR::m_stError = {0, 0};
        std::memset(CCPL::m_nGauzePair, 0, sizeof(pairs_));
        std::memset(CCPL::m_nYarnDumu, 0, sizeof(yarnDumu_));
        CCPL::m_nEnableYarnDumu = 0;
        CCPL::m_pSrcData = nullptr;
        CCPL::m_pSrcOpt = nullptr;
    }

    void TearDown() override {
        CQUOR::m_stError = error_;
        std::memcpy(CCPL::m_nGauzePair, pairs_, sizeof(pairs_));
        std::memcpy(CCPL::m_nYarnDumu, yarnDumu_, sizeof(yarnDumu_));
        CCPL::m_nEnableYarnDumu = enableYarnDumu_;
        CCPL::m_pSrcData = srcData_;
        CCPL::m_pSrcOpt = srcOpt_;
    }

private:
    ZT_ERROR error_{};
    uint8_t pairs_[16] = {};
    uint8_t yarnDumu_[16] = {};
    uint8_t enableYarnDumu_ = 0;
    const uint8_t* srcData_ = nullptr;
    const uint8_t* srcOpt_ = nullptr;
};

}  // namespace zt_test

#pragma once
// Test helper: the carrier planning (MakeGauzeInfo) leaves process-wide library state
// behind (the action-step table, the RDF switch); when the scope ends, that state is put
// back.

#include <cstdint>
#include <cstring>

#include "ulmo/model/ccpl.h"

namespace korvane_test {

class CarrierPlanningScope {
public:
    CarrierPlanningScope() {
        std::memcpy(savedActStep_, ::CCPL::m_bActStep, sizeof savedActStep_);
        savedRdf_ = ::CCPL::m_bRDF;
    }
    ~CarrierPlanningScope() {
        std::memcpy(::CCPL::m_bActStep, savedActStep_, sizeof savedActStep_);
        ::CCPL::m_bRDF = savedRdf_;
    }
    CarrierPlanningScope(const CarrierPlanningScope&) = delete;
    CarrierPlanningScope& operator=(const CarrierPlanningScope&) = delete;

private:
    uint8_t savedActStep_[256][5];
    uint8_t savedRdf_;
};

}  // namespace korvane_test

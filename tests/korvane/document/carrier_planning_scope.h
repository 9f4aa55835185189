#pragma once
// Test helper: the carrier planning (MakeGauzeInfo) needs the main frame up and leaves
// process-wide library state behind (the action-step table, the RDF switch). While
// alive, the frame counts as present; when it ends, that state is put back.

#include <cstdint>
#include <cstring>

#include "korvane/document/main_frame_presence.h"
#include "ulmo/model/ccpl.h"

namespace korvane_test {

class CarrierPlanningScope {
public:
    CarrierPlanningScope() {
        std::memcpy(savedActStep_, ::CCPL::m_bActStep, sizeof savedActStep_);
        savedRdf_ = ::CCPL::m_bRDF;
        korvane::SetMainFramePresent(true);
    }
    ~CarrierPlanningScope() {
        korvane::SetMainFramePresent(false);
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

#pragma once

#include <cstdint>

namespace korvane {

// The strip shows carriers 9-16 as 11-18; every other value means itself.
constexpr uint8_t CarrierFromStrip(uint8_t shown) {
    return shown >= 11 && shown <= 18 ? static_cast<uint8_t>(shown - 2) : shown;
}

}  // namespace korvane

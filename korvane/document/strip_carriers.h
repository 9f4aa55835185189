#pragma once

#include <cstdint>

namespace korvane {

// The strip shows carriers 9-16 as 11-18; every other value means itself.
constexpr uint8_t CarrierFromStrip(uint8_t shown) {
    return shown >= 11 && shown <= 18 ? static_cast<uint8_t>(shown - 2) : shown;
}

// The other way: carriers 9-16 are shown as 11-18, every other value as itself.
constexpr uint8_t CarrierToStrip(uint8_t carrier) {
    return carrier >= 9 && carrier <= 16 ? static_cast<uint8_t>(carrier + 2) : carrier;
}

}  // namespace korvane

#pragma once

#include <cstdint>

namespace ulmo {

// Whether a code lies in first..last.
constexpr bool InRange(uint8_t code, int first, int last) { return code >= first && code <= last; }

}  // namespace ulmo

#pragma once

#include <cstdint>

// State that the smart passes share, one instance for the library (one compile
// runs at a time).
struct tagINSROWS {
    // Direction of the current generated pass: 0 to the right, 1 to the left.
    uint8_t m_nPassDrt;
};

namespace ulmo {

extern tagINSROWS g_stInsRows;

}  // namespace ulmo

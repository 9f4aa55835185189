#pragma once

// Bytes of a compile object's user-macro blocks for tests to write, addressed as the
// macro editor fills them. A block of the object's own is made (zeros) on its first
// write, full size as the program's blocks are.

#include <cstddef>
#include <cstdint>

#include "ulmo/model/ccpl.h"

namespace zt_test {

// The code of macro colour 120-183 on a line of macro 0-63.
inline uint8_t& UnionDataByte(CCPL& c, int macro, int colour, int line) {
    if (c.m_UnionData.empty()) c.m_UnionData.resize(CCPL::kUnionDataBytes);
    return c.m_UnionData[(static_cast<size_t>(macro) * CCPL::kMacroColors + (colour - 120)) *
                             CCPL::kMacroSteps + line];
}

// Option column 0-47 of macro 0-63 on a line.
inline uint8_t& UnionOptByte(CCPL& c, int macro, int column, int line) {
    if (c.m_UnionOpt.empty()) c.m_UnionOpt.resize(CCPL::kUnionOptBytes);
    return c.m_UnionOpt[(static_cast<size_t>(macro) * CCPL::kMacroFields + column) *
                            CCPL::kMacroSteps + line];
}

}  // namespace zt_test

#pragma once
// Hand-made project files; the machine files come from the shared fixtures.

#include <cstdint>
#include <vector>

#include "tests/support/machine_file_fixtures.h"

namespace ztd_test {

using Bytes = std::vector<uint8_t>;

inline void Put16(Bytes& b, size_t at, uint16_t v) {
    b[at] = static_cast<uint8_t>(v);
    b[at + 1] = static_cast<uint8_t>(v >> 8);
}

// The first 100 bytes of a project file.
inline Bytes ProjectHeader(uint8_t type, uint8_t kind, uint8_t gauge) {
    Bytes h(100, 0);
    h[0] = 'Z';
    h[1] = 'T';
    h[3] = 5;
    h[4] = type;
    h[5] = kind;
    h[21] = gauge;
    return h;
}

using zt_test::CntFile128;
using zt_test::ConFile182;
using zt_test::NeedleBytesFile;
using zt_test::PackedNeedleFile;
using zt_test::PatNeedleFile;

}  // namespace ztd_test

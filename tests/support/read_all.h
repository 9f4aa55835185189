#pragma once
// Test helper: the whole of a file a test wrote or expects, whatever its size; the
// program's own readers each take their format's bound instead.

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "platform/win/atomic_file.h"

namespace zt_test {

inline std::optional<std::vector<uint8_t>> ReadAll(const std::string& path) {
    return zt::ReadWholeFile(path, std::numeric_limits<size_t>::max());
}

}  // namespace zt_test

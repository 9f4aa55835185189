#pragma once
// Test helper: the machine rows of the carrier moves before and after a jacquard row of
// sections, with a carrier length of 3 (a tuck every fourth needle).

#include <cstdint>
#include <vector>

namespace zt_test {

// The carrier passing the 0-based needles first..last of a bed of `width`: a tuck (68)
// where (n + offset) is a multiple of 4, 255 elsewhere.
inline std::vector<uint8_t> CarrierWalkRow(int width, int first, int last, int offset) {
    std::vector<uint8_t> row(static_cast<size_t>(width), 0);
    for (int n = first; n <= last; ++n) row[static_cast<size_t>(n)] = (n + offset) % 4 == 0 ? 68 : 255;
    return row;
}

// The carrier turning round at the needle.
inline std::vector<uint8_t> CarrierTurnRow(int width, int needle) {
    std::vector<uint8_t> row(static_cast<size_t>(width), 0);
    row[static_cast<size_t>(needle)] = 255;
    return row;
}

}  // namespace zt_test

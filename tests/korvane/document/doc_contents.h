#pragma once
// Test helper: a design's three planes and its function strip, byte for byte.

#include <array>
#include <cstdint>
#include <vector>

#include "korvane/document/korvane_doc.h"

namespace korvane_test {

using Parts = std::array<std::vector<uint8_t>, 4>;

inline Parts Contents(const korvane::CKorvaneDoc& doc) {
    Parts parts;
    for (int n = 0; n < korvane::kPlaneCount; ++n) {
        parts[n].assign(doc.GetPlane(n), doc.GetPlane(n) + doc.GetPlaneSize());
    }
    parts[3].assign(doc.GetOptData(), doc.GetOptData() + doc.GetOptSize());
    return parts;
}

}  // namespace korvane_test

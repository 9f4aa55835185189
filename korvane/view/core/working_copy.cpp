/*
 * Refreshes a byte buffer from a plane, whole or row by row.
 */
#include "korvane/view/core/working_copy.h"

#include <algorithm>
#include <cstring>

namespace korvane {

void CopyPlaneRows(std::vector<uint8_t>& copy, const uint8_t* plane, size_t size, size_t stride) {
    if (copy.size() != size || stride == 0) {
        copy.assign(plane, plane + size);
        return;
    }
    for (size_t at = 0; at < size; at += stride) {
        // The last row may be short: size 10 with stride 4 gives 4, 4 and 2.
        const size_t row = std::min(stride, size - at);
        if (std::memcmp(copy.data() + at, plane + at, row) != 0) std::memcpy(copy.data() + at, plane + at, row);
    }
}

}  // namespace korvane

#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace stovik {

// The needle rows of a loaded machine program as the document keeps them: one colour
// index (0-15) per needle, machine row 1 first, no padding.
struct NeedleRowsView {
    std::span<const uint8_t> bytes;
    int width = 0;
    int height = 0;

    // True when the bytes hold exactly width x height needles of at least one row.
    bool Valid() const {
        return width >= 1 && height >= 1 &&
               bytes.size() == static_cast<size_t>(width) * static_cast<size_t>(height);
    }
};

}  // namespace stovik

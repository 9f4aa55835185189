#pragma once
// Test helper: the cells of a box dragged between two corners, as the commands take them.

#include <algorithm>
#include <cstdint>

#include "korvane/document/doc_change.h"

namespace korvane_test {

// The box between the 1-based cells (x1, y1) and (x2, y2), given in any order.
inline korvane::DocRect BoxCells(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
    const int32_t left = std::min(x1, x2), bottom = std::min(y1, y2);
    return {left - 1, bottom - 1, std::max(x1, x2) - left + 1, std::max(y1, y2) - bottom + 1};
}

}  // namespace korvane_test

#pragma once

#include <cmath>
#include <cstdint>
#include <cstdlib>

// The cells of a straight line from (x1, y1) to (x2, y2), both ends included, in single
// precision: a steep line steps its rows and rounds the column half up, any other line
// (a single point too) steps its columns and rounds the row. step(column, row, k) is
// called for every step k = 0, 1, ... whether or not the cell lies in a grid.
namespace korvane {

template <class Step>
void ForEachLineStep(int32_t x1, int32_t y1, int32_t x2, int32_t y2, Step&& step) {
    const float slope = static_cast<float>(y2 - y1) / static_cast<float>(x2 - x1);
    int32_t k = 0;
    if (std::fabs(slope) > 1.0f) {  // a vertical line's infinite slope too
        const int32_t dir = y2 >= y1 ? 1 : -1;
        const float delta = static_cast<float>(x2 - x1) / static_cast<float>(std::abs(y2 - y1));
        float column = static_cast<float>(x1);
        for (int32_t row = y1;; row += dir, ++k) {
            step(static_cast<int32_t>(column + 0.5f), row, k);
            if (row == y2) break;
            column += delta;
        }
    } else {  // a single point's NaN slope lands here
        const int32_t dir = x2 >= x1 ? 1 : -1;
        const float delta = x2 == x1 ? 0.0f : dir * slope;
        float row = static_cast<float>(y1);
        for (int32_t column = x1;; column += dir, ++k) {
            step(column, static_cast<int32_t>(row + 0.5f), k);
            if (column == x2) break;
            row += delta;
        }
    }
}

}  // namespace korvane

/*
 * Works out the target row of a scroll code or arrow key. Moving up raises the row number, and
 * each result passes through WithinProgram, whose outer max gives 1 when rowCount is 0.
 */
#include "libs/simpanel/core/row_steps.h"

#include <algorithm>

namespace simpanel {
namespace {

constexpr int kPage = 5;

// std::clamp would be undefined for a program without rows.
int WithinProgram(int row, int rowCount) { return std::max(1, std::min(row, rowCount)); }

}  // namespace

int ScrolledRow(Scroll code, int row, int rowCount, int thumbPosition) {
    switch (code) {
        case Scroll::LineUp: return WithinProgram(row + 1, rowCount);
        case Scroll::LineDown: return WithinProgram(row - 1, rowCount);
        case Scroll::PageUp: return WithinProgram(row + kPage, rowCount);
        case Scroll::PageDown: return WithinProgram(row - kPage, rowCount);
        // The inverse of ScrollPosition: with 100 rows, thumb position 1 is row 100 and position
        // 100 is row 1.
        case Scroll::ThumbTrack: return WithinProgram(rowCount - thumbPosition + 1, rowCount);
        case Scroll::Other: break;
    }
    // Other codes do not move, but a row outside the program is still brought into it.
    return WithinProgram(row, rowCount);
}

int ArrowRow(bool up, int row, int rowCount) {
    return WithinProgram(up ? row + 1 : row - 1, rowCount);
}

}  // namespace simpanel

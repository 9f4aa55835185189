/*
 * Finds the rows of one course in a line table that never falls: in 1, 2, 2, 3, course 2 gives
 * rows 2 to 3.
 */
#include "korvane/document/course_rows.h"

namespace korvane {

std::optional<RowRange> CourseRows(std::span<const uint16_t> lineTable, uint16_t course) {
    RowRange rows{1, 0};
    for (size_t i = 0; i < lineTable.size() && lineTable[i] <= course; ++i) {
        const int row = static_cast<int>(i) + 1;
        rows.last = row;
        if (lineTable[i] < course) rows.first = row + 1;
    }
    if (rows.first > rows.last) return std::nullopt;
    return rows;
}

}  // namespace korvane

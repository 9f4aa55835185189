#pragma once

#include <cstdint>
#include <optional>
#include <span>

// The pattern rows a compile made into one control line (course), from the document's
// line table: entry i is the course of row i + 1.
namespace korvane {

struct RowRange {
    int first = 0;
    int last = 0;
};

// Walks rows 1, 2, ... while the row's entry is not above `course`: each such row is the
// last one so far, and one whose entry is below it moves the first row past it. The walk
// ends at the first entry above the course or the end of the table. Nothing when no
// row belongs to the course (first would lie above last).
std::optional<RowRange> CourseRows(std::span<const uint16_t> lineTable, uint16_t course);

}  // namespace korvane

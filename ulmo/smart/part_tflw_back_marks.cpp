/*
 * Finds, lists and clears the backing marks of one row, reading 1-based needle n at index n - 1.
 */
#include "ulmo/smart/part_tflw_back_marks.h"

int GetFirstBackMark(const uint8_t* row, int width) {
    for (int n = 1; n <= width; ++n) {
        if (row[n - 1] == kBackingMark) return n;
    }
    return 0;
}

int GetLastBackMark(const uint8_t* row, int width) {
    for (int n = width; n >= 1; --n) {
        if (row[n - 1] == kBackingMark) return n;
    }
    return 0;
}

int GetBackMarkSects(std::vector<tagSUOGU>& sections, const uint8_t* row, int width) {
    int count = 0;
    for (int n = 1; n <= width;) {
        if (row[n - 1] != kBackingMark) {
            ++n;
            continue;
        }
        // Being 1-based, last also indexes the needle after it: marks on needles 3 to 5 give last
        // = 5, and the scan resumes at 6.
        int last = n;
        while (last < width && row[last] == kBackingMark) ++last;
        sections.push_back({0, static_cast<int16_t>(n), static_cast<int16_t>(last), 0});
        ++count;
        n = last + 1;
    }
    return count;
}

void ClearBackMarks(uint8_t* row, int from, int to) {
    // A from below 1 is raised to 1, but to must lie within the row.
    for (int n = from < 1 ? 1 : from; n <= to; ++n) {
        if (row[n - 1] == kBackingMark) row[n - 1] = 0;
    }
}

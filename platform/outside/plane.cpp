/*
 * Scans a row from the left, from the right or over a range, turning 0-based indexes into 1-based
 * positions.
 */
#include "platform/outside/plane.h"

int CPlane::GetMostLeftPos(const uint8_t* row, int width) {
    if (width <= 0) return 1;
    for (int i = 0; i < width; ++i)
        if (row[i] != 0) return i + 1;
    return width + 1;
}

int CPlane::GetMostRghtPos(const uint8_t* row, int width) {
    for (int i = width - 1; i >= 0; --i)
        if (row[i] != 0) return i + 1;
    return 0;
}

int CPlane::IsNull(const uint8_t* row, int last, int first) {
    // No width is passed, so last must lie within the row.
    for (int position = first < 1 ? 1 : first; position <= last; ++position)
        if (row[position - 1] != 0) return 0;
    return 1;
}

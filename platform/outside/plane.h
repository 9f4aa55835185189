#pragma once

#include <cstdint>

// Occupancy queries on a row of bytes (one byte per needle). Positions are
// 1-based; a position is occupied when its byte is non-zero.
class CPlane {
public:
    // First occupied position of row[0 .. width-1]; width + 1 for an empty row.
    // A width of 0 or less is an empty row of width 0: the result is 1.
    static int GetMostLeftPos(const uint8_t* row, int width);

    // Last occupied position of row[0 .. width-1]; 0 for an empty row or a
    // width of 0 or less.
    static int GetMostRghtPos(const uint8_t* row, int width);

    // Non-zero when positions first..last (inclusive) are all unoccupied.
    // Positions below 1 are not part of the row and are not read, so
    // first < 1 counts from 1; an empty range (first > last) is non-zero.
    static int IsNull(const uint8_t* row, int last, int first);
};

#pragma once

#include <cstdint>
#include <vector>

namespace korvane {

// One run of an undo snapshot: length bytes (at least 1) of value (0-255).
struct UndoRun {
    int32_t length;
    int32_t value;

    bool operator==(const UndoRun&) const = default;
};

// A run-length copy of one plane or of the function strip, in the order of the bytes
// it covers.
using UndoSnapshot = std::vector<UndoRun>;

// w rounded up to a multiple of 4: the stored row length of a grid w cells wide.
int32_t PaddedWidth(int32_t w);

// Replaces list by the runs of the grid of h rows of PaddedWidth(w) bytes (padding
// included). transpose 1 (the function strip) walks the grid column by column, 0 (the
// planes) row by row. A grid without bytes gives an empty list.
void EncodeSnapshot(UndoSnapshot& list, const uint8_t* data, int32_t w, int32_t h,
                    int transpose);

// Writes the runs of list back into the grid. An empty list sets the grid to 0.
// Returns false and leaves the grid untouched when the list is corrupt: a run shorter
// than 1, a value outside 0-255, or runs that do not cover the grid exactly.
bool DecodeSnapshot(const UndoSnapshot& list, uint8_t* data, int32_t w, int32_t h,
                    int transpose);

}  // namespace korvane

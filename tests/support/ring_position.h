#pragma once
// Test helper: where an undo ring stands. Equal positions mean no step was pushed, undone
// or redone in between.

#include <cstdint>

#include "korvane/document/undo_ring.h"

namespace zt_test {

struct RingPosition {
    int32_t index = -1;
    uint8_t undoCount = 0;
    uint8_t redoCount = 0;

    bool operator==(const RingPosition&) const = default;
};

inline RingPosition PositionOf(const korvane::CUndoRing& ring) {
    return {ring.GetCurIndex(), ring.GetUndoCount(), ring.GetRedoCount()};
}

}  // namespace zt_test

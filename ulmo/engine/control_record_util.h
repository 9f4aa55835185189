#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "ulmo/engine/engine_records.h"

// Small shared pieces of the control-record builders.

namespace ulmo {

// Commands that make stitches; a bed with one of them can take a no-selection mark.
inline bool IsKnitCommand(uint8_t cmd) {
    switch (cmd) {
        case 7: case 8: case 10: case 11: case 12: case 13: case 16: case 22: case 24: case 25:
            return true;
        default:
            return false;
    }
}

// The 1-based machine row `line` of a .dat image (4-byte head, then width bytes per
// row); null for line 0 or a row outside the image.
inline const uint8_t* DatImageRow(const std::vector<uint8_t>& image, int width, int line) {
    if (line < 1 || width < 1) return nullptr;
    const size_t start = 4 + static_cast<size_t>(line - 1) * static_cast<size_t>(width);
    if (start + static_cast<size_t>(width) > image.size()) return nullptr;
    return image.data() + start;
}

// Option byte of a row that may be missing (null reads as zeros).
inline uint8_t OptByte(const uint8_t* row, int index) { return row != nullptr ? row[index] : 0; }

// Knits or drops: hasKnit (the list holds a knitting action), or a last action 11,
// 12, 14, 25, 28 or 29.
inline bool KnitsOrDrops(const std::vector<tagACTINFO>& acts, bool hasKnit) {
    if (hasKnit) return true;
    if (acts.empty()) return false;
    switch (acts.back().bAct) {
        case 11: case 12: case 14: case 25: case 28: case 29: return true;
        default: return false;
    }
}

}  // namespace ulmo

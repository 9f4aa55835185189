#pragma once
// What the sign builders of the outline and of the V-neck share: where their codes go
// and how they read a step.

#include <cstdint>
#include <vector>

#include "korvane/shaping/cell_code.h"
#include "platform/win/types.h"

namespace korvane {

// Every entry goes into the code list; a symbol's cell also into the sign cells.
struct MouldSignSink {
    CellCodeList& codes;
    std::vector<zt::POINT>& cells;

    void Code(int x, int y, uint8_t code) {
        codes.push_back({static_cast<int16_t>(x), static_cast<int16_t>(y), code});
    }
    void Sign(int x, int y, uint8_t code) {
        Code(x, y, code);
        cells.push_back({x, y});
    }
};

// The shoulder code of [StitchSgn] GJ_COLOR: 8 for 1, else 4.
inline uint8_t MouldShoulderCode(int gjColor) { return gjColor == 1 ? 8 : 4; }

}  // namespace korvane

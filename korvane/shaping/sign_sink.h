#pragma once
// What the sign builders of the outline and of the V-neck share: where their codes go
// and how they read a step.

#include <cstdint>
#include <vector>

#include "korvane/shaping/cell_code.h"
#include "korvane/shaping/piece_builder.h"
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

// The symbol cells of a narrowing or widening of n needles on row y, from column x in the
// direction of the edge's move: `cells` of them (the narrowing stitches and the steal, a
// step may add some), the configured symbol (kind 0 outline, 1 V-neck; side 0 left, 1
// right) on the narrowing stitches, 0 on the others. With `edgePull` (the right outline
// edge of a table with an edge-pull stop) an even narrowing's cell after its stitches is
// emptied.
void AppendStepSymbols(const PieceBuilder& mould, MouldSignSink& out, const tagSHAPEROW& s, int kind,
                       int side, int cells, int x, int y, int move, bool edgePull);

}  // namespace korvane

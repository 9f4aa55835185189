#pragma once
// The multi-piece table without its window: one row per carrier the design uses, one
// column per piece; column 0 holds the design's carrier, every further column the
// carrier that takes its place in that piece. Loaded from and applied to the
// document's tagMultiKnit record.

#include <cstdint>
#include <string>

#include "ulmo/model/compile_settings.h"

namespace korvane {

inline constexpr int kMaxPieces = 8;
inline constexpr int kMinPieceSpacing = 3;

struct MultiPieceTable {
    int pieces = 0;                          // P: the number of pieces minus 1, 0..7
    int spacing = kMinPieceSpacing;          // at least 3
    int rows = 0;                            // carriers shown
    uint8_t cells[kMaxPieces][16] = {};      // [piece][row]: carrier 1..16, 0 = empty
};

// "1".."8" for carriers 1-8, "11".."18" for 9-16; empty for anything else.
std::string CarrierName(int carrier);

// usedMask: bit v for carrier v + 1. A stored piece count above 7 reads as 7.
MultiPieceTable LoadMultiPiece(const tagMultiKnit& record, uint16_t usedMask);

// 0 when valid; -1 a row both keeps and replaces its carrier, -2 an empty cell, -3 a
// replacing carrier that is a design carrier met so far or already replaces another.
int CheckMultiPiece(const MultiPieceTable& table);

// The record of the table; spacing below 3 is raised to 3, above 255 lowered to 255.
tagMultiKnit ApplyMultiPiece(const MultiPieceTable& table, int spacing);

}  // namespace korvane

#pragma once
// The head-yarn tails of a design read from its function strip: a design keeps no record
// of the pieces that wrote them.

#include <cstdint>
#include <span>

namespace korvane {

// Column 95 of a tail's first row: the fill of a placed piece's tail rows marks it so.
inline constexpr uint8_t kTailStartMark = 3;
// The head yarn whose tails Enter writes as split rows of two carriers (the wide "ZTT"
// overhangs): the only one, whatever the tail templates hold.
inline constexpr const char* kSplitTailHeadYarn = "ZTT";

// Where a strip's split rows of two carriers lie: rows that knit both sides of a split
// row with two carriers in one pass (knit type 91, style 2), inside a tail or outside
// every tail (a neck's). A tail runs from a row marked kTailStartMark up to the next row
// with another mark in column 95.
struct SplitRowPlaces {
    bool inTail = false;
    bool outsideTails = false;
};

// Of the strip's first `rows` rows of 132 bytes (the span's bytes at most).
SplitRowPlaces FindSplitRows(std::span<const uint8_t> strip, int32_t rows);

}  // namespace korvane

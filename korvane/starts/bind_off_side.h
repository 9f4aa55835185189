#pragma once
// One side of a piece's flat or final bind-off as the writers that expand it see it: its
// needles on the canvas, the rows its block goes into and the carriers of its two-system
// rows. Columns and rows are 0-based indexes; x, y is the piece origin.

#include <cstdint>

#include "korvane/document/shape_records.h"

namespace korvane {

class NeckFrame;

struct BindOffSide {
    BindOffSide(const ShapePiece& piece, const tagBINDOFF& record, bool leftSide, int x, int y);

    bool Present() const { return row > 0; }
    // The 1-based row right above the bind-off row, where the side's rows go in.
    int Start() const { return start; }
    int BindOffRow() const { return start - 2; }
    // The side's needles: from the edge column inwards on the left, outwards on the right.
    int FirstNeedle() const { return left ? edge - 1 : edge - needles - 1; }
    int LastNeedle() const { return left ? edge + needles - 2 : edge - 2; }
    int Innermost() const { return left ? LastNeedle() : FirstNeedle(); }
    // The carrier of the rows between the bind-off row and the row above the block.
    int BodyCarrier() const { return (q == 2) == left ? c1 : c2; }

    bool left;
    int edge;        // x + the record's column
    int row;         // the record's body row; none when not above 0
    int needles;
    int total;       // the bind-off needle total
    int shoulder;    // the shoulder carrier of the carrier word, 0 without
    int c1, c2;      // the side's carriers (both the shoulder carrier when there is one)
    int q;           // the side's place in the four-row carrier cycle
    int start;
};

// Two systems: the right side's rows go in first when its bind-off row is higher, or
// both rows are equal and the left side's cycle place is 2.
bool RightSideFirst(const BindOffSide& left, const BindOffSide& right);

// A two-system carrier into the strip row: column 60 (column 59 cleared) when it is the
// left record's second-system carrier, else column 59 (column 60 cleared); the knit
// type and sub-mode of the row are cleared.
void PutSideCarrier(NeckFrame& frame, int row, int carrier, int secondSystem);

// Inside a neck the bind-off row is a split row whose carriers are bound in its codes,
// and rows put in above it copy a strip row without a carrier of their own: those of
// rows first … first + count − 1 that have none take the carrier of the side's shoulder,
// as ordinary rows.
void ShoulderCarrierRows(NeckFrame& frame, const BindOffSide& side, int first, int count);

// Bits 8-11 of the left record's carrier word: the carrier that goes to column 60.
inline int SecondSystemCarrier(uint16_t leftCarriers) { return (leftCarriers >> 8) & 0xF; }

}  // namespace korvane

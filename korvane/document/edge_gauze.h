#pragma once

#include <array>
#include <cstdint>

#include "korvane/document/doc_change.h"

namespace korvane {

class CKorvaneDoc;

// Jacquard edge trimming (command 32991 "提花修边"): the outermost two needles on each
// side of a normal-jacquard row (knit type 59 or 60) are knitted by chosen edge carriers.

// The carrier of an edge-trim table value: 1-16 stand for themselves, a carrier colour
// for its carrier; anything else is none (0).
uint8_t EdgeCarrier(uint8_t value);

// Gives the cell at needle (1-based) of a plane row of width cells to the carrier (1-16)
// in its own bed family: 161-176 become 160 + carrier, 141-156 140 + carrier, 121-136
// 120 + carrier; other codes stay. Nothing for a needle outside the row, carrier 0 or
// a layer other than plane 0.
void SetEdgeGauze(uint8_t* row, int32_t width, int32_t needle, uint8_t carrier, int layer);

// The carriers of the carrier colours in columns first..last (1-based, cut to the
// width) of plane rows fromRow.., up to toRow, stopping before the first row whose knit
// type (byte 54 of its 132-byte record) is neither 59 nor 60.
uint16_t GetSideGauzeMask(const uint8_t* plane, int32_t width, int32_t fromRow, int32_t toRow,
                          int32_t first, int32_t last, const uint8_t* rows);

// Trims the jacquard edges of plane `layer` (the pattern view's current layer) in rows
// 1 to the end row (all rows without one), within the box's rows when it holds cells.
// edges: the edge-trim table, upper left, upper right, lower left, lower right (e0-e3).
// Walking upward, a jacquard row's needles Ls, Ls+1, Re-1, Re (first and last stitch)
// get e2, e3, e1, e0, the next jacquard row e0, e1, e3, e2 and so on; any other row
// starts the alternation anew. Where the next row brings in carriers that sit wholly
// beside the row's own (or the row holds the neck marker 159), the rows above are
// split there and each side alternates on its own, with the edge carriers' jacquard
// partners shared out between the sides. Only plane 0 changes; every layer records one
// undo step of its plane and marks the document modified. False without a canvas or
// for a layer outside 0-2.
bool TrimTflwEdges(CKorvaneDoc& doc, int layer, const std::array<uint8_t, 4>& edges,
                   const DocRect& box);

}  // namespace korvane

#pragma once

#include <cstdint>

#include "ulmo/smart/ins_rows.h"

struct tagKNITINFO;

// Smart system 4, the automatic neck opening. The neck marker 159 in a plane-0 row
// leaves the row, and a fixed block of generated rows follows it: edge stitches on
// the work side, eleven rows over the neck span with a mark in its middle, for a plain
// row the rows that carry the other side away, eight drop rows over the span.

// Expands the neck of 0-based row b of the design (planes, width, canvas rows,
// records of 132 bytes, row count height). sides are the back end's 16 carrier sides
// (0 left, 1 right); loops, when given, one loop record per needle (a back-bed loop
// turns its span needle of the second row into 70). 0 when the row holds no marker or
// the block was inserted; -110 when the canvas has no room for it (the row has lost
// its span all the same, and for a plain row the moved part).
int ExpandSmartNeck(tagINSROWS& s, uint8_t* const* planes, int width, int rows, uint8_t* opt,
                    int height, int b, const uint8_t* sides, const tagKNITINFO* loops);

// Pushes the block of a neck that a generated row meets (no plain-row part) onto the
// insertion list of 0-based row listRow: the work side is the right when side is
// non-zero; carrier is the work carrier. Uses the span FindNeckMarker set and resets it.
void AddNeckRows(tagINSROWS& s, int width, int listRow, int side, uint8_t carrier);

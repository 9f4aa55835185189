#pragma once

#include <cstdint>

#include "ulmo/model/compile_settings.h"

// Shoe knitting: the module codes 200-220 in a block of generated rows become the
// rows of their modules, and back stitches crowded between close stitches move to a
// row with room for them. The plane's rows are padded to a multiple of 4 bytes; rows
// and needles are 1-based, ranges inclusive.

// Writes the module of every code 200-220 in rows first..last, then moves the crowded
// back stitches.
void ApplyShoeModules(uint8_t* plane, int width, int first, int last);
// The module registered for the code (the newest of its list), null when none is or
// no table is set.
const tagModule* GetShoeModule(uint8_t code);
// The code at row `first`, needle `needle` marks the module: from that row up to row
// `last`, the k-th row that holds the marker at the needle gets module row k over the
// needles from the needle on while they hold the marker, at most the module's columns;
// rows after the module's last row keep the marker.
void PutShoeModule(uint8_t* plane, int width, int first, int last, int needle,
                   const tagModule& module);
// In each row, a back stitch 9 less than 4 needles after the knitting needle before it,
// where the knitting needle after it lies less than 5 after that one, moves to the
// first row with room for it (FindShoeBackGap); one without room stays.
void MoveShoeBackStitch(uint8_t* plane, int width, int first, int last);
// The first row from `first` on where the needle is empty and the nearest knitting
// needles on its two sides (the bed's ends when there are none) lie more than 4 apart
// gets back knit 2 there: 1; 0 when no row has room.
int FindShoeBackGap(uint8_t* plane, int width, int first, int last, int needle);

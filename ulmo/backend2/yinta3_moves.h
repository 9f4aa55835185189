#pragma once

#include <cstdint>
#include <vector>

#include "ulmo/backend2/row_pass.h"
#include "ulmo/model/suogu.h"

// The carrier moves of intarsia rows of knit type 71: a machine row that knits nothing
// and takes carriers to the first needles of their areas, so that the next row of the
// pair finds them where it starts.

// Areas of a row chosen by index: first, first + by, first + 2 * by, ...
struct Yinta3Group {
    int first;
    int by;
};

// Needle walk only: the carrier's bit at needle n (0-based) of the open machine row;
// PutYinta3Byte also writes the byte at n of the work row. A needle outside the row is
// skipped.
void MarkYinta3Needle(CCompile2& e, CRowPass& pass, int n, uint8_t carrier);
void PutYinta3Byte(CCompile2& e, CRowPass& pass, int n, uint8_t byte, uint8_t carrier);

// The carrier joins the carrier record of the next cam system as entry k (a record
// holds 16; further carriers are not recorded), and k counts it.
void AppendYinta3Carrier(CRowPass& pass, uint8_t carrier, int& k);

// Moves the carrier of each area of the group in `areas` (0-based needles) to the
// area's first needle f: it joins the record, turns and stands at f + 1 (1-based).
// The needle walk writes 15 at f with the carrier's bit in the open machine row; the
// control walk records the move {15, 15} for the next cam system.
void MoveYinta3Carriers(CCompile2& e, CRowPass& pass, const std::vector<tagSUOGU>& areas,
                        Yinta3Group group, int& k);

#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "ulmo/smart/ins_rows.h"

// Tuck points of the partial jacquard: a carrier's float longer than the limit gets a
// tuck at its middle, and each half again until no part is longer, so that the yarn
// is held behind the colour sections. A tuck goes where a row of the carrier selects
// no needle (186 or 16).

// The limit and the per-needle record of the tucks placed.
struct TuckRule {
    int limit = 0;   // longest float (needles between two stitches) left as it is
    int flag = 0;    // the 1x1 variant: floats count twice
    int value = 0;   // the value of the list being tucked (its source row)
    std::vector<int>* lastTuck = nullptr;  // per needle (index n - 1): value of its last tuck
};

// Walks the rows of a list against the order they are knitted in (each row against
// its direction: side 1 from the last needle down) and follows each carrier from stitch
// to stitch, a carrier-move row's 186 standing for where the yarn goes on; every float
// between two stitches, and one that ends at a move when the next carrier takes over,
// gets its tucks.
void AddTuckPoints(InsRowList& list, int width, const TuckRule& rule);

// The tucks of the float between needles lo and hi (neither tucked) for the carrier,
// found from row `row` of the list: the middle needle m gets 9, or 4 when m is even
// and its last tuck lies at least two values away, else 9 at m + 1; then both halves
// the same. The code goes into row `row` where it selects no needle there, else into
// the nearest row walked before it (a later one of the list) of the carrier that
// selects none; else nowhere. A split onto an end of its span places nothing more.
void SetHalfTucks(InsRowList& list, size_t row, uint8_t carrier, int lo, int hi,
                  const TuckRule& rule);

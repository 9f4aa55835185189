#pragma once

#include <cstddef>
#include <vector>

#include "ulmo/model/suogu.h"
#include "ulmo/smart/ins_rows.h"
#include "ulmo/smart/splice_rows.h"

// Starts an inlay run on a canvas of `rows` rows: empty per-row lists, the carrier
// sides (16 bytes, 0 left; null: all left) with no positions, no pending sections,
// no carriers in work, held or carried over, both phase bytes 1.
void SetUpInlayRun(SmartContext& s, int rows, const uint8_t* sides);

// The inlay's walk over the design of height rows from row 0: rows of knit type 1 take
// their carriers' positions from the carrier plans, the rows of the area (type 40, and
// rows a carry-over of the generator draws in, which become type 40) are prepared
// (bind-off and neck marks, transfer codes and 100/110 marks into mark rows) and
// handed to the row generator with their own, the previous and the next row's
// carrier sections, each getting its pass direction in byte 65; the first row after
// the area (the first row that follows an area row and is neither an area row nor of
// type 1) gets the carriers' take-out rows and ends the walk. aEnd: that row, or the
// height. 0, or the status of a stop left in the context.
int WalkInlayArea(SmartContext& s, const SmartDesign& d, int height, int& aEnd);

// Where the pending section of carrier c (1-16) starting at needle `start` goes among
// the row's sections: before the first section that starts at or after it, or, on the
// way, before a section it overlaps when the carrier stands at the right (a parked
// carrier: when the row's passes run leftwards). A section starting at the same needle
// stays first on a rightward row when the carrier is parked or that section's carrier
// has no position yet and stands at the left.
size_t PendingSectPlace(const tagINSROWS& s, const std::vector<tagSUOGU>& sects, int c, int start);

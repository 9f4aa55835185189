#pragma once

#include <cstdint>

#include "ulmo/smart/ins_rows.h"

// Smart system 6, the air-layer bulge: the run of rows of knit type 76 that starts at
// the 1-based row firstRow becomes plain rows, one per carriage pass of one carrier:
// the front, mixed, back and tuck sections of each row, the moves and tuck walks that
// bring the carriers to them, and the rows after the run that bring the carriers
// back. The walk starts from the carrier tables the back end published
// (SetSmartGauzeDrt, SetSmartGauzePos); height is the design's current end. The run's
// rows are replaced; rows below the run never change and the rest move as blocks.
//
// 0 when rebuilt (also when row firstRow is no bulge row: nothing changes); -110 when
// the rebuilt design would not leave the last canvas row free. A row the pass cannot
// knit whole stops with ZT_ST_KNIT_TYPE_ERROR at that row (s.Stop) and the status is
// returned: a section of both-bed carrier colours, stitches without a carrier colour,
// or a split around a carrier with fewer than three passes in the row.
int ExpandSmartAirBulge(SmartContext& s, uint8_t* const* planes, int width, int rows, uint8_t* opt,
                        int firstRow, int height);

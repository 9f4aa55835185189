#pragma once

#include <cstdint>
#include <vector>

#include "ulmo/model/suogu.h"
#include "ulmo/smart/ins_rows.h"

// The row generator of the inlay: turns 1-based row a of an inlay area into one
// carrier pass per section, pushed in knitting order onto the insertion list of row
// a - 1. Each pass brings its carrier from where it is parked to its section with a
// securing run, knits the section, and takes the carrier on to where the next row
// needs it or out of the area; around that it moves parked carriers out of the way,
// splits drop and transfer rows off the pass, steps the neck and the bind-off, and
// keeps the carrier sides, positions and masks of the context for the next row.
// prev, sects and next are the carrier sections of rows a - 1 (below), a and a + 1.
// Planes and records are only read; rows at or beyond the canvas and needles off
// 1..width read as empty and are never written.
//
// A carried-over row with an empty carrier plan stops with ZT_ST_GAUZE_POS_ERROR; a
// row whose sections would need more than two turns each stops with
// ZT_ST_KNIT_TYPE_ERROR (both at the 0-based row in s.Stop).
void ExpandInlayRow(SmartContext& s, const uint8_t* const* planes, int width, int canvas,
                    const uint8_t* records, int stride, int a, const std::vector<tagSUOGU>& prev,
                    const std::vector<tagSUOGU>& sects, const std::vector<tagSUOGU>& next);

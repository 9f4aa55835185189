#pragma once

#include <cstdint>
#include <vector>

#include "ulmo/model/suogu.h"
#include "ulmo/smart/ins_rows.h"

// The row worker of the partial jacquard: turns one source row (1-based, at least 2)
// into one carrier pass per colour section, pushed in knitting order onto the row's
// insertion list. Each pass knits its section in the row direction (m_nPassDrt, 1
// leftwards), puts a sparse backing behind the other carriers' stitches, anchors the
// yarn with a tuck, moves parked carriers out of its way and lands its carrier where the
// next row needs it; a carrier on the wrong side first travels across with backing
// only. Back stitches leave 17 in a drop row; kept codes of the row move into a pass of
// their own once the row is complete. Sections name their carrier by the front colour;
// prev and next are the neighbouring rows' sections (next may gain the carry-over's
// pseudo section). Planes and records are only read; nothing is written off the
// canvas or off needles 1..width. The carrier plans (m_pGauzeInfo), when set, hold one
// entry per canvas row.
//
// A carried-over row with an empty carrier plan, or a look-ahead whose next row has
// one, stops with ZT_ST_GAUZE_POS_ERROR; a row whose sections would need more than
// two turns each stops with ZT_ST_KNIT_TYPE_ERROR (both at the 0-based row in s.Stop).
void BuildPartTflwPasses(SmartContext& s, const uint8_t* const* planes, int width, int canvas,
                         const uint8_t* records, int stride, int row, int flag,
                         const std::vector<tagSUOGU>& prev, const std::vector<tagSUOGU>& sects,
                         std::vector<tagSUOGU>& next);

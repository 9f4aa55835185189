#pragma once

#include <cstdint>

#include "ulmo/smart/ins_rows.h"

// Smart system 2, the inlay: the run of rows of knit type 40 that starts at the first
// such row of the design (rows of type 1 between them and a carry-over of the row
// generator extend it) becomes one carrier row per carrier section and row, with
// transfer-mark and drop rows after their rows and the carriers' take-out rows in
// front of the first row after the run; the run's own rows are left out. Walks the
// design from row 0 over the carrier plans (m_pGauzeInfo, one entry per canvas row)
// with the back end's carrier sides (16 bytes, 0 left), then rebuilds it: rows below
// the first changed row never change, and the rest move as blocks.
//
// 0 when rebuilt; -110 when the rebuilt design would not leave the canvas's last row
// free (or would leave fewer than four rows below a drop pair), with the planes and
// records as the walk left them. A row the generator cannot build stops the run with
// the context's stop (a carried-over row with an empty carrier plan:
// ZT_ST_GAUZE_POS_ERROR at that row) and returns that status.
int ExpandSmartInlay(SmartContext& s, uint8_t* const* planes, int width, int rows, uint8_t* opt,
                     const uint8_t* sides);

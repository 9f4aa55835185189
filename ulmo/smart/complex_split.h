#pragma once

#include <cstdint>

#include "ulmo/smart/ins_rows.h"

// Smart system 7, complex rows: every row of the run of rows of knit type 77 that
// starts at the 1-based row firstRow becomes one pass per carrier, cut into pieces
// where other carriers stand in its way, with the row's transfer and racking codes in
// transfer-only rows; the rows are cut rightward and leftward in turn and replaced in
// the planes and records. rowCount is the design's current end; the carrier tables and
// the carrier-lock setting are the caller's (SetSmartGauzeDrt, SetSmartGauzePos,
// m_bYarnLock). 0 when rebuilt; -110 when the rebuilt design would not leave the last
// canvas row free; -121 when a row that made passes has stitches no pass knits (the
// stop names the row, nothing is rebuilt).
int SplitComplexRows(SmartContext& s, uint8_t* const* planes, int width, int rows, uint8_t* opt,
                     int firstRow, int rowCount);

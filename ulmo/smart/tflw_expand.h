#pragma once

#include <cstdint>

#include "ulmo/smart/ins_rows.h"

// Smart system 3, normal jacquard: the run of rows of knit type 59 or 60 that starts at
// the 1-based row firstRow becomes one carrier pass per carrier and row with its
// backing, elastic lines, bind-off and neck rows; the run's rows are replaced in the
// planes and records. rowCount is the design's current end, sides the back end's
// carrier sides (16 bytes, 0 left). 0 when rebuilt; -122 when a backing type is
// refused (the 1-based row in CQUOR::m_stError's row field); -110 when the rebuilt
// design would not leave the last canvas row free.
int ExpandSmartTflw(SmartContext& s, uint8_t* const* planes, int width, int rows, uint8_t* opt,
                    int firstRow, int rowCount, const uint8_t* sides);

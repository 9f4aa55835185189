#pragma once

#include <cstdint>

#include "ulmo/smart/ins_rows.h"

// The back-bed backing of a normal jacquard row (knit types 59 and 60): which carriers
// knit each back needle. A mask per needle, bit n - 1 for carrier n. Needle repeats
// count from the bed's left end (0-based needle index), not from the range.

// Makes the backing masks of needles first..last (1-based, inclusive) of the row for
// the carrier set by the backing type (record byte 55) and writes them to
// ctx.m_pNeedleMask[needle - 1], which holds the masks the previous call left there
// and is read by the patterns that follow the row below. prev is the row below's codes
// (may be null); phase is the caller's, kept from row to row. 0 when a pattern was
// made; -122 when the type is refused for the number of carriers (every mask of the
// range is then the carrier set).
int MakeTflwBackMask(tagINSROWS& ctx, const uint8_t* row, int width, int first, int last,
                     uint16_t gauzes, int backType, const uint8_t* prev, int& phase);

#pragma once

#include <cstdint>

// Where a check run or the carrier planning found its fault (CQUOR::m_stError).
// The pattern checks leave the fault's code or column in nCode and its 1-based row
// in nRow; the carrier planning sets bit k of nCode for each pair of carriers k+1
// and k+9 (one rail) that came too close.
struct ZT_ERROR {
    int32_t nCode;
    int32_t nRow;
};
static_assert(sizeof(ZT_ERROR) == 8);

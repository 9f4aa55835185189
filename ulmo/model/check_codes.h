#pragma once

#include <cstdint>

// Negative results of the pattern checks of CCheck. The compile front end turns each
// into its message; the 1-based row, and for some a needle or column, is in
// CQUOR::m_stError (nRow, nCode).

// A knit type that is not allowed, or its style or yarn group out of range; row.
inline constexpr int32_t ZT_CHK_KNIT_TYPE = -121;
// A wide carrier of a knit-type-60 row is wrong (column 68 or 69, row), or an
// intarsia needle's carrier equals the row's first normal or wide carrier (needle,
// row).
inline constexpr int32_t ZT_CHK_WIDE_GAUZE = -102;
// One of the last two rows has a special structure (knit type 70, 60 or 50).
inline constexpr int32_t ZT_CHK_END_KNIT = -120;
// Knit type 71 on a controller without that mode; row.
inline constexpr int32_t ZT_CHK_DOT_INTASIA = -119;
// A V-neck row in the two-carrier neck mode (style 2) on a controller without it; row.
inline constexpr int32_t ZT_CHK_NECK_TWO_GAUZE = -159;
// A V-neck row's carrier line does not form exactly two sections; row.
inline constexpr int32_t ZT_CHK_NECK_GAUZE = -109;
// An intarsia needle has no carrier 1-16; needle, row.
inline constexpr int32_t ZT_CHK_INTASIA_GAUZE = -107;
// An intarsia or inlay carrier comes back after another carrier in its row; needle, row.
inline constexpr int32_t ZT_CHK_GAUZE_REPEAT = -108;
// A partial-jacquard row holds a carrier colour for both beds; row.
inline constexpr int32_t ZT_CHK_TFLW_FULL_BED = -111;
// A partial-jacquard row of several carriers also holds plain front knitting (1 or
// 8); needle, row.
inline constexpr int32_t ZT_CHK_TFLW_PLAIN_KNIT = -113;
// A partial-jacquard row lacks the knitted course it must start from; row.
inline constexpr int32_t ZT_CHK_TFLW_NO_START = -112;

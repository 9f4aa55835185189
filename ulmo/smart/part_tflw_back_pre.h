#pragma once

#include <cstdint>

#include "ulmo/smart/ins_rows.h"

// Holding stitches below the places where a partial jacquard starts to use the back
// bed, so that its first back stitches have loops to hold on to.

// Per-needle bed flags of a list of passes: 0x01 where a pass knits 8 (front), 0x10
// where one knits 9 (back).
inline constexpr uint8_t kPassFrontFlag = 0x01;
inline constexpr uint8_t kPassBackFlag = 0x10;
void GetPassBedFlags(uint8_t* flags, const InsRowList& passes, int width);

// In every pass of the list, a needle knitting 8 where the stitch row holds a code
// takes that code.
void MergePreBackStitches(InsRowList& passes, const uint8_t* stitches, int width);

// For every 0-based row i from first (at least 1) to endRow - 2, row first not using
// the back bed (a run's rows lie two rows after the walk's first row, and the rows
// below it are compiled already): where the back bed is used in row i + 1
// (a 9 of its passes or a backing mark 255 of its plane-1 row, which is cleared) but
// not in row i, each run of such needles but the short ones (two needles from an odd
// 1-based needle, three from an even one) gets holding stitches in row i - 1 by the
// run's backing type (m_nBackType; types other than 0, 1, 2, 3, 11 and 13 get none),
// marked 255 in plane-1 row i - 1. They go into row i - 1's passes when it has some,
// else into its plane-0 row within its knitted extent. Rows at or past canvasRows are
// not touched.
void AddPreBackStitches(SmartContext& ctx, uint8_t* const* planes, int width, int canvasRows,
                        int first, int endRow);

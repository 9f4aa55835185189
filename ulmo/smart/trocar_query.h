#pragma once

#include <cstdint>

// Read-only questions about bind-off runs (code 158) of plane 0. Needles and the row
// given to CanStartPartTflw are 1-based.

// A stitch of a generated row: any code but empty, 16 and 186.
bool IsCountedStitch(uint8_t code);

// The number of 158 needles of the run that begins at needle `needle` (0 when that
// needle holds no 158); the run ends at the first other code or at the width.
int GetTrocarRunCount(const uint8_t* row, int width, int needle);

// Is the bind-off run that starts at needle a of row b to be taken into the current
// pass of a partial-jacquard run? 1 near the left end or the row's first stitch, 0
// near its last stitch, else 1 when needles a-3..a-1 of row b and the two rows below
// it hold fewer than six stitches. Rows outside 1..canvasRows hold nothing.
int CanStartPartTflw(const uint8_t* plane, int width, int canvasRows, int a, int b);

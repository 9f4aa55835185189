#pragma once

#include <cstdint>
#include <span>

namespace korvane {

// Whether the design knits mainly on every second needle, which selects the compiler's
// 1x1 mode. Looks at the first `rows` rows of plane 0 (width columns, rows padded to a
// multiple of 4) and of the function strip (132-byte rows); rows beyond either buffer
// are not looked at. A row counts only when its system-1 or system-2 carrier is not a
// waste-yarn carrier (zt.ini [InitData] FSYN1, FSYN2). It counts for 1x1 when its
// first and last stitch are an even distance apart and the needles at odd distances
// from the first hold only 0, 16 or 186; against 1x1 otherwise; not at all with fewer
// than two stitches.
// 1 when more than 20 rows count for 1x1 than against it, else 0.
int Is1x1Knit(std::span<const uint8_t> plane0, int width, int rows,
              std::span<const uint8_t> strip);

}  // namespace korvane

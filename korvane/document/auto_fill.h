#pragma once

#include <cstdint>

namespace korvane {

// Default entries of function-strip rows first..last (1-based, both included; rows of
// 132 bytes from rows): columns 51, 91, 101, 104 and 108 get 1, column 105 gets 2 and
// column 26 the zt.ini value [AutoFill] DumuBuzheng (default 0). Nothing happens when
// first > last; the caller keeps the rows within the strip.
void AutoFillOptRows(uint8_t* rows, int32_t first, int32_t last);
// The entries every generated strip row starts from: columns 51, 91, 101, 104 and 108
// get 1, column 105 gets 2.
void SetStripDefaults(uint8_t* row);
// Whether a strip row holds nothing but what AutoFillOptRows writes (each default column
// its default or 0, column 26 DumuBuzheng or 0): a row a new design is made of, which
// carries nothing of the design.
bool IsBlankStripRow(const uint8_t* row);

}  // namespace korvane

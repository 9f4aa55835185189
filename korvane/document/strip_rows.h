#pragma once

#include <cstdint>

namespace korvane {

// Operations on arrays of 132-byte function-strip rows (the document's strip, a copy,
// or the compile rows). New rows continue the settings of the row they copy but not its
// one-row marks (knit type switch, carrier in / out, knot, clamps, scissors, end mark).

// Fills count rows from `rows` with copies of the template, the one-row marks cleared.
// With end set, the last new row takes the template's end mark (byte 95), which the
// template loses.
void InitOptRows(uint8_t* rows, uint8_t* tmpl, int count, bool end);

// Inserts count rows at the 1-based row of height rows (stride: width rounded up to 4):
// rows row..height-count move up by count, the top count rows are lost. By the low byte
// of mode: 0 clears the new rows; 1 and 2 make them copies of the row that stood at row
// with the one-row marks cleared (2 also the carriers of systems 1-3); any other value
// leaves them. Nothing unless 1 <= row <= height, count >= 1 and row + count <= height.
void InsertOptRows(int row, int count, int width, int height, uint8_t* rows, int mode);

// Byte 73 (direction rule) of each of the count rows becomes 0 unless it is 21 or 22.
// Returns count.
int ClearOptCol73(uint8_t* rows, int count);

}  // namespace korvane

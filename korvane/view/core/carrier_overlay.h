#pragma once

#include <cstdint>
#include <vector>

// The pattern view's carrier overlay: layer 0 shown with each knitting cell of a plain
// row in the colour of the carrier that knits it (codes 1-16 are the carriers' colours).
namespace korvane {

// A plane of width × height codes (rows padded to a multiple of 4, row 1 first) built
// from the document's planes 0 and 1 and its strip rows (132 bytes each) up to the end
// row (the first row with an end mark); every row above it, and the whole plane when
// there is no end mark, is 0.
// Plain rows (knit type 0): cells whose code c has c mod 32 in {1, 2, 3, 7, 8, 9, 10, 16}
// take the carrier the compiler would choose for the row (0 for a row that does not
// knit); other cells keep c. Rows of another knit type show plane 1, except that plane-0
// codes 0, 121-136, 141-156 and 161-176 become 0, c - 120, c - 140 and c - 160.
std::vector<uint8_t> BuildCarrierOverlay(const uint8_t* plane0, const uint8_t* plane1,
                                         int32_t width, int32_t height, const uint8_t* strip);

}  // namespace korvane

#pragma once
// The function-strip rows of a placed piece's tail section: a block built by the fill
// routine of the piece's tail mode or read from a tail template file, pasted above the
// piece's body.

#include <cstdint>
#include <span>

namespace korvane {

class CMould;

// Fills the tail rows of the piece that `form` generated, placed with its origin at row
// y (1-based). `strip` holds `rows` rows of 132 bytes, row 0 first; tail rows beyond the
// strip are dropped.
void FillTailOpt(const CMould& form, int32_t y, std::span<uint8_t> strip, int32_t rows);

}  // namespace korvane

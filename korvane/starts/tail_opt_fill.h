#pragma once
// The function-strip rows of a placed piece's tail section: a block built by the fill
// routine of the piece's tail mode or read from a tail template file, pasted above the
// piece's body.

#include <cstdint>
#include <span>

#include "korvane/starts/tail_opt_fill_block.h"

namespace korvane {

struct PieceResult;

// Fills the tail rows of the piece "执行" made (`made`: its head yarn, tail mode and rows,
// settings and records), placed with its origin at row y (1-based). `strip` holds `rows`
// rows of 132 bytes, row 0 first; tail rows beyond the strip are dropped.
void FillTailOpt(const PieceResult& made, int32_t y, std::span<uint8_t> strip, int32_t rows);

// The placeholders of a block read from a tail template file (`rows` rows of 132 bytes,
// the span's bytes at most), replaced by the values of `set`: 2 in columns 24, 35, 39, 43
// and 47 by [Density] CAIX; in column 59 a 1 by FSYN1 and a 14 by FSYN3; in column 60 an
// 8 by FSYN2 and a 17 by FSYN4 (the carriers as the strip holds them).
void ResolveTailCodes(std::span<uint8_t> block, int32_t rows, const TailSettings& set);

}  // namespace korvane

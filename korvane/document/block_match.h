#pragma once

#include <cstdint>

#include "korvane/edit/draw_tool.h"

// Finding a packed block in a grid and writing it there. A grid is width × height codes,
// rows padded to a multiple of 4 bytes, row 1 first; a block is packed row by row, its
// lowest row first. Positions are 0-based (column, row) of the block's first cell.
namespace korvane {

// True when the whole block lies inside the grid at (column, row) and each of its cells
// equals the grid's cell there; a block reaching outside the grid never matches, nor
// does an empty or short block.
bool MatchBlockAt(const uint8_t* grid, int32_t width, int32_t height, int32_t column, int32_t row,
                  const CodeBlock& block);

// Writes the block's cells that fall inside the grid and differ from the grid's cell. A
// one-row block with centre > 0 also writes each changed cell, with its own code, at
// the 0-based column trunc(2 × centre − c − 2) of the same row (c the changed cell's
// 0-based column) when that column lies inside the grid.
void WriteBlockAt(uint8_t* grid, int32_t width, int32_t height, int32_t column, int32_t row,
                  const CodeBlock& block, double centre);

}  // namespace korvane

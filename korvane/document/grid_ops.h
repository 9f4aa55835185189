#pragma once

#include <cstdint>
#include <span>

#include "platform/win/types.h"

namespace korvane {

// Row and column operations on the byte grids of a design: the pattern planes and the
// function strip (width 130, rows of 132 bytes). A grid is width × height bytes, rows
// padded to a multiple of 4, row 1 first; rows and columns are 1-based. None of them
// reads or writes outside the grid.

// Inserts count rows at row: rows row..height-count move up by count (the top count
// rows are lost). Mode 0 clears the new rows; mode 1 makes rows row+1..row+count-1
// copies of the insertion row (its columns, not its padding), so rows row..row+count
// are equal; any other mode leaves them. Nothing unless 1 <= row <= height and
// 1 <= row + count <= height.
void InsertGridRows(int row, int count, int width, int height, uint8_t* grid, int mode);

// InsertGridRows for strip rows. Mode 1 copies as above and, for width 130, clears the
// control bytes (module mark, empty row, knit type, style, carrier group, clamps,
// scissors, start board, the trailing groups) of rows row+1..row+count and the end
// point (byte 95) of rows row..row+count-1, so the group keeps its controls on its first
// row and its end point on its last. Mode 2 does the same whatever the width and also
// clears the knot, in, out, direction, hidden-row and pause bytes of rows
// row+1..row+count.
void InsertGridRowsClearCtrl(int row, int count, int width, int height, uint8_t* grid,
                             int mode);

// Removes rows row..row+count-1: the rows above move down and the top count rows are
// cleared. A count reaching past the grid is cut to the rows there are.
void DeleteGridRows(int row, int count, int width, int height, uint8_t* grid);

// Inserts count columns at column in every row (columns pushed past the width are
// lost); mode 1 copies the insertion column into the new ones, mode 0 clears them.
// A count reaching past the grid is cut to the columns there are.
void InsertGridCols(int column, int count, int width, int height, uint8_t* grid, int mode);

// Removes columns column..column+count-1 in every row; the rightmost count columns
// become 0. A count reaching past the grid is cut to the columns there are.
void DeleteGridCols(int column, int count, int width, int height, uint8_t* grid);

// Sets the bytes at 1-based positions first..last to value; nothing when last < first.
void FillByteRun(uint8_t* bytes, int first, int last, uint8_t value);

// Scans of rows first..last (1-based; the caller keeps last within the grid). A used
// cell holds neither 0 nor the codes 16 and 186 of needles without selection.
// Leftmost column holding a used cell; width + 1 when none.
int GetFirstUsedCol(const uint8_t* grid, int width, int first, int last);
int GetRowFirstUsedCol(const uint8_t* grid, int width, int row);
// Rightmost column holding a used cell; 0 when none.
int GetLastUsedCol(const uint8_t* grid, int width, int first, int last);
int GetRowLastUsedCol(const uint8_t* grid, int width, int row);
// Rightmost column holding any non-zero code; 0 when none.
int GetLastNonZeroCol(const uint8_t* grid, int width, int first, int last);

// The same over a packed block (width bytes a row, no padding, row 1 first), any
// non-zero byte counting. Lowest row of first..last holding one, last + 1 when none;
// highest row, first - 1 when none; leftmost column, width + 1 when none; rightmost
// column, 0 when none.
int GetFirstRowPacked(const uint8_t* block, int width, int first, int last);
int GetLastRowPacked(const uint8_t* block, int width, int first, int last);
int GetFirstColPacked(const uint8_t* block, int width, int first, int last);
int GetLastColPacked(const uint8_t* block, int width, int first, int last);

// The centre of the used width of the lowest row that holds any non-zero code: the mean
// of its first and last non-zero columns, halves kept (columns 3 and 8 give 5.5); 0 when
// every row is empty.
float GetCenterCol(const uint8_t* grid, int width, int height);

// Recolouring inside the rectangle rect (1-based columns left..right and rows
// bottom..top, all included, top the higher row), cut to the grid. The code lists pair
// from[k] with to[k]; a longer list's extra codes are ignored.
// Each cell equal to from[k] becomes to[k] for the first k that matches; a cell is
// changed at most once, so from = {3, 5}, to = {5, 9} turns 3 into 5, not 9.
void ReplaceCodesInRect(uint8_t* grid, int width, int height, const zt::RECT& rect,
                        std::span<const uint8_t> from, std::span<const uint8_t> to);
// Exchanges the codes of each pair: for the first k where the cell equals from[k] or
// to[k], it becomes the other one.
void SwapCodesInRect(uint8_t* grid, int width, int height, const zt::RECT& rect,
                     std::span<const uint8_t> from, std::span<const uint8_t> to);

}  // namespace korvane

#pragma once

#include <cstdint>

#include "libs/draw/primitives.h"
#include "libs/draw/raster.h"

// The cell-grid drawing shared by the programs' views: the visible part of a
// scrolled grid, grid lines, stitch symbols from a sprite sheet, the XOR
// cross-hair and corner marks. A block of cells is drawn from the top: block
// row i (0-based) shows grid row firstRow + rows - 1 - i, grid row 0 being
// the bottom of the picture. Cells outside the plane read as 0.

namespace draw {

// The visible part of a scrolled grid; rows are counted from the bottom.
struct SrcInfo {
    int firstColumn = 0;
    int firstRow = 0;
    int columns = 0;
    int rows = 0;
};

// The grid of columns × rows cells of cellWidth × cellHeight pixels, seen
// through a client area of clientWidth × clientHeight scrolled to (scrollX,
// scrollY). A partly visible cell at either end counts as visible. Cell sizes
// below 1 give an empty result.
SrcInfo GetSrcInfo(int clientWidth, int clientHeight, int scrollX, int scrollY, int columns,
                   int rows, int cellWidth, int cellHeight);

// Grid lines every `pitch` pixels over width × height: horizontal lines at
// y = 0, pitch, ... up to height (only when height >= 0), vertical lines at
// x = 0, pitch, ... up to width. Every tenth line takes the thick pen: the
// horizontal line at y when (rowBase - y / pitch - yOffset / pitch) % 10 is 0,
// the vertical line at x when ((xOffset + x) / pitch) % 10 is 0.
void DrawGrid(Raster& raster, int xOffset, int yOffset, int width, int height, int rowBase,
              int pitch, const Pen& thinPen, const Pen& thickPen);

// A plain grid of rows × columns cells from (0, 0); nothing when the cell
// width is below 2.
void DrawGrid(Raster& raster, int rows, int columns, int cellWidth, int cellHeight, const Pen& pen);

// For every non-zero cell of the block, the spriteSize square sprite of its
// value v from the sheet (column v % 16, row v / 16) copied with white
// transparent, centred in its pitch × pitch cell. Returns 1.
int ShowStitch(Raster& target, const Raster& sheet, int firstColumn, int firstRow, int columns,
               int rows, const Plane8View& cells, uint8_t pitch, uint8_t spriteSize);

// XOR cross-hair through (x, y): the lines (0, y)-(width, y) and
// (x, 0)-(x, height) with the pen's colour XORed in. Drawing it twice
// restores the raster. Returns 1.
int DrawCross(Raster& raster, int x, int y, int width, int height, const Pen& pen);

// A small triangle in the top-left corner of every cell of the block in the
// colour of the cell's value (empty cells too): runs of 3, 2 and 1 pixels at
// (1 + c × pitch, 1 + i × pitch) and the two rows below. Returns 1.
int ShowFB(Raster& raster, int firstColumn, int firstRow, int columns, int rows,
           const Plane8View& cells, int pitch, const Palette256& colors);

}  // namespace draw

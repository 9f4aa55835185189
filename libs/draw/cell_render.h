#pragma once

#include "libs/draw/raster.h"

namespace draw {

// Paints each cell of the block as a pitch × pitch square in its value's
// palette colour, from (0, 0) of the raster; block row i shows grid row
// firstRow + rows - 1 - i (grid row 0 is the bottom of the picture). Cells
// outside the plane show colour 0; nothing is written outside the raster.
void RenderCells(Raster& raster, const Plane8View& cells, int firstColumn, int firstRow,
                 int columns, int rows, int pitch, const Palette256& palette);

}  // namespace draw

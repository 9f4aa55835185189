#pragma once

#include <cstdint>

namespace korvane {

class CKorvaneDoc;

// The shoe-outline import's drawing: clears plane 0 and puts 255 where each outline
// cell (code 3) of the picture's code grid (gridWidth × gridHeight bytes, no padding,
// row 0 the bottom) lands when the grid is scaled to targetWidth × targetHeight cells
// (column ⌊x × targetWidth / gridWidth⌋, row ⌊y × targetHeight / gridHeight⌋, the
// ratios in single precision). Cells that land outside the canvas are dropped. The
// listeners are told; no undo step and no modified mark: the import decides those.
void DrawShoeOutline(CKorvaneDoc& doc, const uint8_t* grid, int32_t gridWidth, int32_t gridHeight,
                     int32_t targetWidth, int32_t targetHeight);

}  // namespace korvane

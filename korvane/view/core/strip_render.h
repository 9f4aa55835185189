#pragma once

#include <cstdint>
#include <vector>

#include "korvane/view/core/pending_cells.h"
#include "libs/draw/raster.h"

// The strip rows as the strip view paints them: a copy of the rows in view, each with
// the section codes 201-227 in its 27 marker columns, so that the sections show in
// their colours whatever the document holds there. The document is never written.
namespace korvane {

// Copies display rows firstRow..firstRow + rowCount - 1 (0-based, counted from the
// bottom) of `strip` (kStripStride bytes a row, seen through the display map) into
// `buffer` and stamps the marker columns of each copied row (GetOptMarkerCode). Rows
// past the strip's rows stay 0, markers included. Returns the copy: kStripWidth
// columns, rowCount rows, row k being display row firstRow + k.
draw::Plane8View StampVisibleRows(const draw::Plane8View& strip, int firstRow, int rowCount,
                                  std::vector<uint8_t>& buffer);

// A pending shape over rows copied by StampVisibleRows (rows from firstRow, display
// rows of `strip` as its row map shows them): its cells replace the copied codes,
// except in the marker columns, which show their sections whatever is written there.
void DrawShapeOverRows(const PendingCells& shape, const draw::Plane8View& strip, int firstRow, int rowCount,
                       std::vector<uint8_t>& buffer);

}  // namespace korvane

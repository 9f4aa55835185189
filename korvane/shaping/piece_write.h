#pragma once
// A placed garment piece written into a plane: the rib block with the codes of its top
// row turned to the transfer the first body row needs, the piece's sign codes, the tail
// section and the drawn centre needle.

#include <cstdint>

#include "korvane/edit/draw_tool.h"
#include "platform/win/types.h"

namespace korvane {

struct PieceResult;
class CShapeOutline;
struct tagSHAPEINFO;

// The rib cell `rib` under the first body row's cell `above`, turned into the knit-and-
// transfer code that leads into that row; other pairs keep `rib`.
uint8_t BoundaryCode(uint8_t above, uint8_t rib);

// Writes the made piece, of summary `info` and outline `outline`, with its
// lowest-left cell at the 1-based `origin` into `plane` (width × height codes, rows padded
// to 4 bytes). Nothing without an outline or its codes; no rib without a rib block or rib
// polyline. Cells outside the plane are skipped.
void ApplyRibAndStart(const PieceResult& made, const CShapeOutline& outline, const tagSHAPEINFO& info, zt::POINT origin,
                      const CodeBlock& rib, uint8_t* plane, int32_t width, int32_t height);

}  // namespace korvane

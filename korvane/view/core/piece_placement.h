#pragma once

#include <cstdint>

#include "korvane/shaping/piece_shaping.h"
#include "platform/win/types.h"

// Placing a shaped garment piece (tool 26) and moving a placed one (tool 39): the check
// that the piece fits the canvas and the clamp of a moved piece; the rib block comes from
// rib_block.h, and the shaping side writes the piece (piece_shaping.h).
namespace korvane {

// Whether the piece, its lowest-left cell at `origin`, lies inside a width × height canvas.
bool PieceFits(int32_t width, int32_t height, zt::POINT origin, const PieceShape& shape);

// A moved piece's origin kept where its outline (outlineWidth × outlineHeight) stays on
// the canvas: the column at least 1, then at most width − outlineWidth + 1; the row at
// most height − outlineHeight + 1, then at least 1.
zt::POINT ClampPieceOrigin(zt::POINT origin, int32_t width, int32_t height, int32_t outlineWidth,
                           int32_t outlineHeight);

}  // namespace korvane

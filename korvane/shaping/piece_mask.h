#pragma once
// Which canvas cells a placed garment piece covers: its mask, built from what its
// execution made, and the operations on the masks of both pieces.

#include <cstdint>
#include <span>
#include <vector>

#include "korvane/document/placed_pieces.h"
#include "korvane/shaping/shape_outline.h"
#include "platform/win/types.h"

namespace korvane {

// Mask bytes.
inline constexpr uint8_t kMaskOutside = 0;
inline constexpr uint8_t kMaskInside = 1;
inline constexpr uint8_t kMaskMarked = 2;

// A piece on a width × height canvas: its origin (1-based column of its left, row of its
// lowest row) and its rows. Piece points count x from the piece's left and y down from its
// top row.
struct PieceCanvas {
    zt::POINT origin{1, 1};
    int32_t rows = 0;
    int32_t width = 0;
    int32_t height = 0;

    int32_t Column(zt::POINT p) const { return origin.x - 1 + p.x; }
    int32_t Row(zt::POINT p) const { return origin.y + rows - 2 - p.y; }
    bool Contains(int32_t column, int32_t row) const {
        return column >= 0 && column < width && row >= 0 && row < height;
    }
};

// The mask (width × height bytes, no row padding, row 0 the lowest) of the made piece,
// whose edges `outline` holds, placed at `origin`.
std::vector<uint8_t> MakePieceMask(const PieceResult& made, const CShapeOutline& outline, zt::POINT origin,
                                   int32_t width, int32_t height);

// Cells strictly between the i-th points of the two lists, on the left point's row,
// become 0, for i below the shorter list's length.
void ClearMaskBetween(std::vector<uint8_t>& mask, const PieceCanvas& canvas, const CShapeOutline::PointList& left,
                      const CShapeOutline::PointList& right);

// The placed pieces' masks into `out` (width × height bytes, zeroed by the caller): the
// one there is, or both OR-ed; untouched while neither piece is placed.
void GetMaskUnion(const ShapedPieces& pieces, std::span<uint8_t> out);

// Every cell of the plane (rows padded to 4 bytes) outside both placed pieces becomes 0,
// when the current piece has an outline. Nothing while no piece is placed: without a mask
// the whole plane would go.
void EraseOutsideShape(const ShapedPieces& pieces, int current, uint8_t* plane, int32_t width, int32_t height);

// What Enter clears around the placed pieces: the non-zero cells outside both masks that
// touch a piece through other such cells (side by side, not corner to corner) become 0 —
// the new design's fill around a piece goes, while a piece expanded before and drawn
// apart from it, with empty cells between, stays. Nothing under the same conditions as
// EraseOutsideShape.
void EraseAroundPieces(const ShapedPieces& pieces, int current, uint8_t* plane, int32_t width, int32_t height);

}  // namespace korvane

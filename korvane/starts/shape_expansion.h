#pragma once
// Enter on placed garment pieces: the back piece is stacked on the front piece and every
// placed piece becomes knittable rows (speed marks, edge pulling, bind-off rows, the neck
// opening, hang line, finishing, flat bind-off blocks, inner adds), then empty rows and
// columns go and placeholder rows merge. Rows and columns are 0-based indexes from the
// bottom left unless told; a piece origin is the 1-based column and row of its
// lowest-left cell.

#include <cstdint>
#include <string>

#include "korvane/document/placed_pieces.h"
#include "korvane/shaping/piece_shaping.h"

namespace korvane {

class CKorvaneDoc;
struct DesignGrids;

// The whole Enter on the design's placed pieces: the cells of plane `layer` around the
// pieces are erased (EraseAroundPieces: not a piece drawn apart), the pieces stacked and
// expanded and then placed no more, as one undo step of the planes, the strip and the
// pieces; the pieces' records stay as they were. All or nothing: when the stacking would
// move a stitch off the canvas, a neck does not lie within its piece, a jacquard or
// intarsia neck's shoulders are not knitted in carrier colours, a neck carrier is not
// 1-16 or a step has no room for its rows, the document and the undo ring stay as they
// were and the refusal names the cause. `current` is the piece whose outline erases.
// Each piece is expanded as "执行" made it: its settings and point lists, not those of now.
ExpandOutcome ExpandPlacedPieces(CKorvaneDoc& doc, int layer, int current);

// Puts the upper of two placed pieces right on top of the lower one, its start width
// from the lower piece's tail column, moving all planes right when it would start left
// of column 1; pieces that are not stacked stay as placed. Updates the origins (they
// keep the old ones when nothing moves). False
// when the move drops a non-zero cell; the grids are then part-written.
bool StackShapePieces(CKorvaneDoc& doc, const ShapedPieces& pieces, PieceOrigins& origins);

// Expands every placed piece, the back piece first. Pieces side by side, with empty
// columns between them, are each expanded alone on the design without the others and
// then merged, so that each knits the rows it knits alone (side_by_side.h). False when a
// step had no room for its rows (or its neck did not fit); the grids and records are
// then part-written. Where the pieces side by side want one carrier on both sides at
// once, `refusal` (when given) says which pieces and carrier.
bool ExpandShape(CKorvaneDoc& doc, const ShapedPieces& pieces, const PieceOrigins& origins,
                 std::string* refusal = nullptr);

// Whether row index `row` of plane 0 holds a racked transfer; false outside the canvas.
bool HasRackedTransfer(const DesignGrids& grids, int row);
// For the 1-based rows first … last: every row index n (from first − 1, 0 ≤ n < height − 1)
// holding a racked transfer gets the speed in strip column 35 of row n + 1.
void SetTransferRowSpeed(const DesignGrids& grids, int first, int last, int speed);
// The first cell holding `code`, column by column from the left (or the right), each from
// row 0 up: it and the count − 1 cells beside it (inwards, cut to the row) become 1, bound
// to the carrier of the next cell inwards when that cell is bound. The 1-based row, −1
// when no cell holds the code.
int FindMarkRow(const DesignGrids& grids, int count, bool fromRight, uint8_t code);

// The top of a piece without neck row: the head yarn's left overhang copied down two rows
// (neck modes other than 12 and 16), the top body rows closed on the front bed (16) or
// their carrier cells closed (12), knitted by the piece's Gauze1.
void CopyOverhangRows(CKorvaneDoc& doc, const PieceResult& made, int piece, int x, int y);
void FinishTopOnFront(CKorvaneDoc& doc, const PieceResult& made, int piece, int x, int y);
void FinishTopYarnCodes(CKorvaneDoc& doc, const PieceResult& made, int piece, int x, int y);

}  // namespace korvane

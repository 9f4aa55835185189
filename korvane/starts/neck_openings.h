#pragma once
// The neck-opening generators: each turns the part of a placed piece above its neck row
// into a knittable opening, on the document's planes and strip. x, y is the piece
// origin (1-based column of its leftmost column, 1-based row of its bottom row); `made`
// is what "执行" made of the piece: its settings, and the point lists and overhang that
// some generators read (a step whose list is empty is skipped). A piece without a neck
// row is left as it is. Each returns false when the neck does not fit the canvas, a
// carrier is not 1-16 or the canvas has no room for the rows it inserts; the grids are
// then part-written and the caller discards them.

#include "korvane/shaping/piece_result.h"

namespace korvane {

class CKorvaneDoc;

// Neck mode 3: two carriers in split rows (or alternating blocks), a waste block across
// the neck base.
bool MakeSplitNeck(CKorvaneDoc& doc, const PieceResult& made, int piece, int x, int y);

// Neck mode 13: like mode 3 with the second yarn on the right and the waste strip that
// carries a shoulder row over.
bool MakeSplitNeckSecondYarn(CKorvaneDoc& doc, const PieceResult& made, int piece, int x, int y);

// Neck modes 3 and 13 whose V-neck tables mix shoulder rows with other shaping.
bool MakeShoulderNeck(CKorvaneDoc& doc, const PieceResult& made, int piece, int x, int y);

// Neck mode 4: a V-neck narrower than three needles whose first narrowings, up to the
// hollow length, are knitted in alternating blocks.
bool MakeHollowVNeck(CKorvaneDoc& doc, const PieceResult& made, int piece, int x, int y);

// Neck mode 14: mode 4 in blocks of 4 rows with both carriers and their pairs.
bool MakeHollowVNeckPairs(CKorvaneDoc& doc, const PieceResult& made, int piece, int x, int y);

// Neck mode 5: one pair of shoulder blocks (or blocks all the way), split rows, a base of
// ten rows knitted by carrier 1 and tied to the left shoulder, two drop rows.
bool MakeTiedBaseNeck(CKorvaneDoc& doc, const PieceResult& made, int piece, int x, int y);

// Neck mode 15: split rows alternating between two carriers and their pairs, a waste block.
bool MakeSplitNeckPairs(CKorvaneDoc& doc, const PieceResult& made, int piece, int x, int y);

// Neck mode 17: the paired split rows of mode 15 with the tied base of mode 5.
bool MakeTiedBaseNeckPairs(CKorvaneDoc& doc, const PieceResult& made, int piece, int x, int y);

// Neck mode 18: the paired split rows of mode 15 closed by a V point.
bool MakePointNeckPairs(CKorvaneDoc& doc, const PieceResult& made, int piece, int x, int y);

// Neck mode 12: the right shoulder moved to the jacquard pairs of its carriers.
bool MakeJacquardNeck(CKorvaneDoc& doc, const PieceResult& made, int piece, int x, int y);

// Neck mode 16: the top of the body rebound to the carriers in use on each side.
bool MakeIntarsiaNeck(CKorvaneDoc& doc, const PieceResult& made, int piece, int x, int y);

// Neck mode 7 with two systems / one system: the base closed by a transfer sequence.
bool MakeTransferNeck(CKorvaneDoc& doc, const PieceResult& made, int piece, int x, int y);
bool MakeTransferNeck1(CKorvaneDoc& doc, const PieceResult& made, int piece, int x, int y);

// Neck mode 8: the right shoulder lifted by one row, one change of carrier.
bool MakeLiftedNeck(CKorvaneDoc& doc, const PieceResult& made, int piece, int x, int y);

// Neck mode 6: alternating shoulder blocks only.
bool MakeStaggeredNeck(CKorvaneDoc& doc, const PieceResult& made, int piece, int x, int y);

// Neck mode 9: split rows or blocks closed by a V point.
bool MakePointNeck(CKorvaneDoc& doc, const PieceResult& made, int piece, int x, int y);

// Neck mode 10: a neck of shoulder edges only, the right shoulder lifted.
bool MakeShoulderOnlyNeck(CKorvaneDoc& doc, const PieceResult& made, int piece, int x, int y);

}  // namespace korvane

#pragma once
// The neck-opening generators: each turns the part of a placed piece above its neck row
// into a knittable opening, on the document's planes and strip. x, y is the piece
// origin (1-based column of its leftmost column, 1-based row of its bottom row); form
// is the shaping form, null when there is none (the steps that read its point lists or
// overhangs are then skipped). A piece without a neck row is left as it is. Each
// returns false when the neck does not fit the canvas, a carrier is not 1-16 or the
// canvas has no room for the rows it inserts; the grids are then part-written and the
// caller discards them.

namespace korvane {

class CKorvaneDoc;
class CMould;

// Neck mode 3: two carriers in split rows (or alternating blocks), a waste block across
// the neck base.
bool MakeSplitNeck(CKorvaneDoc& doc, const CMould* form, int piece, int x, int y);

// Neck mode 13: like mode 3 with the second yarn on the right and the waste strip that
// carries a shoulder row over.
bool MakeSplitNeckSecondYarn(CKorvaneDoc& doc, const CMould* form, int piece, int x, int y);

// Neck modes 3 and 13 whose V-neck tables mix shoulder rows with other shaping.
bool MakeShoulderNeck(CKorvaneDoc& doc, const CMould* form, int piece, int x, int y);

}  // namespace korvane

#pragma once
// Inner adds ("内加"): needles added inside a piece. Their points get tuck codes and,
// with a right inner-add column, the rows between the columns split into a left part
// and a right part one row lower, knitted by two carriers in split rows. x, y is the
// piece origin (1-based column of its leftmost column, 1-based row of its bottom row).

#include "korvane/shaping/shaping_settings.h"

namespace korvane {

class CKorvaneDoc;
class CShapeOutline;

// The inner adds of the outline's two inner-add columns, with the carriers and the
// transfer section of the piece's settings. False when the canvas has no
// room for the row it inserts; the grids are then part-written and the caller discards
// them.
bool MakeInnerAdds(CKorvaneDoc& doc, const ShapingSettings& settings, int piece, int x, int y,
                   const CShapeOutline& outline);

}  // namespace korvane

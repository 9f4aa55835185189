#pragma once
// The finishing sections of a placed piece: rows inserted above each side's final
// bind-off ("落布收") that knit its needles a few more rows and drop them. x, y is the
// piece origin (1-based column of its leftmost column, 1-based row of its bottom row).
// Each returns false when the canvas has no room for the rows it inserts; the grids are
// then part-written and the caller discards them. `settings` are those the piece was
// made with.

#include "korvane/shaping/shaping_settings.h"

namespace korvane {

class CKorvaneDoc;

// One system: 15 rows of 8 and 2 rows of 15 over each side's needles.
bool MakeFinish(CKorvaneDoc& doc, const ShapingSettings& settings, int piece, int x, int y);

// Two systems: a 16-row block per side with its carriers; a side with a needle total
// placed in the left-first order also clears its needles above the block.
bool MakeFinishPair(CKorvaneDoc& doc, const ShapingSettings& settings, int piece, int x, int y);

// Two systems around a neck: the 16-row blocks when the right side goes first, else
// waste-yarn sections on both sides.
bool MakeFinishNeckSide(CKorvaneDoc& doc, const ShapingSettings& settings, int piece, int x, int y);

// Two systems without a neck of its own: the 16-row blocks when the right side goes
// first, else sections knitted in the waste carriers. Nothing without a left final
// bind-off.
bool MakeFinishSingle(CKorvaneDoc& doc, const ShapingSettings& settings, int piece, int x, int y);

}  // namespace korvane

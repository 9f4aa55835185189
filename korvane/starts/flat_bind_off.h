#pragma once
// Flat bind-off blocks ("平收"): the rows of transfers, inserted right above each side's
// flat bind-off row, that close its needles one by one in the shape [PType] PType of the
// piece's settings picks. x, y is the piece origin (1-based column of its leftmost
// column, 1-based row of its bottom row). Each returns false when the canvas has no room
// for a block's rows; the grids are then part-written and the caller discards them.

#include "korvane/shaping/shaping_settings.h"

namespace korvane {

class CKorvaneDoc;

// The blocks of a one-system piece.
bool MakeFlatBindOff(CKorvaneDoc& doc, const ShapingSettings& settings, int piece, int x, int y);

// The blocks of a two-system piece, with the carriers of their rows.
bool MakeFlatBindOff2(CKorvaneDoc& doc, const ShapingSettings& settings, int piece, int x, int y);

}  // namespace korvane

#pragma once
// The hollow of a V-neck narrower than three needles: how many blocks of rows its first
// narrowings take.

#include "korvane/document/shape_records.h"

namespace korvane {

// Walks the left V-neck table until the narrowing ('F' or '-') reaches `hollowLength`
// needles and returns the number of blocks of `blockHeight` rows (always even) that
// knit the rows up to there; 0 for an empty table.
int HollowBlocks(const ShapeRowList& vneckLeft, int hollowLength, int blockHeight);

}  // namespace korvane

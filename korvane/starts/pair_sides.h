#pragma once
// The paired-carrier necks (modes 14, 15, 17, 18) knit each shoulder's split rows with a
// carrier of the left (Gauze1, Gauze2) beside a pair carrier on the right (YARN1_PAIR,
// YARN2_PAIR), and in a row both knit, both must stand on one side. Where each stands
// depends on the rows below: the body's rows, the inner adds and bind-offs inserted, the
// left shoulder's head start, the hollow's blocks. So the expanded piece is planned as
// the compile plans it, and a pair that arrives on the other side from its partner is
// turned first: a row of its own in which it crosses the right shoulder without knitting
// ("前床无选针").

#include "korvane/shaping/piece_result.h"

namespace korvane {

class CKorvaneDoc;

// The piece's paired split rows brought to knittable sides. False when the canvas has no
// room for a row it needs. Pieces with other necks, and designs the planning refuses
// (the compile then names the fault), are left as they are.
bool TurnPairsToTheirPartners(CKorvaneDoc& doc, const PieceResult& made, int piece, int x, int y);

}  // namespace korvane

#pragma once

namespace korvane {

class CKorvaneDoc;

// Places the piece of width w on a bed of N needles in the document's expansion
// parameters before a compile. Without enabled continuation pieces the piece is
// centred as expansion segment 1. With one enabled continuation piece (a second piece
// beside the first), the two pieces lie side by side around the bed's middle, 26 empty
// needles apart: the continuation piece and segment 2 at N / 2 + 11 onwards, segment 1
// left of the gap. Nothing changes when more pieces are enabled or the two do not fit
// side by side from needle 1 on.
void FillExpandParam(CKorvaneDoc& doc, int N, int w);

}  // namespace korvane

#pragma once
// Writers that the shape expansion runs on the body of a placed piece: edge pulling
// ("抽边") between the 'K' and 'T' steps of the outline edges and the hang line ("吊线")
// at their first 'D' step. x, y is the piece origin (1-based column of its leftmost
// column, 1-based row of its bottom row).

namespace korvane {

class CKorvaneDoc;
struct PieceResult;

// Moves each side's edge stitches one needle outwards between the edge-pull start and
// stop rows "执行" made for the piece (when 0 ≤ start < stop), leaving an empty needle
// second from the edge: 101 / 71 on the start row, 71 / 101 on the stop row.
void MakeEdgePull(CKorvaneDoc& doc, const PieceResult& made, int piece, int y);

// The hang line of each side with a 'D' step: one row inserted above it in the planes and
// the strip, a 1 and a 186 below and three 15 in the new row, the left side first. False
// when the canvas has no room for a row; the left side's row may then be in.
bool MakeHangLine(CKorvaneDoc& doc, int piece, int x, int y);

}  // namespace korvane

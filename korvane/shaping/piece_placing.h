#pragma once
// The design's pieces put down, moved and let go, each as one undo step of the design
// (its pieces, and layer 0 and the strip where cells are written).

#include "korvane/shaping/piece_shaping.h"
#include "platform/win/types.h"

namespace korvane {

class CKorvaneDoc;

// The executed piece placed at `origin`: its mask and, with `cells`, its rib, codes and
// strip rows written over what layer 0 and the strip hold now, which the piece keeps as
// the ground a move writes it on again. Nothing for a piece not executed.
void PlacePiece(CKorvaneDoc& doc, PieceShaping& shaping, int piece, zt::POINT origin, bool cells);

// Whether the placed piece may move: layer 0 and the strip are as its last writing left
// them, so that the move takes back only the piece's own writing.
bool CanMovePiece(const CKorvaneDoc& doc, int piece);

// The placed piece written again at `to` on its ground, its mask with it. False, and
// nothing changed, when it cannot move (CanMovePiece) or its ground no longer fits the
// canvas.
bool MovePiece(CKorvaneDoc& doc, PieceShaping& shaping, int piece, zt::POINT to, bool cells);

// Command 36023 "取消成型区域": both pieces lie nowhere any more (what they were made of
// stays, to be placed again).
void CancelShapeRegion(CKorvaneDoc& doc);

}  // namespace korvane

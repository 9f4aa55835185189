/*
 * Lifting a piece drops its origin, which alone makes it unplaced, while its result and outline
 * stay.
 */
#include "korvane/document/placed_pieces.h"

namespace korvane {

bool ShapedPiece::Placed() const { return origin.has_value() && outline != nullptr; }

bool AnyPlaced(const ShapedPieces& pieces) { return pieces[0].Placed() || pieces[1].Placed(); }

void ShapedPiece::Lift() {
    origin.reset();
    mask.reset();
    ground.reset();
    written = 0;
}

}  // namespace korvane

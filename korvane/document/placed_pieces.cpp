#include "korvane/document/placed_pieces.h"

namespace korvane {

bool ShapedPiece::Placed() const { return origin.has_value() && outline != nullptr; }

void ShapedPiece::Lift() {
    origin.reset();
    mask.reset();
    ground.reset();
    writtenAt = {};
}

}  // namespace korvane

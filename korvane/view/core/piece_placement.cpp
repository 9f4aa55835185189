/*
 * Checks and clamps a piece's position in 1-based cells.
 */
#include "korvane/view/core/piece_placement.h"

#include <algorithm>

namespace korvane {

bool PieceFits(int32_t width, int32_t height, zt::POINT origin, const PieceShape& shape) {
    // The origin cell counts: 10 columns from column 91 end at 100.
    return height >= origin.y + shape.height - 1 && width >= origin.x + shape.width - 1;
}

zt::POINT ClampPieceOrigin(zt::POINT origin, int32_t width, int32_t height, int32_t outlineWidth,
                           int32_t outlineHeight) {
    // The upper bound wins: width 10 and outline 12 give column -1.
    origin.x = std::min(std::max(origin.x, 1), width - outlineWidth + 1);
    origin.y = std::max(std::min(origin.y, height - outlineHeight + 1), 1);
    return origin;
}

}  // namespace korvane

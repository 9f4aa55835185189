// The shaped piece's fit on the canvas and the clamp of a moved piece.

#include "korvane/view/core/piece_placement.h"

#include <gtest/gtest.h>

namespace korvane {
namespace piece_placement_test {

TEST(PieceFits, APieceOneCellTooLargeIsRefused) {
    // A 30 × 20 canvas; the piece's lowest-left cell at (11, 6).
    const zt::POINT origin{11, 6};
    EXPECT_TRUE(PieceFits(30, 20, origin, {.width = 20, .height = 15}));
    EXPECT_FALSE(PieceFits(30, 20, origin, {.width = 21, .height = 15}));
    EXPECT_FALSE(PieceFits(30, 20, origin, {.width = 20, .height = 16}));
}

TEST(PieceOrigin, AMovedPieceStaysOnTheCanvas) {
    struct Case {
        zt::POINT origin;
        int32_t outlineHeight;
        zt::POINT clamped;
    };
    const Case cases[] = {
        {{-3, 40}, 5, {1, 16}},
        {{25, -2}, 5, {21, 1}},
        {{7, 8}, 5, {7, 8}},
        {{7, 8}, 25, {7, 1}},  // an outline taller than the canvas keeps row 1
    };
    for (const Case& c : cases) {
        const zt::POINT at = ClampPieceOrigin(c.origin, 30, 20, 10, c.outlineHeight);
        EXPECT_EQ(at.x, c.clamped.x) << c.origin.x << ", " << c.origin.y;
        EXPECT_EQ(at.y, c.clamped.y) << c.origin.x << ", " << c.origin.y;
    }
}

}  // namespace piece_placement_test
}  // namespace korvane

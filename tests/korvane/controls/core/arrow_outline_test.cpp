#include "korvane/controls/core/arrow_outline.h"

#include <gtest/gtest.h>

namespace arrow_outline_test {

using korvane::OutlinePoint;

TEST(ArrowOutlineTest, RightWhenWiderDownOtherwise) {
    const struct {
        int l, t, r, b;
        std::array<OutlinePoint, 7> points;
    } cases[] = {
        // 9 × 6: a right arrow; 0.66 × 9 = 5.94 and 0.66 × 6 + 1 = 4.96 cut down.
        {0, 0, 9, 6, {{{0, 2}, {5, 2}, {5, 0}, {9, 3}, {5, 6}, {5, 4}, {0, 4}}}},
        // 6 × 10: a down arrow.
        {0, 0, 6, 10, {{{1, 0}, {1, 6}, {0, 6}, {3, 10}, {6, 6}, {4, 6}, {4, 0}}}},
        // Square: down.
        {0, 0, 10, 10, {{{2, 0}, {2, 6}, {0, 6}, {5, 10}, {10, 6}, {7, 6}, {7, 0}}}},
        // Away from the origin the fractions add to the left and top.
        {2, 3, 12, 9, {{{2, 5}, {8, 5}, {8, 3}, {12, 6}, {8, 9}, {8, 7}, {2, 7}}}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(korvane::ArrowOutline(c.l, c.t, c.r, c.b), c.points)
            << c.l << "," << c.t << "," << c.r << "," << c.b;
}

}  // namespace arrow_outline_test

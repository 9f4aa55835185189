// The cross-hair's lines and the carriage-direction arrow.

#include "korvane/view/core/cross_hair.h"

#include <gtest/gtest.h>

#include <vector>

#include "korvane/document/korvane_doc.h"

namespace korvane {
namespace cross_hair_test {

// The scroll offsets 35 and 47 leave 15 and 7 pixels of a 20-pixel cell, so the pointer at (10,
// 12) gives lines at 25 and 19. A pointer outside the client sets x to -1, but y is still
// computed: 80 becomes 87. The direction is read from the strip at the 1-based row, and rows
// outside 1-40 give 0.
TEST(CrossHair, LinesFollowThePointerShiftedByTheScrolledPartOfACell) {
    const ViewMetrics m{50, 40, 20, 100, 80, 35, 47};
    std::vector<uint8_t> strip(kStripStride * 40, 0);
    strip[1 * kStripStride + ZT_OPT::kGauzeDrt] = 2;
    struct Case {
        zt::POINT mouse;
        int32_t row;
        CrossHair want;
    };
    const Case cases[] = {
        {{10, 12}, 1, {25, 19, 0}},  {{10, 12}, 2, {25, 19, 2}},
        {{-3, 12}, 2, {-1, 19, 2}},   // left of the client: no vertical line
        {{100, 12}, 1, {-1, 19, 0}},  // the client's right edge is outside
        {{10, 80}, 1, {-1, 87, 0}},  {{10, 12}, 0, {25, 19, 0}},  // no row
        {{10, 12}, 41, {25, 19, 0}},
    };
    for (const Case& c : cases) {
        const CrossHair got = GetCrossHair(m, c.mouse, strip.data(), c.row);
        EXPECT_EQ(got.x, c.want.x) << c.mouse.x << "," << c.mouse.y;
        EXPECT_EQ(got.y, c.want.y) << c.mouse.x << "," << c.mouse.y;
        EXPECT_EQ(got.direction, c.want.direction) << c.row;
    }
}

// The design covers x 0-99 and y 0-79, so (99, 79) is its last pixel and 100 or 80 is already off
// it. The shown flag is cleared only for a pointer inside the client; at x = -3 it stays set.
TEST(CrossHair, NoneWithThePointerInTheClientButOffTheDesign) {
    // 5 x 4 cells of 20 pixels (100 x 80) in a client of 200 x 160.
    const ViewMetrics m{5, 4, 20, 200, 160, 0, 0};
    std::vector<uint8_t> strip(kStripStride * 4, 1);
    const struct {
        zt::POINT mouse;
        bool shown;
    } cases[] = {{{99, 79}, true},
                 {{100, 10}, false},
                 {{10, 80}, false},
                 {{150, 120}, false},
                 {{-3, 12}, true}};
    for (const auto& c : cases) {
        EXPECT_EQ(GetCrossHair(m, c.mouse, strip.data(), 1).shown, c.shown)
            << c.mouse.x << "," << c.mouse.y;
    }
    // DrawCrossHair must honour a cleared shown flag by leaving every pixel as it was.
    const draw::Raster before(200, 160, 0x102030);
    draw::Raster r = before;
    CrossHair none = GetCrossHair(m, {150, 120}, strip.data(), 1);
    DrawCrossHair(r, none, draw::kWhite);
    for (int y = 0; y < r.height(); ++y)
        for (int x = 0; x < r.width(); ++x) ASSERT_EQ(r.At(x, y), before.At(x, y));
}

// The lines are XORed onto the ground, so their crossing, hit twice, returns to the ground colour.
// The arrow head is painted in plain white instead, which is why its tip differs from the rest of
// the horizontal line it lies on. Direction 1 points right, 2 points left and 0 draws no head.
TEST(CrossHair, XorCrossAndArrowHead) {
    const uint32_t ground = 0x102030;
    for (const uint8_t direction : {uint8_t{0}, uint8_t{1}, uint8_t{2}}) {
        draw::Raster r(80, 40, ground);
        DrawCrossHair(r, {40, 20, direction}, draw::kWhite);
        EXPECT_EQ(r.At(5, 20), ground ^ draw::kWhite);
        EXPECT_EQ(r.At(40, 35), ground ^ draw::kWhite);
        EXPECT_EQ(r.At(40, 20), ground);  // crossed twice
        // The tip 20 pixels to the side, the arms ending 10 pixels from the line.
        EXPECT_EQ(r.At(60, 20), direction == 1 ? draw::kWhite : ground ^ draw::kWhite);
        EXPECT_EQ(r.At(20, 20), direction == 2 ? draw::kWhite : ground ^ draw::kWhite);
        // These samples lie off both lines, such as (52, 16), 8 pixels back from the right tip and
        // 4 from the line. They show bare ground unless the head on their side is drawn.
        EXPECT_EQ(r.At(52, 16), direction == 1 ? draw::kWhite : ground);
        EXPECT_EQ(r.At(55, 23), direction == 1 ? draw::kWhite : ground);
        EXPECT_EQ(r.At(25, 23), direction == 2 ? draw::kWhite : ground);
        EXPECT_EQ(r.At(24, 18), direction == 2 ? draw::kWhite : ground);
    }
}

}  // namespace cross_hair_test
}  // namespace korvane

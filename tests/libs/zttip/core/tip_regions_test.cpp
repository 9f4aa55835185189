/*
 * Checks how a tip's box is split into a body, a triangular anchor and a shadow, and which pixels
 * the resulting regions hold. MakeTipShape works out the geometry from box size, cursor,
 * direction, style and size table; TipBodyRegion and TipShadowRegion turn that shape into lists of
 * rectangles, which the tests probe point by point.
 */
#include "libs/zttip/core/tip_regions.h"

#include <gtest/gtest.h>

namespace tip_regions_test {

using namespace zttip;

const TipSizeTable kBalloon = TipSizePreset(true);

TEST(TipShape, BalloonAboveRightHasItsAnchorBelowTheBody) {
    // A 78 x 59 tip (shadow included) with the cursor where PlaceTip puts it.
    const TipShape s = MakeTipShape({78, 59}, {16, 59}, 1, 0x27, kBalloon);
    // The width is 78 less the shadow's 4 plus 1, so 75; the height is 59 less shadow 4 and anchor
    // 16 plus 1, so 40.
    EXPECT_EQ(s.body, (TipRect{0, 0, 75, 40}));
    EXPECT_EQ(s.corner, (TipSize{16, 16}));
    // The first point is the cursor; the other two lie on the body's last row, 39, and are 12
    // apart.
    EXPECT_EQ(s.anchor, (std::vector<TipPoint>{{16, 59}, {16, 39}, {28, 39}}));
    EXPECT_TRUE(s.shadow);
    EXPECT_EQ(s.shadowOffset, (TipPoint{4, 4}));

    const TipRegion tip = TipBodyRegion(s);
    EXPECT_FALSE(RegionContains(tip, {0, 0}));  // rounded corner
    EXPECT_FALSE(RegionContains(tip, {74, 39}));
    EXPECT_TRUE(RegionContains(tip, {8, 0}));
    EXPECT_TRUE(RegionContains(tip, {0, 20}));
    EXPECT_TRUE(RegionContains(tip, {74, 20}));
    // At row 50 the triangle has narrowed to 12 * 9 / 20, about 5 pixels from x = 16, so 17 is
    // inside and 26 is not.
    EXPECT_TRUE(RegionContains(tip, {17, 50}));  // anchor
    EXPECT_FALSE(RegionContains(tip, {26, 50}));
    EXPECT_FALSE(RegionContains(tip, {40, 50}));

    const TipRegion shadow = TipShadowRegion(s);
    EXPECT_TRUE(RegionContains(shadow, {78, 24}));
    EXPECT_FALSE(RegionContains(tip, {78, 24}));
    // This is the anchor point {17, 50} moved by the shadow offset of 4 each way.
    EXPECT_TRUE(RegionContains(shadow, {21, 54}));
}

TEST(TipShape, AnchorPointsForEachDirection) {
    struct Case {
        uint32_t direction;
        TipPoint cursor;
        TipRect body;
        std::vector<TipPoint> anchor;
    } cases[] = {
        {0, {58, 59}, {0, 0, 75, 40}, {{58, 59}, {58, 39}, {46, 39}}},
        {1, {16, 59}, {0, 0, 75, 40}, {{16, 59}, {16, 39}, {28, 39}}},
        {2, {58, 0}, {0, 16, 75, 56}, {{58, 0}, {58, 16}, {46, 16}}},
        {3, {16, 0}, {0, 16, 75, 56}, {{16, 0}, {16, 16}, {28, 16}}},
    };
    for (const Case& c : cases) {
        const TipShape s = MakeTipShape({78, 59}, c.cursor, c.direction, 0x27, kBalloon);
        // Directions 0 and 1 keep the body at the top; 2 and 3 push it down by the anchor's 16
        // rows. The even directions run the anchor's base to the left, from 58 to 46.
        EXPECT_EQ(s.body, c.body) << c.direction;
        EXPECT_EQ(s.anchor, c.anchor) << c.direction;
    }
    // Below right: the anchor rises above the body.
    const TipRegion tip = TipBodyRegion(MakeTipShape({78, 59}, {16, 0}, 3, 0x27, kBalloon));
    EXPECT_TRUE(RegionContains(tip, {17, 8}));
    EXPECT_FALSE(RegionContains(tip, {26, 8}));
    EXPECT_FALSE(RegionContains(tip, {40, 8}));
}

TEST(TipShape, PlainPresetIsAPlainRectangleWithoutAnchorOrShadow) {
    // Text 50 x 15 with margins 3 and 1: 56 x 17.
    const TipShape s = MakeTipShape({56, 17}, {0, 17}, 1, 0x27, TipSizePreset(false));
    EXPECT_EQ(TipBodyRegion(s), (TipRegion{{0, 0, 57, 18}}));
    // The loop accepts an empty shadow region as well as one that coincides with the body.
    for (const TipRect& r : TipShadowRegion(s)) EXPECT_EQ(r, (TipRect{0, 0, 57, 18}));
}

TEST(TipShape, StylesWithoutAnchorShadowOrRoundingLeaveThemOut) {
    const TipShape s = MakeTipShape({78, 59}, {16, 59}, 1, 0, kBalloon);
    // Without the shadow style its 4 pixels stay in the body, but the anchor's 16 rows are taken
    // off even though no anchor is drawn: 59 - 16 + 1 = 44.
    EXPECT_EQ(s.body, (TipRect{0, 0, 79, 44}));
    EXPECT_TRUE(s.anchor.empty());
    EXPECT_TRUE(TipShadowRegion(s).empty());
    EXPECT_EQ(TipBodyRegion(s), (TipRegion{{0, 0, 79, 44}}));
}

TEST(RoundRectRegion, CornersAreQuarterEllipses) {
    const TipRegion r = RoundRectRegion({0, 0, 20, 20}, {8, 8});
    // Symmetric: each row's span mirrors across the middle, and the middle rows are full.
    for (const TipRect& band : r) {
        // Right is exclusive, so a band starting at 2 must end at 18 in this 20-pixel box.
        EXPECT_EQ(band.left, 20 - band.right);
        EXPECT_GE(band.left, 0);
    }
    EXPECT_TRUE(RegionContains(r, {0, 4}));
    EXPECT_TRUE(RegionContains(r, {19, 15}));
    EXPECT_FALSE(RegionContains(r, {0, 0}));
    EXPECT_FALSE(RegionContains(r, {19, 19}));
    // The curve reaches the edge 4 pixels from the corner, half of the corner size 8.
    EXPECT_TRUE(RegionContains(r, {4, 0}));
}

}  // namespace tip_regions_test

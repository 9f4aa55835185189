#include "libs/simpanel/core/panel_switches.h"

#include <gtest/gtest.h>

namespace panel_switches_test {

using namespace simpanel;
using zt::RGB;

TEST(PanelSwitchesTest, ASecondClickTurnsASwitchOffAgain) {
    EXPECT_EQ(Flipped(0), 1);
    EXPECT_EQ(Flipped(Flipped(0)), 0);
    EXPECT_EQ(Flipped(7), 0);  // any nonzero flag is on
    EXPECT_EQ(StateInterior(1), RGB(255, 255, 0));
    EXPECT_EQ(StateInterior(-3), RGB(255, 255, 0));
    EXPECT_EQ(StateInterior(0), std::nullopt);
}

TEST(PanelSwitchesTest, LampIsTheSquareOfTheShorterSide) {
    const struct {
        int w, h, side, centre, radius;
    } cases[] = {{20, 14, 14, 7, 6}, {13, 30, 13, 6, 5}, {0, 5, 0, 0, -1}};
    for (const auto& c : cases) {
        const LampShape s = LampShapeOf(c.w, c.h);
        EXPECT_EQ(s.side, c.side);
        EXPECT_EQ(s.cx, c.centre);
        EXPECT_EQ(s.cy, c.centre);
        EXPECT_EQ(s.radius, c.radius);
    }
}

TEST(PanelSwitchesTest, RimIsBrightTowardsTheUpperLeftAndDarkOpposite) {
    const zt::COLORREF white = RGB(255, 255, 255), black = RGB(0, 0, 0);
    EXPECT_EQ(RimColour(-10, -10, white, black), RGB(254, 254, 254));  // 0.0004 rad off the light
    EXPECT_EQ(RimColour(10, 10, white, black), RGB(0, 0, 0));
    // Across the light the weight is about one half (the light lies 0.0004 rad off the
    // diagonal); channels are truncated.
    EXPECT_EQ(RimColour(10, -10, RGB(200, 100, 0), RGB(0, 0, 100)), RGB(100, 50, 49));
}

}  // namespace panel_switches_test

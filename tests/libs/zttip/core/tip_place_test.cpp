#include "libs/zttip/core/tip_place.h"

#include <gtest/gtest.h>

#include <string>

namespace tip_place_test {

using namespace zttip;

const TipSizeTable kBalloon = TipSizePreset(true);
constexpr TipSize kScreen{1920, 1080};
constexpr uint32_t kShadow = kTipStyleShadow;

TEST(PlaceTip, TurnsToTheOtherSideWhereTheTipWouldLeaveTheScreen) {
    struct Case {
        TipPoint cursor;
        TipSize size;
        uint32_t direction;
        uint32_t style;
        TipPlacement want;
    } cases[] = {
        // Above right: the anchor offset left of the cursor.
        {{500, 500}, {200, 100}, 1, 0, {{484, 400, 684, 500}, 1}},
        // Near the right edge: opens to the left.
        {{1850, 500}, {200, 100}, 1, 0, {{1666, 400, 1866, 500}, 0}},
        // Near the top: opens below.
        {{500, 50}, {200, 100}, 1, 0, {{484, 50, 684, 150}, 3}},
        // Near the left edge the left side cannot start before 0.
        {{5, 500}, {200, 100}, 1, 0, {{0, 400, 200, 500}, 1}},
        // Direction 0 turns right near the left edge.
        {{100, 500}, {200, 100}, 0, 0, {{84, 400, 284, 500}, 1}},
        // Direction 2 near the bottom: above left; the right side stays on the screen.
        {{1915, 1000}, {200, 100}, 2, 0, {{1720, 900, 1920, 1000}, 0}},
        // Too wide for either side: the turned result is kept.
        {{500, 500}, {2000, 100}, 1, 0, {{516 - 2000, 400, 516, 500}, 0}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PlaceTip(c.cursor, c.size, c.direction, kScreen, c.style, kBalloon), c.want)
            << c.cursor.x << "," << c.cursor.y << " d" << c.direction;
    }
}

TEST(PlaceTip, ShadowMovesTipsOpeningToTheLeft) {
    EXPECT_EQ(PlaceTip({500, 500}, {200, 100}, 0, kScreen, kShadow, kBalloon),
              (TipPlacement{{320, 404, 520, 504}, 0}));
    EXPECT_EQ(PlaceTip({500, 500}, {200, 100}, 2, kScreen, kShadow, kBalloon),
              (TipPlacement{{320, 504, 520, 604}, 2}));
    EXPECT_EQ(PlaceTip({500, 500}, {200, 100}, 1, kScreen, kShadow, kBalloon),
              (TipPlacement{{484, 400, 684, 500}, 1}));
}

TEST(TipBoxSize, AddsIconMarginsAnchorAndShadow) {
    // Text 50 x 15: 50 + 24 + 4 by 15 + 16 + 24 + 4.
    EXPECT_EQ(TipBoxSize({50, 15}, {}, 0x27, kBalloon), (TipSize{78, 59}));
    EXPECT_EQ(TipBoxSize({50, 15}, {}, 0x25, kBalloon), (TipSize{74, 55}));
    // A 32 x 32 icon beside the text: its width and one margin more; the taller height.
    EXPECT_EQ(TipBoxSize({50, 15}, {32, 32}, 0x27, kBalloon), (TipSize{50 + 32 + 12 + 28, 32 + 44}));
    // An icon alone takes no margin between.
    EXPECT_EQ(TipBoxSize({0, 0}, {32, 32}, 0x25, kBalloon), (TipSize{56, 72}));
    // Plain: margins 3 and 1, no anchor, no shadow offsets.
    EXPECT_EQ(TipBoxSize({50, 15}, {}, 0x27, TipSizePreset(false)), (TipSize{56, 17}));
}

TEST(PrepareTipSize, AppliesThePresetOfTheToolAndMeasures) {
    TipTools tools;
    std::string measured;
    const TipMeasurer measure{[&](std::string_view text) {
                                  measured = text;
                                  return TipSize{static_cast<int32_t>(text.size()) * 10, 15};
                              },
                              [](uint32_t icon) { return TipSize{static_cast<int32_t>(icon), 20}; }};

    tagToolInfo plain{.id = kTipPlainId, .text = "abc", .style = 0x27};
    EXPECT_EQ(PrepareTipSize(tools, plain, measure), (TipSize{36, 17}));
    EXPECT_EQ(tools.Sizes(), TipSizePreset(false));
    EXPECT_EQ(measured, "abc");

    tagToolInfo balloon{.icon = 16, .text = "abcd", .style = 0x27};
    EXPECT_EQ(PrepareTipSize(tools, balloon, measure), (TipSize{40 + 16 + 12 + 28, 20 + 44}));
    EXPECT_EQ(tools.Sizes(), TipSizePreset(true));

    // Neither text nor icon: nothing to show, nothing measured.
    measured = "untouched";
    EXPECT_FALSE(PrepareTipSize(tools, tagToolInfo{}, measure).has_value());
    EXPECT_EQ(measured, "untouched");
}

}  // namespace tip_place_test

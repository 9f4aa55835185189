/*
 * Checks the tool list together with the defaults, colours, sizes and delays kept beside it. Tools
 * are added and looked up by window and rectangle, setters change either a default or one tool's
 * override, and Merged combines both into the record a tip is shown with. List order matters
 * throughout, since tools are addressed by index and lookup takes the first match.
 */
#include "libs/zttip/core/tip_tools.h"

#include <gtest/gtest.h>

namespace tip_tools_test {

using namespace zttip;

TEST(TipTools, DefaultsAndPresets) {
    TipTools tools;
    EXPECT_EQ(tools.Defaults().style, 0x27u);
    EXPECT_EQ(tools.Defaults().direction, 1u);
    EXPECT_EQ(tools.Defaults().behaviour, 0u);
    EXPECT_EQ(tools.Defaults().effect, 0u);
    EXPECT_EQ(tools.Defaults().effectStep, 2u);
    EXPECT_EQ(tools.ShowDelay(), 100u);
    EXPECT_EQ(tools.HideDelay(), 5000u);
    EXPECT_EQ(tools.Sizes(), (TipSizeTable{16, 16, 12, 12, 4, 4, 12, 16, 16, 1, 1}));
    tools.SetSizePreset(false);
    EXPECT_EQ(tools.Sizes(), (TipSizeTable{0, 0, 3, 1, 0, 0, 0, 0, 0, 1, 1}));

    // The arguments land in fixed slots: the first in 17 and 25, the second in 18 to 20, the third
    // in 24. The other slots checked here don't depend on them.
    const TipColorTable c = DefaultTipColours(0x111111, 0x222222, 0x333333);
    EXPECT_EQ(c[0], 0x000000u);
    EXPECT_EQ(c[1], 0x800000u);
    EXPECT_EQ(c[14], 0xC0C0C0u);
    EXPECT_EQ(c[15], 0xFFFFFFu);
    EXPECT_EQ(c[16], 0u);
    EXPECT_EQ(c[17], 0x111111u);
    EXPECT_EQ(c[18], 0x222222u);
    EXPECT_EQ(c[19], 0x222222u);
    EXPECT_EQ(c[20], 0x222222u);
    EXPECT_EQ(c[21], 0xEE0000u);
    EXPECT_EQ(c[22], 0x8B1A55u);
    EXPECT_EQ(c[23], 0x0000FFu);
    EXPECT_EQ(c[24], 0x333333u);
    EXPECT_EQ(c[25], 0x111111u);
}

TEST(TipTools, InfoColoursStayDarkOnLight) {
    struct Case {
        COLORREF text, back, wantText, wantBack;
    };
    const Case cases[] = {
        {0x000000, 0xE1FFFF, 0x000000, 0xE1FFFF},  // the classic pair
        {0x202020, 0xF0F0F0, 0x202020, 0xF0F0F0},  // a light theme keeps its own
        {0xFFFFFF, 0x1E1E1E, 0x000000, 0xE1FFFF},  // light on dark: the classic pair
        {0x808080, 0x808080, 0x000000, 0xE1FFFF},  // no contrast at all
    };
    // A pair is kept or replaced as a whole; mixing one given colour with one classic colour could
    // again leave text that can't be read.
    for (const Case& c : cases) {
        const TipInfoColours info = ReadableInfoColours(c.text, c.back);
        EXPECT_EQ(info.text, c.wantText) << std::hex << c.text;
        EXPECT_EQ(info.back, c.wantBack) << std::hex << c.text;
    }
}

TEST(TipTools, SecondToolForTheSameWindowAndRectangleReplacesTheFirst) {
    TipTools tools;
    tools.AddTool({.window = 7, .text = "first"});
    tools.AddTool({.window = 7, .rect = {0, 0, 10, 10}, .text = "part"});
    tools.AddTool({.window = 8, .text = "other window"});
    // Window and rectangle form the key, while id and text don't count. The new tool takes over
    // index 0 instead of going to the end, so the indices of the others stay valid.
    tools.AddTool({.window = 7, .id = 0xFFFF, .text = "second"});
    ASSERT_EQ(tools.Tools().size(), 3u);
    EXPECT_EQ(tools.Tools()[0].text, "second");
    EXPECT_EQ(tools.Tools()[0].id, 0xFFFFu);
    EXPECT_EQ(tools.Tools()[1].text, "part");
    EXPECT_EQ(tools.Tools()[2].text, "other window");

    // Both tools of window 7 go, the one with a rectangle and the one without, and the count is
    // returned.
    EXPECT_EQ(tools.RemoveWindow(7), 2u);
    ASSERT_EQ(tools.Tools().size(), 1u);
    EXPECT_EQ(tools.Tools()[0].window, 8u);
}

TEST(TipTools, FindToolTakesTheFirstWhoseRectangleHoldsThePointOrIsEmpty) {
    TipTools tools;
    tools.AddTool({.window = 7, .rect = {10, 10, 20, 20}, .text = "part"});
    // An empty rectangle matches any point of its window, even {-5, 300}. It has to come after
    // "part", or it would catch the points meant for that tool.
    tools.AddTool({.window = 7, .text = "rest"});
    EXPECT_EQ(tools.FindTool(7, {10, 10}), 0);
    EXPECT_EQ(tools.FindTool(7, {19, 19}), 0);
    EXPECT_EQ(tools.FindTool(7, {20, 19}), 1);  // right edge is outside
    EXPECT_EQ(tools.FindTool(7, {-5, 300}), 1);
    EXPECT_EQ(tools.FindTool(8, {10, 10}), -1);
    EXPECT_EQ(tools.FindTool(0, {10, 10}), -1);
}

TEST(TipTools, AddImageRefusesEmptyNameIdZeroAndKindThreeOrMore) {
    TipTools tools;
    // Each refused call has just one bad argument, so each check is proved separately; the empty
    // list afterwards shows that a refusal stores nothing.
    EXPECT_FALSE(tools.AddImage("", 460, 1, 0xFF00FF));
    EXPECT_FALSE(tools.AddImage("stitch0", 0, 1, 0xFF00FF));
    EXPECT_FALSE(tools.AddImage("stitch0", 460, 3, 0xFF00FF));
    EXPECT_TRUE(tools.Images().empty());
    EXPECT_TRUE(tools.AddImage("stitch0", 460, 2, 0xFF00FF));
    ASSERT_EQ(tools.Images().size(), 1u);
    EXPECT_EQ(tools.Images()[0].name, "stitch0");
    EXPECT_EQ(tools.Images()[0].id, 460u);
    EXPECT_EQ(tools.Images()[0].kind, 2u);
    EXPECT_EQ(tools.Images()[0].transparent, 0xFF00FFu);
}

TEST(TipTools, SettersChangeTheDefaultForToolMinusOneOrOutsideTheListAndOverrideOtherwise) {
    TipTools tools;
    tools.AddTool({.window = 1, .text = "a"});
    tools.AddTool({.window = 2, .text = "b"});

    tools.SetTipFlags(1, -1);
    // With two tools the valid indices are 0 and 1, so 5 changes the default just as -1 does.
    tools.SetBkEffect(13, 10, 5);  // outside the list: the default
    tools.SetDirection(2, 1);
    // Adds 0x08 and removes 0x02: 0x27 becomes 0x2D, stored for tool 1 alone.
    tools.ModifyStyles(0x08, 0x02, 1);  // starts from the default 0x27
    tools.SetColor(18, 0xDFFFFF);
    // The last colour slot is 25, so this index is out of range.
    tools.SetColor(26, 0x123456);  // ignored
    // Kind 3 is the show delay and kind 2, used further down, the hide delay.
    tools.SetDelayTime(3, 250);
    tools.SetDelayTime(1, 9);  // ignored

    EXPECT_EQ(tools.Defaults().behaviour, 1u);
    EXPECT_EQ(tools.Defaults().effect, 13u);
    EXPECT_EQ(tools.Defaults().effectStep, 10u);
    EXPECT_EQ(tools.Colours()[18], 0xDFFFFFu);
    EXPECT_EQ(tools.ShowDelay(), 250u);
    EXPECT_EQ(tools.HideDelay(), 5000u);

    // Tool 0 overrides nothing, so it follows defaults that were changed after it was added.
    const tagToolInfo a = tools.Merged(0);
    EXPECT_EQ(a.style, 0x27u);
    EXPECT_EQ(a.direction, 1u);
    EXPECT_EQ(a.behaviour, 1u);
    EXPECT_EQ(a.effect, 13u);
    EXPECT_EQ(a.effectStep, 10u);

    const tagToolInfo b = tools.Merged(1);
    // The mask names the two fields set for this tool; behaviour isn't among them and still comes
    // from the default, which is now 1.
    EXPECT_EQ(tools.Tools()[1].overrideMask, kTipOverrideStyle | kTipOverrideDirection);
    EXPECT_EQ(b.style, 0x2Du);
    EXPECT_EQ(b.direction, 2u);
    EXPECT_EQ(b.behaviour, 1u);

    // A tool's own style is the start of the next change; the default stays.
    tools.ModifyStyles(0x100, 0x01, 1);
    // Zero is stored as a delay of its own and doesn't bring back 5000.
    tools.SetDelayTime(2, 0);
    EXPECT_EQ(tools.Merged(1).style, 0x12Cu);
    EXPECT_EQ(tools.Defaults().style, 0x27u);
    EXPECT_EQ(tools.HideDelay(), 0u);
}

}  // namespace tip_tools_test

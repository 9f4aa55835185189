// The display and view flags and the View menu's switches 32601-32609.

#include "korvane/frame/core/display_flags.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "korvane/settings/zt_settings.h"
#include "platform/win/profile.h"
#include "tests/support/temp_folder.h"

namespace korvane {
namespace display_flags_test {

TEST(DisplayFlagsTest, LoadAndSaveTipShow) {
    zt_test::TempFolder folder;
    const std::string ini = folder / "zt.ini";
    // The same settings object stays in use while the file is rewritten beneath it, so each load
    // must see the file's new text and not values kept from an earlier read.
    zt::Settings settings(SettingsTable(), [&] { return ini; });
    EXPECT_EQ(LoadDisplayFlags(settings), 1u);  // no file
    ASSERT_TRUE(zt_test::WriteTextFile(ini, "[Tip]\nOther=3\n"));
    EXPECT_EQ(LoadDisplayFlags(settings), 1u);  // no key
    ASSERT_TRUE(zt_test::WriteTextFile(ini, "[Tip]\nShow=-1073741597\n"));
    // The 32 flag bits are stored as a signed decimal, so bit 31 makes the text negative:
    // 0xC00000E3 is 3221225699, and minus 2^32 that is -1073741597. A reader that refused negative
    // numbers would lose the whole set.
    EXPECT_EQ(LoadDisplayFlags(settings), 0xC00000E3u);

    ASSERT_TRUE(SaveDisplayFlags(settings, 0x800001E2u));
    EXPECT_EQ(zt::GetPrivateProfileString("Tip", "Show", "", ini), "-2147483166");
    EXPECT_EQ(LoadDisplayFlags(settings), 0x800001E2u);
    // Without bit 31 the text is the plain number, 0x23 = 35.
    ASSERT_TRUE(SaveDisplayFlags(settings, 0x23u));
    EXPECT_EQ(zt::GetPrivateProfileString("Tip", "Show", "", ini), "35");
}

TEST(DisplayFlagsTest, ResetMirrorViewFlagsClearsBits4And9) {
    uint32_t view = 0xFFFFFFFFu;
    // Bits 4 and 9 are 0x10 + 0x200 = 0x210. Every other bit must survive, among them bit 2 for
    // the centre line and the saved copies in bits 12 and 13.
    ResetMirrorViewFlags(view);
    EXPECT_EQ(view, 0xFFFFFDEFu);
}

TEST(DisplayFlagsTest, DisplaySwitchesToggleTheirBit) {
    struct Case {
        int id;
        int bit;
        ViewBar bar;
    };
    const Case cases[] = {
        {32601, 0, ViewBar::None},     {32602, 1, ViewBar::None},
        {32606, 5, ViewBar::ToolsBar}, {32607, 6, ViewBar::PaintBar},
        {32608, 7, ViewBar::ColorBar}, {32609, 8, ViewBar::Overview},
    };
    for (const Case& c : cases) {
        // Bit 30 belongs to none of these switches and shows that a toggle leaves its neighbours
        // alone. Bit 0 starts set, so the first toggle of 32601 switches it off while the other
        // five go on.
        uint32_t display = 0x40000001u;
        uint32_t view = 0x1234u;
        const ViewBarAction on = ToggleViewBar(c.id, display, view);
        EXPECT_EQ(display, 0x40000001u ^ (1u << c.bit)) << c.id;
        EXPECT_EQ(view, 0x1234u) << c.id;
        EXPECT_EQ(on.bar, c.bar) << c.id;
        // show reports the state after the toggle, and only for a switch that has a bar; 32602
        // sets its bit yet reports false.
        EXPECT_EQ(on.show, c.bar != ViewBar::None && (display >> c.bit & 1)) << c.id;
        EXPECT_EQ(on.refreshOverview, c.id == 32609) << c.id;
        EXPECT_FALSE(on.computeCenterLine) << c.id;
        // After the first toggle every switch is checked except 32601, which started on.
        EXPECT_TRUE(ViewBarState(c.id, display, view).checked != (c.id == 32601)) << c.id;

        const ViewBarAction off = ToggleViewBar(c.id, display, view);
        EXPECT_EQ(display, 0x40000001u) << c.id;
        // The bar is named when it goes off too, so the caller knows which one to hide. The
        // overview needs a refresh only when it comes on.
        EXPECT_EQ(off.bar, c.bar) << c.id;
        EXPECT_FALSE(off.show) << c.id;
        EXPECT_FALSE(off.refreshOverview) << c.id;
    }
}

TEST(DisplayFlagsTest, CenterLineSwitchTogglesViewBit2) {
    uint32_t display = 1;
    uint32_t view = 0;
    // The centre line lives in the view word, bit 2 = 4, unlike the switches above, which live in
    // display.
    ToggleViewBar(32603, display, view);
    EXPECT_EQ(view, 4u);
    EXPECT_EQ(display, 1u);
    ToggleViewBar(32603, display, view);
    EXPECT_EQ(view, 0u);
}

TEST(DisplayFlagsTest, MirrorDrawingKeepsAndRestoresTheCenterLine) {
    for (const uint32_t start : {0x0u, 0x4u, 0x200u, 0x204u, 0x3000u, 0x3204u}) {
        uint32_t display = 1;
        uint32_t view = start;
        // Switching on saves bit 2 in bit 12 and bit 9 in bit 13, then sets bits 2, 4 and 9. From
        // 0x4 the view becomes 0x1214, and from 0x204 it becomes 0x3214.
        const ViewBarAction on = ToggleViewBar(32605, display, view);
        EXPECT_TRUE(on.computeCenterLine) << start;
        EXPECT_EQ(on.bar, ViewBar::None);
        const uint32_t saved = (start & 0x4u ? 0x1000u : 0) | (start & 0x200u ? 0x2000u : 0);
        // Old contents of bits 12 and 13 are dropped first: a start of 0x3000 gives 0x214, or
        // switching off would bring back a centre line that was never on.
        EXPECT_EQ(view, (start & ~0x3000u) | 0x214u | saved) << start;
        EXPECT_EQ(display, 1u);

        const ViewBarAction off = ToggleViewBar(32605, display, view);
        EXPECT_FALSE(off.computeCenterLine) << start;
        // The mask leaves bits 12 and 13 out, so what they hold after switching off is not fixed
        // here.
        EXPECT_EQ(view & 0x214u, start & 0x204u) << start;  // bits 2 and 9 back, 4 clear
    }
}

TEST(DisplayFlagsTest, MenuState) {
    struct Case {
        int id;
        uint32_t display;
        uint32_t view;
        bool enabled;
        bool checked;
    };
    // Bit 4, mirror drawing, disables the centre line item, but its check mark still follows bit
    // 2: 0x14 is disabled and checked, 0x10 disabled and unchecked. The remaining rows set or
    // clear a single bit against its surroundings, such as 0xFFFFFEFF, which has everything but
    // bit 8.
    const Case cases[] = {
        {32603, 0, 0x0, true, false},
        {32603, 0, 0x4, true, true},
        {32603, 0, 0x14, false, true},
        {32603, 0, 0x10, false, false},
        {32605, 0, 0x10, true, true},
        {32605, 0xFFFFFFFF, 0x4, true, false},
        {32601, 0x1, 0xFFFFFFFF, true, true},
        {32602, 0x1, 0, true, false},
        {32606, 0x20, 0, true, true},
        {32607, 0x20, 0, true, false},
        {32608, 0x80, 0, true, true},
        {32609, 0x100, 0, true, true},
        {32609, 0xFFFFFEFF, 0, true, false},
    };
    for (const Case& c : cases) {
        const ViewBarUpdate state = ViewBarState(c.id, c.display, c.view);
        EXPECT_EQ(state.enabled, c.enabled) << c.id << " " << c.display << " " << c.view;
        EXPECT_EQ(state.checked, c.checked) << c.id << " " << c.display << " " << c.view;
    }
}

TEST(DisplayFlagsTest, OtherIdsChangeNothing) {
    // 32600 and 32610 lie just outside the range and 32604 is the gap inside it, so a plain range
    // test on the id would not do.
    for (const int id : {32600, 32604, 32610}) {
        uint32_t display = 0x123u;
        uint32_t view = 0x456u;
        const ViewBarAction action = ToggleViewBar(id, display, view);
        EXPECT_EQ(display, 0x123u);
        EXPECT_EQ(view, 0x456u);
        EXPECT_EQ(action.bar, ViewBar::None);
        EXPECT_FALSE(action.computeCenterLine || action.refreshOverview);
    }
}

}  // namespace display_flags_test
}  // namespace korvane

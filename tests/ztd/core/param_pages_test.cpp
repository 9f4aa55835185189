/*
 * Checks the parameter pages and the helpers that decide which value of a control is stored. A
 * page object edits the table it was built on: Current gives the values of its page, Step writes
 * the shown ones back, moves within the page range and returns the new page's values, and Store
 * writes without moving. The helpers turn typed text, drag positions and control states into
 * values.
 */
#include "ztd/core/param_pages.h"

#include <gtest/gtest.h>

#include <string>

namespace ztd {
namespace param_pages_test {

TEST(ZtdParamPages, PagingStopsOnTheFirstAndLastPage) {
    ParamTables t;
    ExpandPage expand(t.expand);
    DumuPage dumu(t.dumu);
    SpeedPage speed(t.speed);
    GauzeStopPage gauze(t.gauzeStop);
    EXPECT_EQ(expand.Label(), "No 1");
    expand.Step(-1, expand.Current());
    EXPECT_EQ(expand.Page(), 1);
    EXPECT_EQ(expand.Label(), "No 1");

    // Three steps more than there are pages must leave the number on the last one. The single step
    // back then shows that the extra steps were not counted.
    const auto toEnd = [](auto& page, int pages) {
        for (int k = 0; k < pages + 3; ++k) page.Step(1, page.Current());
        EXPECT_EQ(page.Page(), pages);
        EXPECT_EQ(page.Label(), "No " + std::to_string(pages));
        page.Step(-1, page.Current());
        EXPECT_EQ(page.Page(), pages - 1);
    };
    toEnd(expand, 32);
    toEnd(dumu, 24);
    toEnd(speed, 24);
    toEnd(gauze, 8);
}

TEST(ZtdParamPages, ShownValuesGoToTheirPageWhenPaging) {
    ParamTables t;
    t.dumu[1] = {9, 9, 9, 9, 9, 9, 9, 9, 9};
    DumuPage dumu(t.dumu);
    // An edit stays in this copy until Step or Store hands it to the table.
    std::array<uint8_t, kDumuValues> shown = dumu.Current();
    shown[3] = 42;
    EXPECT_EQ(dumu.Step(1, shown), t.dumu[1]);  // page 2 shows its own values
    EXPECT_EQ(t.dumu[0][3], 42);
    shown = dumu.Current();
    shown[0] = 7;
    dumu.Store(shown);  // before a save
    EXPECT_EQ(t.dumu[1][0], 7);
}

TEST(ZtdParamPages, BlankCommandStoresZeroAndShowsBlankAfterPaging) {
    ParamTables t;
    t.expand[0][4] = {ExpandCodeFromIndex(2), 1, 2, 3, 4};
    ExpandPage page(t.expand);
    auto shown = page.Current();
    ASSERT_EQ(ExpandIndexFromCode(shown[4].command), 2);
    shown[4].command = ExpandCodeFromIndex(0);  // the blank item chosen
    shown = page.Step(1, shown);
    shown = page.Step(-1, shown);
    EXPECT_EQ(t.expand[0][4].command, 0);
    EXPECT_EQ(ExpandIndexFromCode(page.Current()[4].command), 0);
    // Choosing the blank item clears the command alone; the row's other values stay.
    EXPECT_EQ(page.Current()[4].start, 3);
}

// A value a control cannot show is stored back as read while the control shows it
// as it was shown; what the person chose or dragged is stored as shown.
TEST(ZtdParamPages, AValueAControlCannotShowIsStoredBackAsRead) {
    struct Command {
        int index;
        uint8_t stored;
        uint8_t kept;
    } const commands[] = {
        {0, 5, 5},   {0, 255, 255}, {0, 0, 0},  {1, 5, 19},  {4, 200, 22},
        {2, 20, 20}, {0, 19, 0},    {3, 19, 21},
    };
    // The stored code is kept if it maps to the chosen index: 5 maps to 0, so index 0 keeps 5,
    // while index 1 gives 19.
    for (const Command& c : commands)
        EXPECT_EQ(ExpandCodeToStore(c.index, c.stored), c.kept) << c.index << " " << int{c.stored};

    struct Bar {
        uint8_t shown;
        uint16_t stored;
        uint16_t kept;
    } const bars[] = {
        {44, 300, 300}, {20, 300, 20}, {99, 99, 99}, {0, 256, 256}, {0, 7, 0}, {200, 200, 200},
    };
    // A bar shows the low byte: 300 shows as 44, so 44 keeps 300, but 20 replaces it.
    for (const Bar& b : bars) EXPECT_EQ(BarValueToStore(b.shown, b.stored), b.kept) << b.stored;
    EXPECT_EQ(BarValueToStore<uint8_t>(12, 150), 12);
}

TEST(ZtdParamPages, TypedValuesOutsideTheRangeBringBackThePreviousOne) {
    struct Case {
        const char* typed;
        int max;
        int kept;
    } const cases[] = {
        {"10000", kEditMax, 5}, {"9999", kEditMax, 9999}, {"0", kEditMax, 0},
        {"100", kGauzeStopMax, 5}, {"99", kGauzeStopMax, 99}, {"-1", kEditMax, 5},
        {"", kEditMax, 5},      {"12a", kEditMax, 5},    {" 12 ", kEditMax, 12},
        {"99999999999999999999", kEditMax, 5},
    };
    // 5 is the previous value, kept also for digits too many for a 64-bit integer.
    for (const Case& c : cases) EXPECT_EQ(CheckTypedValue(c.typed, 5, c.max), c.kept) << c.typed;
}

TEST(ZtdParamPages, ValueBarFollowsTheDrag) {
    struct Case {
        int x;
        int width;
        int value;
    } const cases[] = {
        {-5, 101, 0},  {0, 101, 0},  {1, 101, 1},   {50, 101, 50}, {99, 101, 99},
        {100, 101, 99}, {300, 101, 99},  // not 300 wrapped through a byte (44)
        {1000, 101, 99}, {50, 200, 25}, {10, 2, 0},  {10, 0, 0},
    };
    // The cases fit a span of width - 2 pixels: at width 200, 50 * 99 / 198 is 25. Widths 2 and 0
    // leave no span and give 0.
    for (const Case& c : cases) EXPECT_EQ(BarValueAt(c.x, c.width, kBarMax), c.value) << c.x << " " << c.width;

    // The reverse on the same span: 33 * 198 / 99 is 66.
    EXPECT_EQ(BarFillWidth(101, 99, kBarMax), 99);
    EXPECT_EQ(BarFillWidth(101, 0, kBarMax), 0);
    EXPECT_EQ(BarFillWidth(200, 33, kBarMax), 66);
    EXPECT_EQ(BarFillWidth(2, 50, kBarMax), 0);
}

TEST(ZtdParamPages, InputDialogRefusesValuesOutsideItsRange) {
    // Unlike CheckTypedValue there is no previous value to fall back on, so a refusal is nullopt,
    // which keeps it apart from an accepted 0.
    EXPECT_EQ(AcceptInput("150", kBarMax), std::nullopt);
    EXPECT_EQ(AcceptInput("-1", kBarMax), std::nullopt);
    EXPECT_EQ(AcceptInput("x", kBarMax), std::nullopt);
    EXPECT_EQ(AcceptInput("99", kBarMax), 99);
    EXPECT_EQ(AcceptInput("0", kBarMax), 0);
    EXPECT_EQ(InputRangeMessage(kBarMax), "输入值超出范围(0-99)");
    EXPECT_EQ(kInputErrorCaption, "错误");
}

}  // namespace param_pages_test
}  // namespace ztd

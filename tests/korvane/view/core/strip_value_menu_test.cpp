// The strip's value menu as data: its pop-ups, what each item writes, the limits of
// the items that ask for a number.

#include "korvane/view/core/strip_value_menu.h"

#include <gtest/gtest.h>

#include <charconv>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "korvane/view/core/strip_layout.h"

namespace korvane {
namespace strip_value_menu_test {

using Kind = OptMenuEntry::Kind;

// Every item of the menu, nested pop-ups included, with the index of its top pop-up.
struct Found {
    // Points at the entry inside the menu, not at a copy, so it is good only as long as the menu's
    // vectors stay as they are.
    const OptMenuEntry* item;
    int popup;
};
// Goes down into nested pop-ups with the same popup index, so an item under the 2色提花 pop-up is
// still filed under 13, the index that is compared with its column's section. Separators are
// passed over.
void Collect(const std::vector<OptMenuEntry>& entries, int popup, std::vector<Found>& out) {
    for (const OptMenuEntry& e : entries) {
        if (e.kind == Kind::kItem) out.push_back({&e, popup});
        if (e.kind == Kind::kPopup) Collect(e.items, popup, out);
    }
}
std::vector<Found> AllItems() {
    std::vector<Found> all;
    const auto& menu = GetOptValueMenu();
    for (size_t i = 0; i < menu.size(); ++i) Collect(menu[i].items, static_cast<int>(i), all);
    return all;
}

// A pop-up's entries in order: item ids, "-" for separators, "[title]" for sub-pop-ups.
std::string Shape(const OptMenuEntry& popup) {
    // A nested pop-up adds its title and is not entered, so its own items need a call of their
    // own, as menu[13].items[9] gets below.
    std::string shape;
    for (const OptMenuEntry& e : popup.items) {
        if (!shape.empty()) shape += ' ';
        if (e.kind == Kind::kItem) shape += std::to_string(e.id);
        if (e.kind == Kind::kSeparator) shape += '-';
        if (e.kind == Kind::kPopup) shape += "[" + std::string(e.text) + "]";
    }
    return shape;
}

// from_chars reads the leading digits and stops at the first other character: "11-19. ..." gives
// 11 and "0.  " gives 0. Text that does not start with a number leaves -1, which the callers can
// tell from a real 0.
int TextNumber(std::string_view text) {
    int n = -1;
    std::from_chars(text.data(), text.data() + text.size(), n);
    return n;
}

TEST(StripValueMenuTest, OnePopupPerSectionInSectionOrder) {
    const std::vector<std::string> titles = {
        "节约",   "使用者巨集", "取消编织", "禁止连结", "空行",     "程式资源", "度目",
        "搖床",   "速度",       "低罗拉",   "高罗拉",   "高罗拉开合", "回转距", "编织型式",
        "纱嘴1",  "纱嘴2",      "起底板",   "综合",     "纱嘴停放點", "结束",
        "致能两边,翻针+编织", "致能分別翻針", "沉降片", "展开", "起底板", "起底板拉力", "预备"};
    const auto& menu = GetOptValueMenu();
    // Stops the test on a size mismatch, as the loop below indexes both lists by the same i.
    ASSERT_EQ(menu.size(), titles.size());
    for (size_t i = 0; i < menu.size(); ++i) {
        EXPECT_EQ(menu[i].kind, Kind::kPopup) << i;
        EXPECT_EQ(menu[i].text, titles[i]) << i;
    }
}

TEST(StripValueMenuTest, EntriesAndSeparatorsStandInOrder) {
    const auto& menu = GetOptValueMenu();
    EXPECT_EQ(Shape(menu[0]), "33769 33770 - 33771 33772 - 33773 33774 - 33775 - 33776 33777");
    EXPECT_EQ(Shape(menu[7]),
              "33797 33798 - 33799 - 33800 33801 33802 33803 33804 33805 33806 - 33807 33808 33809 - "
              "33810 33811 33812");
    EXPECT_EQ(Shape(menu[13]),
              "33823 33824 33825 33826 33827 33828 33829 [59. 普通提花(全局)] [60. 普通提花(自动)] "
              "[70. 局部提花] [81. 引塔夏] [91. V領] - [21. 2色提花] [31. 3色提花] [41. 4色提花] "
              "[51. 5色提花 ] [61. 6色提花] [72. 7色提花] [82. 8色提花] [92. 9色提花] - 34196 - "
              "34197 34198 34199");
    // Entry 9 is the 70. pop-up: seven plain items come first, then the pop-ups 59, 60 and 70.
    EXPECT_EQ(Shape(menu[13].items[9]), "33858 33859 33860 33861 33869 33871 33874 33875");
    EXPECT_EQ(Shape(menu[14]), "34200 - 34201 - 34202 - 34203 - 34204 - 34205");
    EXPECT_EQ(Shape(menu[15]),
              "34206 - 34207 - 34208 - 34209 - 34210 - 34211 - 34212 34213 34214 34215 34216 34217");
    EXPECT_EQ(Shape(menu[22]), "34244 - 34245 - 34246 34247");
}

TEST(StripValueMenuTest, ItemsWriteTheirColumnValueAndStyle) {
    struct Case {
        unsigned id;
        int column;
        int value;
        int value2;
    };
    // A value of -1 beside a real column marks an item that asks for its number, such as 33770.
    // Column -1 with value 0 is an item that writes nothing, and -1 in all three is an unknown id.
    // The last number is the style that goes with a knit type, -1 where there is none: 33901
    // writes type 21 with style 22.
    const Case cases[] = {
        {33769, 2, 0, -1},    {33770, 2, -1, -1},   {33778, 10, -1, -1},  {33782, 13, 3, -1},
        {33784, 13, -1, -1},  {33791, 22, 0, -1},   {33796, 27, 5, -1},   {33806, 31, 6, -1},
        {33812, 33, 2, -1},   {33823, 55, 2, -1},   {33824, 55, 0, -1},   {33827, 55, 0, -1},
        {33828, 55, 40, -1},  {33836, 55, 59, 0},   {33841, 55, 59, 5},   {33842, 55, 59, 11},
        {33846, 55, 59, 15},  {33847, 55, 60, 0},   {33857, 55, 60, 15},  {33861, 55, 70, 3},
        {33869, 55, 70, 11},  {33871, 55, 70, 13},  {33874, 55, 71, -1},  {33875, 55, 76, -1},
        {33876, 55, 81, 1},   {33879, 55, 91, 2},   {33880, 55, 21, 1},   {33901, 55, 21, 22},
        {33902, 55, 31, 1},   {33922, 55, 31, 21},  {33944, 55, 51, 1},   {34048, 55, 92, 21},
        {34196, 57, -1, -1},  {34199, 58, 2, -1},   {34205, 65, 2, -1},   {34211, 73, -1, -1},
        {34214, 74, 11, -1},  {34217, 74, 22, -1},  {34224, -1, 0, -1},   {34230, 92, -1, -1},
        {34238, 96, 6, -1},   {34242, 102, 1, -1},  {34243, 102, 11, -1}, {34247, 107, 1, -1},
        {34256, 117, -1, -1}, {34270, -1, 0, -1},
        // Ids the menu does not hold.
        {33830, -1, -1, -1},  {34049, -1, -1, -1},  {0, -1, -1, -1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(GetOptMenuCol(c.id), c.column) << c.id;
        EXPECT_EQ(GetOptMenuValue(c.id), c.value) << c.id;
        EXPECT_EQ(GetOptMenuValue2(c.id), c.value2) << c.id;
    }
}

// Each item writes into a column of the section whose right click opens its pop-up,
// and its text's number is what it writes (the style for knit-type items), but for
// the items that write 0 in place of their number.
TEST(StripValueMenuTest, EveryItemFitsItsPopupAndItsText) {
    const std::set<unsigned> writeZero = {33791, 33824, 33825, 33826, 33827};
    std::set<unsigned> ids;
    for (const Found& f : AllItems()) {
        const OptMenuEntry& item = *f.item;
        // insert reports false for an id already in the set, so two items sharing an id are caught
        // here, before the final count.
        EXPECT_TRUE(ids.insert(item.id).second) << "twice: " << item.id;
        EXPECT_GE(item.id, 33769u);
        EXPECT_LE(item.id, 34270u);
        // GetOptSectOfCol puts a column below 1 in section 26, so without this test an item that
        // writes nothing would fail in any pop-up but the last.
        if (item.column != -1) {
            EXPECT_EQ(GetOptSectOfCol(item.column), f.popup) << item.id;
        }
        const int number = TextNumber(item.text);
        ASSERT_GE(number, 0) << item.id;
        // The style is tried first because a knit-type item has both values and its text numbers
        // the style: 33901 holds 21 and 22, and its text must start with 22. Next come items with
        // a fixed value. What is left asks for a number, and that needs a column to go to.
        if (item.value2 >= 0) {
            EXPECT_EQ(item.value2, number) << item.id;
        } else if (item.value >= 0) {
            EXPECT_EQ(item.value, writeZero.count(item.id) ? 0 : number) << item.id;
        } else {
            EXPECT_NE(item.column, -1) << item.id;
        }
    }
    // Ids are not contiguous: 33769 to 34270 spans 502 numbers, of which 313 are used. Adding or
    // removing an item changes this count.
    EXPECT_EQ(ids.size(), 313u);
}

TEST(StripValueMenuTest, JacquardPopupsListTheirStyles) {
    const OptMenuEntry& knitTypes = GetOptValueMenu()[13];
    int popups = 0;
    for (const OptMenuEntry& popup : knitTypes.items) {
        // The kind is tested first, since front() on the empty list of a plain item or separator
        // would be undefined. Pop-ups 59, 60, 70, 81 and 91 start below 33880 and are skipped;
        // their styles do not follow the pattern checked here.
        if (popup.kind != Kind::kPopup || popup.items.front().id < 33880) continue;
        ++popups;
        const int type = TextNumber(popup.text);
        // The extra style of type 21 shifts the ids after it: its items run from 33880 to 33901,
        // so type 31 starts at 33902 and, with 21 items, ends at 33922.
        EXPECT_EQ(popup.items.size(), type == 21 ? 22u : 21u) << type;
        for (size_t n = 1; n <= popup.items.size(); ++n) {
            const OptMenuEntry& item = popup.items[n - 1];
            // Position, id and style move in step: in the type 92 pop-up, which ends at 34048, the
            // last item is n = 21 and writes style 21.
            EXPECT_EQ(item.id, popup.items.front().id + n - 1);
            EXPECT_EQ(item.value, type);
            EXPECT_EQ(item.value2, static_cast<int>(n));
        }
        EXPECT_EQ(popup.items[18].text, "19. 1x3") << type;
        EXPECT_EQ(popup.items[19].text, "20. 1x4") << type;
        EXPECT_EQ(popup.items[15].text, type == 61 ? "16.  使用者" : "16. 使用者") << type;
    }
    // Without this count the test would pass even if the filter above let no pop-up through.
    EXPECT_EQ(popups, 8);
}

TEST(StripValueMenuTest, TextsStandAsTheyAre) {
    EXPECT_EQ(FindOptMenuItem(33800)->text, "0.  ");
    EXPECT_EQ(FindOptMenuItem(33807)->text, "0.                ");
    EXPECT_EQ(FindOptMenuItem(33808)->text, "1. 超过   1針");
    EXPECT_EQ(FindOptMenuItem(33795)->text, "4.  度目补正锁定");
    EXPECT_EQ(FindOptMenuItem(33876)->text, "1. 空針");
    EXPECT_EQ(FindOptMenuItem(34243)->text, "11-19. 使能分别翻针(内针先翻)");
    EXPECT_EQ(FindOptMenuItem(33830), nullptr);
}

TEST(StripValueMenuTest, TheTrailingColumnsOpenAPopupThatWritesNothing) {
    // Column 125 lies in a trailing group, which maps to section 26, so the section number serves
    // directly as the index of the last pop-up.
    const OptMenuEntry& popup = GetOptValueMenu()[GetOptSectOfCol(125)];
    EXPECT_EQ(popup.text, "预备");
    ASSERT_EQ(popup.items.size(), 1u);
    EXPECT_EQ(popup.items[0].column, -1);
}

TEST(StripValueMenuTest, AskedNumbersAreCheckedAgainstTheItemText) {
    struct Case {
        unsigned id;
        int entered;
        std::optional<int> written;
    };
    // The limit applies to the number as entered, and what is written can differ from it: 33784
    // turns 7 into 107 and 33785 turns 15 into 215, while 33783 writes 15 unchanged and refuses
    // 16. Negative numbers and unknown ids are refused too.
    const Case cases[] = {
        {33784, 7, 107},   {33785, 15, 215},  {33783, 15, 15},  {33783, 16, std::nullopt},
        {33770, 255, 255}, {33770, 256, std::nullopt},           {33774, 1, 1},
        {33774, 2, std::nullopt},              {33795, 4, 4},    {34230, 9, std::nullopt},
        {34200, 18, 18},   {34200, -1, std::nullopt},            {33830, 0, std::nullopt},
    };
    // An empty optional means refused, which keeps a refusal apart from a written 0.
    for (const Case& c : cases) EXPECT_EQ(GetOptMenuAskedValue(c.id, c.entered), c.written) << c.id << " " << c.entered;
    EXPECT_EQ(GetOptMenuLimit(33792), 32);
    EXPECT_EQ(GetOptMenuLimit(33815), 255);
    // An unknown id has limit -1, which even an entered 0 exceeds.
    EXPECT_EQ(GetOptMenuLimit(33830), -1);
}

}  // namespace strip_value_menu_test
}  // namespace korvane

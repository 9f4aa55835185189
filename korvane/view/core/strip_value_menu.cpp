/*
 * Builds one constant tree of pop-ups, items and separators and answers questions about it by
 * command id. Small builder functions produce the entries, BuildMenu strings them together on
 * first use, and the tree then stays unchanged for the rest of the program. The lookups go through
 * FindOptMenuItem, which searches nested pop-ups too, so an item's column, values and keypad limit
 * are read from its entry. The limit is parsed out of the item's own text, so editing the leading
 * number of a text that asks for a value changes which input is accepted.
 */
#include "korvane/view/core/strip_value_menu.h"

#include <array>
#include <charconv>
#include <initializer_list>

namespace korvane {
namespace {

using Kind = OptMenuEntry::Kind;

// These two ids are named because both BuildMenu and GetOptMenuAskedValue need them: the offset is
// not stored in the entry but chosen by comparing the id.
constexpr unsigned kMergeRib1x1 = 33784;  // the entry gets 100 added
constexpr unsigned kMergeRib2x1 = 33785;  // the entry gets 200 added

constexpr int kMenuKnitTypeColumn = 55;

// The text is kept as a view, not copied, so it must outlive the menu; string literals do.
OptMenuEntry Item(unsigned id, std::string_view text, int column, int value, int value2 = -1) {
    return {Kind::kItem, id, text, column, value, value2, {}};
}
// An item that asks for its value with the keypad.
OptMenuEntry Asked(unsigned id, std::string_view text, int column) {
    // The value -1 is what marks an item as asking; its text must then begin with the largest
    // number allowed.
    return Item(id, text, column, -1);
}
// An empty initializer takes the defaults of OptMenuEntry: kind kSeparator, id 0 and -1 for column
// and values.
OptMenuEntry Separator() { return {}; }
OptMenuEntry Popup(std::string_view title, std::vector<OptMenuEntry> items) {
    return {Kind::kPopup, 0, title, -1, -1, -1, std::move(items)};
}

// Items writing the values 0, 1, ... in order into one column, from the first id on.
std::vector<OptMenuEntry> Choices(unsigned firstId, int column, std::initializer_list<std::string_view> texts) {
    std::vector<OptMenuEntry> items;
    int value = 0;
    for (const std::string_view text : texts) {
        // Id and value rise together, so a text's place in the list decides both: in
        // Choices(33797, 29, ...) the second text gets id 33798 and value 1. Inserting a text in
        // the middle shifts the ids and values of those after it.
        items.push_back(Item(firstId + value, text, column, value));
        ++value;
    }
    return items;
}

// Puts lists end to end, so that runs made by Choices can stand beside single items and separators
// in one pop-up. The parts are copied, as the elements of an initializer list are const.
std::vector<OptMenuEntry> Join(std::initializer_list<std::vector<OptMenuEntry>> parts) {
    std::vector<OptMenuEntry> all;
    for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
}

// Knit-type items: the sub-pop-up's number into column 55, the item's style into 56.
struct StyleItem {
    // A full command id in KnitTypePopup, but in NormalJacquardPopup only an offset that is added
    // to firstId.
    unsigned id;
    std::string_view text;
    int style;
};
// Takes full ids instead of counting from a first one, because the numbers may have gaps: in the
// pop-up of type 70, style 3 has id 33861 and style 11 has id 33869.
OptMenuEntry KnitTypePopup(std::string_view title, int knitType, std::initializer_list<StyleItem> styles) {
    std::vector<OptMenuEntry> items;
    for (const StyleItem& s : styles) items.push_back(Item(s.id, s.text, kMenuKnitTypeColumn, knitType, s.style));
    return Popup(title, std::move(items));
}

// The two "normal jacquard" pop-ups list the same eleven styles.
OptMenuEntry NormalJacquardPopup(std::string_view title, int knitType, unsigned firstId) {
    // Offsets run on without gaps while styles jump from 5 to 11. With firstId 33836 and knit type
    // 59, offset 6 gives id 33842, which writes 59 into column 55 and 11 into column 56.
    constexpr std::array<StyleItem, 11> kStyles = {{
        {0, "00. 虚线", 0},         {1, "01. 1x1", 1},          {2, "02. 1x2", 2},
        {3, "03. 1x3", 3},          {4, "04. 1x4", 4},          {5, "05. 1x5(保留)", 5},
        {6, "11. 鹿子(芝麻点)", 11}, {7, "12. 袋子(空气层)", 12}, {8, "13. 袋+鹿子", 13},
        {9, "14. 全选", 14},        {10, "15. 1x1A", 15},
    }};
    std::vector<OptMenuEntry> items;
    for (const StyleItem& s : kStyles) {
        items.push_back(Item(firstId + s.id, s.text, kMenuKnitTypeColumn, knitType, s.style));
    }
    return Popup(title, std::move(items));
}

// The colour jacquard pop-ups: item n has id firstId + n - 1 and writes style n.
OptMenuEntry ColourJacquardPopup(std::string_view title, int knitType, unsigned firstId) {
    // The array is local, but the entries may keep these views: they point at the string literals,
    // not into the array.
    constexpr std::array<std::string_view, 22> kTexts = {
        "1. 空针",         "2. 全选",         "3. 1x1 - A",      "4. 1x1 - B",
        "5. 鹿子",         "6. 袋",           "7. 袋 (鹿子)",    "8. 1x1 天竺",
        "9. 1x2 天竺",     "10. 1x3 天竺",    "11. 1x4 天竺",    "12. 1x5 天竺",
        "13. 1x1x2 天竺",  "14. 1x3x2 天竺",  "15. 1x5x2 天竺",  "16. 使用者",
        "17. 复合",        "18. 1x2",         "19. 1x3",         "20. 1x4",
        "21. 1x5",         "22. 1x7天竺"};
    // The count also keeps the id blocks apart: type 31 starts at 33902 and ends with 33922, so a
    // 22nd item there would take 33923, the first id of type 41.
    const int count = knitType == 21 ? 22 : 21;  // only the 2-colour pop-up has 1x7
    std::vector<OptMenuEntry> items;
    for (int n = 1; n <= count; ++n) {
        std::string_view text = kTexts[n - 1];
        // Only the spacing of the text differs here; the number before the point is still 16, as
        // are the style and the id's offset of 15.
        if (knitType == 61 && n == 16) text = "16.  使用者";
        items.push_back(Item(firstId + n - 1, text, kMenuKnitTypeColumn, knitType, n));
    }
    return Popup(title, std::move(items));
}

// The order of the push_back calls is part of the result, since the view opens a pop-up by its
// section's position. A title can't stand in for the position: "起底板" occurs twice, once for
// columns 76 to 78 and once for column 113.
std::vector<OptMenuEntry> BuildMenu() {
    std::vector<OptMenuEntry> menu;
    menu.push_back(Popup("节约", {
        Item(33769, "0. 取消节约1", 2, 0),
        Asked(33770, "255. 设定节约1", 2),
        Separator(),
        Item(33771, "0. 取消节约2", 3, 0),
        Asked(33772, "255. 设定节约2", 3),
        Separator(),
        Item(33773, "0. 取消模块标识", 4, 0),
        Asked(33774, "1. 设定模块标识", 4),
        Separator(),
        Asked(33775, "64. 模块段数", 5),
        Separator(),
        Asked(33776, "9. 右平移", 6),
        Asked(33777, "19. 左平移", 6),
    }));
    menu.push_back(Popup("使用者巨集", {Asked(33778, "64. 使用者巨集", 10)}));
    menu.push_back(Popup("取消编织", Join({
        Choices(33779, 13, {"0. 重置取消编织", "1. 设定取消编织", "2. 预留", "3. 打褶"}),
        {Asked(33783, "15.并针(普通罗纹)", 13),
         Asked(kMergeRib1x1, "15.并针(1X1罗纹,自动加100)", 13),
         Asked(kMergeRib2x1, "15.并针(2X1罗纹,自动加200)", 13)},
    })));
    menu.push_back(Popup("禁止连结", Choices(33786, 16, {"0. 重置禁止连结", "1. 设定禁止连结"})));
    menu.push_back(Popup("空行", Choices(33788, 19, {"0. 重置空行", "1. 插入空行", "2. 消除空行"})));
    menu.push_back(Popup("程式资源", {
        Item(33791, "8. 程式资源", 22, 0),  // writes 0, not the 8 of its text
        Asked(33792, "32.二段度目", 23),
    }));
    // Several items may write the same column: the entry asked for by 33795 goes up to 4, and
    // 33796 writes the fixed value 5 beside it, both into column 27.
    menu.push_back(Popup("度目", {
        Asked(33793, "32. 编织时度目", 25),
        Separator(),
        Asked(33794, "32. 翻针时度目", 26),
        Separator(),
        Asked(33795, "4.  度目补正锁定", 27),
        Item(33796, "5.  禁止探针", 27, 5),
    }));
    menu.push_back(Popup("搖床", Join({
        Choices(33797, 29, {"0. 右边", "1. 左边"}),
        {Separator(), Asked(33799, "16. 针数", 30), Separator()},
        Choices(33800, 31, {"0.  ", "1. *", "2. z(特殊T位)", "3. +(备用)", "4. #", "5. #(接针3线圈)",
                            "6. #(收2针以上)"}),
        {Separator()},
        Choices(33807, 32, {"0.                ", "1. 超过   1針", "2. 超过 1/2針"}),
        {Separator()},
        Choices(33810, 33, {"0. 标准速度", "1. 中速度(备用)", "2. 小速度"}),
    })));
    menu.push_back(Popup("速度", {
        Asked(33813, "32. 编织时速度", 36),
        Separator(),
        Asked(33814, "32. 翻针时速度", 37),
        Separator(),
        Asked(33815, "255.暂停(慎用)", 38),
    }));
    menu.push_back(Popup("低罗拉", {Asked(33816, "32. 编织时低罗拉", 40), Separator(),
                                    Asked(33817, "32. 翻针时低罗拉", 41)}));
    menu.push_back(Popup("高罗拉", {Asked(33818, "32. 编织时高罗拉", 44), Separator(),
                                    Asked(33819, "32. 翻针时高罗拉", 45)}));
    menu.push_back(Popup("高罗拉开合", {Asked(33820, "32. 编织时开合", 48), Separator(),
                                        Asked(33821, "32. 翻针时开合", 49)}));
    menu.push_back(Popup("回转距", {Asked(33822, "4. 回转距", 52)}));

    // Built ahead of the list because two more items follow its styles. Those write knit types of
    // their own, 71 and 76, instead of 70, and no style.
    OptMenuEntry partial = KnitTypePopup("70. 局部提花", 70, {
        {33858, "00. 1x1天竺", 0}, {33859, "01. 袋子", 1}, {33860, "02. 1x2天竺", 2},
        {33861, "03. 1x3天竺", 3}, {33869, "11. 鹿子", 11}, {33871, "13. 袋+鹿子", 13}});
    partial.items.push_back(Item(33874, "71. 快速嵌花(慎用)", kMenuKnitTypeColumn, 71));
    partial.items.push_back(Item(33875, "76. 空气层鼓包", kMenuKnitTypeColumn, 76));
    menu.push_back(Popup("编织型式", {
        Item(33823, "2. 1 行 2 系统", kMenuKnitTypeColumn, 2),
        // The items 3, 4, 6 and 7 write 0, not their number.
        Item(33824, "3. 1 行 3 系统", kMenuKnitTypeColumn, 0),
        Item(33825, "4. 1 行 4 系统", kMenuKnitTypeColumn, 0),
        Item(33826, "6. N 行 N 系统(1)", kMenuKnitTypeColumn, 0),
        Item(33827, "7. N 行 N 系统(2)", kMenuKnitTypeColumn, 0),
        Item(33828, "40. 自动嵌花", kMenuKnitTypeColumn, 40),
        Item(33829, "50. 吊线嵌花", kMenuKnitTypeColumn, 50),
        NormalJacquardPopup("59. 普通提花(全局)", 59, 33836),
        NormalJacquardPopup("60. 普通提花(自动)", 60, 33847),
        std::move(partial),
        KnitTypePopup("81. 引塔夏", 81, {{33876, "1. 空針", 1}, {33877, "2. 使用者", 2}}),
        KnitTypePopup("91. V領", 91, {{33878, "1. 单纱嘴", 1}, {33879, "2. 双纱嘴", 2}}),
        Separator(),
        ColourJacquardPopup("21. 2色提花", 21, 33880),
        ColourJacquardPopup("31. 3色提花", 31, 33902),
        ColourJacquardPopup("41. 4色提花", 41, 33923),
        ColourJacquardPopup("51. 5色提花 ", 51, 33944),
        ColourJacquardPopup("61. 6色提花", 61, 33965),
        ColourJacquardPopup("72. 7色提花", 72, 33986),
        ColourJacquardPopup("82. 8色提花", 82, 34007),
        ColourJacquardPopup("92. 9色提花", 92, 34028),
        Separator(),
        Asked(34196, "32. 纱嘴组系统", 57),
        Separator(),
        Item(34197, "0. 后版提花", 58, 0),
        Item(34198, "1. 前版提花", 58, 1),
        Item(34199, "2. 前后板提花", 58, 2),
    }));
    menu.push_back(Popup("纱嘴1", {
        Asked(34200, "18. 系统-1", 60), Separator(),
        Asked(34201, "18. 系统-2", 61), Separator(),
        Asked(34202, "18. 系统-3", 62), Separator(),
        Asked(34203, "18. 纱嘴打结", 63), Separator(),
        Item(34204, "1. 纱嘴 入", 64, 1), Separator(),
        Item(34205, "2. 纱嘴 出", 65, 2),
    }));
    menu.push_back(Popup("纱嘴2", {
        Asked(34206, "18. 系统-1", 68), Separator(),
        Asked(34207, "18. 系统-2", 69), Separator(),
        Asked(34208, "18. 系统-3", 70), Separator(),
        Asked(34209, "18. 纱出1", 71), Separator(),
        Asked(34210, "18. 纱出2", 72), Separator(),
        Asked(34211, "18. 纱出3", 73), Separator(),
        Item(34212, "01. 关闭右系统", 74, 1),
        Item(34213, "02. 关闭左系统", 74, 2),
        Item(34214, "11. 关闭后系统", 74, 11),
        Item(34215, "12. 关闭前系统", 74, 12),
        Item(34216, "21. 左系统编织", 74, 21),
        Item(34217, "22. 右系统编织", 74, 22),
    }));
    menu.push_back(Popup("起底板", {
        Asked(34218, "4. 夹线", 76), Separator(),
        Asked(34219, "4. 放线", 77), Separator(),
        Asked(34220, "2. 剪刀", 78),
    }));
    // Section 218 is reserved: its item writes nothing.
    menu.push_back(Popup("综合", {Item(34224, "0. 预备", -1, 0)}));
    menu.push_back(Popup("纱嘴停放點", {Asked(34230, "8.纱嘴停放點", 92)}));
    menu.push_back(Popup("结束", Choices(34232, 96, {"0. 重置结束", "1. 设定结束", "2. 修边2开始", "3. 修边2结束",
                                                     "4. 自动起底板", "5. 第2片起点", "6. 有效宽度界定"})));
    menu.push_back(Popup("致能两边,翻针+编织",
                         Choices(34239, 99, {"0. 不致能两边,翻针+编织", "1. 致能两边,翻针+编织"})));
    // These items don't ask: where a text names a range, the item writes the range's first number,
    // 1 or 11.
    menu.push_back(Popup("致能分別翻針", {
        Item(34241, "0. 不使能分別翻針", 102, 0),
        Item(34242, "1-9. 使能分別翻針(外针先翻)", 102, 1),
        Item(34243, "11-19. 使能分别翻针(内针先翻)", 102, 11),
    }));
    menu.push_back(Popup("沉降片", Join({
        {Asked(34244, "10. 编织时沉降片", 105), Separator(), Asked(34245, "10. 翻针时沉降片", 106), Separator()},
        Choices(34246, 107, {"0. 取消集", "1. 设定集"}),
    })));
    menu.push_back(Popup("展开", {Asked(34248, "12. 展开", 109)}));
    menu.push_back(Popup("起底板", Choices(34249, 113, {"0. 取消起底板", "1. 设定起底板"})));
    menu.push_back(Popup("起底板拉力", {Asked(34255, "32. 编织时起底拉力", 116),
                                        Asked(34256, "32. 翻针时起底拉力", 117)}));
    // Section 227 and the trailing groups: its item writes nothing.
    menu.push_back(Popup("预备", {Item(34270, "0. 预备", -1, 0)}));
    return menu;
}

// Searches depth first in menu order and returns the first match. The pointer leads into the given
// entries, so it holds only as long as they are neither moved nor changed.
const OptMenuEntry* Find(const std::vector<OptMenuEntry>& entries, unsigned id) {
    for (const OptMenuEntry& e : entries) {
        // Pop-ups and separators carry id 0, so without the test of the kind a search for 0 would
        // return one of them instead of nullptr.
        if (e.kind == Kind::kItem && e.id == id) return &e;
        if (e.kind == Kind::kPopup) {
            if (const OptMenuEntry* found = Find(e.items, id)) return found;
        }
    }
    return nullptr;
}

// The number a text begins with, up to its first ".": its leading digits, 0 without.
int LeadingNumber(std::string_view text) {
    // Without a point, find gives npos and substr keeps the whole text.
    text = text.substr(0, text.find('.'));
    int number = 0;
    // Parsing stops at the first character that is no digit, so "1-9" yields 1. When nothing can
    // be parsed or the number overflows an int, from_chars leaves the 0 in place.
    std::from_chars(text.data(), text.data() + text.size(), number);
    return number;
}

}  // namespace

const std::vector<OptMenuEntry>& GetOptValueMenu() {
    // Built once, on the first call; later calls return the same object, which keeps references
    // and item pointers valid while the program runs.
    static const std::vector<OptMenuEntry> menu = BuildMenu();
    return menu;
}

const OptMenuEntry* FindOptMenuItem(unsigned id) { return Find(GetOptValueMenu(), id); }

// Test the column before using the value: the reserved items 34224 and 34270 have column -1 but
// still report the value 0.
int GetOptMenuCol(unsigned id) {
    const OptMenuEntry* item = FindOptMenuItem(id);
    return item != nullptr ? item->column : -1;
}

int GetOptMenuValue(unsigned id) {
    const OptMenuEntry* item = FindOptMenuItem(id);
    return item != nullptr ? item->value : -1;
}

int GetOptMenuValue2(unsigned id) {
    const OptMenuEntry* item = FindOptMenuItem(id);
    return item != nullptr ? item->value2 : -1;
}

// Answers for fixed items as well, where the number is merely the one in the text: 33791 gives 8
// although it writes 0.
int GetOptMenuLimit(unsigned id) {
    const OptMenuEntry* item = FindOptMenuItem(id);
    return item != nullptr ? LeadingNumber(item->text) % 256 : -1;
}

// Doesn't check that the item really asks for a value; the caller finds that out from
// GetOptMenuValue.
std::optional<int> GetOptMenuAskedValue(unsigned id, int entered) {
    const int limit = GetOptMenuLimit(id);
    // The entry is checked before an offset is added, so for kMergeRib1x1 15 passes and becomes
    // 115, while 16 is refused. An unknown id has the limit -1, which refuses every number, 0
    // included.
    if (entered < 0 || entered > limit) return std::nullopt;
    if (id == kMergeRib1x1) return entered + 100;
    if (id == kMergeRib2x1) return entered + 200;
    return entered;
}

}  // namespace korvane

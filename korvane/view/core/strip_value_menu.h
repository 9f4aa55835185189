#pragma once

#include <optional>
#include <string_view>
#include <vector>

// The strip's value menu (menu 288) without a window: one pop-up per numbered section,
// in section order, whose items write a value into a column of the right-clicked strip
// row. Every item text begins with a number and a point: the value it writes, or the
// largest number accepted when it asks for one with the keypad. The strip view builds
// its window menu from these entries and opens pop-up GetOptSectOfCol(column).
namespace korvane {

struct OptMenuEntry {
    enum class Kind { kItem, kSeparator, kPopup };
    Kind kind = Kind::kSeparator;
    unsigned id = 0;                  // items: 33769-34270
    std::string_view text;            // items and pop-ups (UTF-8)
    int column = -1;                  // 1-based column the item writes, -1 none
    int value = -1;                   // the value written, -1 when asked with the keypad
    int value2 = -1;                  // written into column + 1 (knit-type styles), -1 none
    std::vector<OptMenuEntry> items;  // a pop-up's entries, nested pop-ups included
};

// The 27 pop-ups of the menu.
const std::vector<OptMenuEntry>& GetOptValueMenu();

// The item of a command id, nullptr for an id the menu does not hold.
const OptMenuEntry* FindOptMenuItem(unsigned id);

// The 1-based column an item writes, -1 for none or an unknown id.
int GetOptMenuCol(unsigned id);
// The fixed value of an item; -1 when it asks for a number, or for an unknown id.
int GetOptMenuValue(unsigned id);
// The value an item writes into the column right of its own (the knit-type items'
// styles), -1 for none.
int GetOptMenuValue2(unsigned id);

// The largest number an item accepts from the keypad: the number its text begins with
// (the part before the first ".", or the whole text without one), modulo 256. -1 for
// an unknown id.
int GetOptMenuLimit(unsigned id);
// The value to write for a number entered for an item that asks for one: the entry,
// plus 100 or 200 for the merge items of 1x1 and 2x1 rib. nullopt when the entry is
// negative or above the item's limit; the caller then says "此值超出范围".
std::optional<int> GetOptMenuAskedValue(unsigned id, int entered);

}  // namespace korvane

#pragma once
// Menus, tool bars and accelerator tables described as constant tables, and the
// builders that turn them into wx objects. Ids are kept as the tables give them
// (no wx stock ids: on GTK they replace labels and icons); labels are UTF-8 and
// kept exactly, "\tCtrl+O" included, which wx turns into the item's accelerator.

#include <span>
#include <string_view>
#include <vector>

#include <wx/accel.h>
#include <wx/bitmap.h>
#include <wx/menu.h>
#include <wx/toolbar.h>

namespace zt::ui {

// --- Menus

struct MenuItemDef {
    enum class Kind { kCommand, kCheck, kSeparator, kPopup };
    Kind kind = Kind::kSeparator;
    int id = 0;                           // commands and check items
    std::string_view label;               // commands, check items and pop-ups
    std::span<const MenuItemDef> items;   // the pop-up's own items
};

constexpr MenuItemDef MenuCommand(int id, std::string_view label) {
    return {MenuItemDef::Kind::kCommand, id, label, {}};
}
constexpr MenuItemDef MenuCheck(int id, std::string_view label) {
    return {MenuItemDef::Kind::kCheck, id, label, {}};
}
constexpr MenuItemDef MenuSeparator() { return {}; }
constexpr MenuItemDef MenuPopup(std::string_view label, std::span<const MenuItemDef> items) {
    return {MenuItemDef::Kind::kPopup, 0, label, items};
}

// A menu holding `items` in order, pop-ups nested; the caller owns it.
wxMenu* BuildMenu(std::span<const MenuItemDef> items);

// A menu bar whose menus are the pop-ups of `popups`, in order; the caller owns
// it. Returns nullptr when an entry is not a pop-up (a bar holds menus only). A menu
// opened by a click takes the keys of its items' mnemonics ("打开(&O)": O).
wxMenuBar* BuildMenuBar(std::span<const MenuItemDef> popups);

// --- Tool bars

// One button, or a separator when `id` is 0. `prompt` is the command's string,
// "status text\ntip": the tip is the part after the line break, the status text
// the part before it.
struct ToolDef {
    int id = 0;
    int image = -1;  // index into the image list given to FillToolBar
    std::string_view prompt;
    bool check = false;  // a button that stays pressed while its command is checked
};

inline constexpr int kToolSeparator = 0;

// Adds the tools of `tools` to `toolBar` in order and realizes it. Returns false,
// adding nothing, when a button's image index is not in `images`.
bool FillToolBar(wxToolBar* toolBar, std::span<const ToolDef> tools, const std::vector<wxBitmap>& images);

// --- Accelerators

// `modifiers` is a wxACCEL_* combination; `key` an upper-case letter, digit or a
// WXK_* code.
struct AccelDef {
    int modifiers = wxACCEL_NORMAL;
    int key = 0;
    int id = 0;
};

wxAcceleratorTable BuildAcceleratorTable(std::span<const AccelDef> accels);

}  // namespace zt::ui

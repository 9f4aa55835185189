#pragma once
// The design program's menus as tables: the main frame's menu bar (menu 129) for
// zt::ui::BuildMenuBar and the pop-ups for zt::ui::BuildMenu.

#include <cstddef>
#include <span>

#include "platform/ui/res_tables.h"

namespace korvane {

// The pop-ups of menu 129 in bar order.
std::span<const zt::ui::MenuItemDef> MainMenu129();

// The shaping grid editor's pop-up (menu 303, "popmenu"): the shaping actions, each
// writing its letter into the type column.
std::span<const zt::ui::MenuItemDef> ShapeActionMenu303();

// The pattern view's context menu (popup 0 of menu 146). The "上机" pop-up at
// kMachinePopupPosition is rebuilt with the removable drives at each showing.
std::span<const zt::ui::MenuItemDef> PatternContextMenu146();
inline constexpr size_t kMachinePopupPosition = 16;

// The carrier-fill table's pop-up (menu 390): the row commands.
std::span<const zt::ui::MenuItemDef> GauzeFillMenu390();

// The shaping dialog's table pop-up (menu 417): insert, delete and reset rows, copy, paste.
std::span<const zt::ui::MenuItemDef> ShapeTableMenu417();

// The back-jacquard window's pop-up (menu 393): "改变尺寸".
std::span<const zt::ui::MenuItemDef> BackJqdMenu393();

// The recent files are listed in the file menu, which is the bar's first menu.
inline constexpr int kFileMenuIndex = 0;

}  // namespace korvane

#pragma once
// The main frame's menu bar (menu 129) as a table for zt::ui::BuildMenuBar.

#include <span>

#include "platform/ui/res_tables.h"

namespace korvane {

// The pop-ups of menu 129 in bar order.
std::span<const zt::ui::MenuItemDef> MainMenu129();

// The recent files are listed in the file menu, which is the bar's first menu.
inline constexpr int kFileMenuIndex = 0;

}  // namespace korvane

#pragma once
// The frame's menu (128) and the commands it carries besides the framework's.

#include <span>
#include <string_view>

#include "platform/ui/res_tables.h"

namespace stovik {

inline constexpr int kMenuId = 128;

// The framework's commands.
inline constexpr int kIdFileOpen = 57601;
inline constexpr int kIdFileSave = 57603;
inline constexpr int kIdAppAbout = 57664;
inline constexpr int kIdAppExit = 57665;
// The document's settings and dynamic-density dialogs.
inline constexpr int kIdSettings = 32810;
inline constexpr int kIdDensity = 32811;

struct MenuHelp {
    int id;
    std::string_view status;
};

// The menu bar's menus, in order.
std::span<const zt::ui::MenuItemDef> MainMenu128();
// The status texts of the menu's commands.
std::span<const MenuHelp> MainMenuHelp();

}  // namespace stovik

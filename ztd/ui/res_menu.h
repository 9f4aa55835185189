#pragma once
// The frame's menu (128): the document's file commands, the exit and the about box.

#include <span>

#include "platform/ui/res_tables.h"

namespace ztd {

// The framework's commands.
inline constexpr int kIdFileNew = 57600;
inline constexpr int kIdFileOpen = 57601;
inline constexpr int kIdFileSave = 57603;
inline constexpr int kIdFileSaveAs = 57604;
inline constexpr int kIdAppAbout = 57664;
inline constexpr int kIdAppExit = 57665;

// The menu bar's menus, in order.
std::span<const zt::ui::MenuItemDef> MainMenu128();

}  // namespace ztd

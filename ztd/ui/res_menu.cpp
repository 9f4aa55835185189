/*
 * Defines the menu bar as constant tables: the top table's popups refer to the item tables above
 * it, and MainMenu128 hands out a view of it.
 */
#include "ztd/ui/res_menu.h"

#include <array>

namespace ztd {
namespace {

using zt::ui::MenuCommand;
using zt::ui::MenuPopup;
using zt::ui::MenuSeparator;

constexpr std::array kFileMenu = {
    MenuCommand(kIdFileNew, "新建(&N)\tCtrl+N"),
    MenuCommand(kIdFileOpen, "打开(&O)...\tCtrl+O"),
    MenuCommand(kIdFileSave, "保存(&S)\tCtrl+S"),
    MenuCommand(kIdFileSaveAs, "另存为(&A)..."),
    MenuSeparator(),
    MenuCommand(kIdAppExit, "退出(&X)"),
};

constexpr std::array kHelpMenu = {
    MenuCommand(kIdAppAbout, "关于 Stovik(&A)..."),
};

constexpr std::array kMenu128 = {
    MenuPopup("文件(&F)", kFileMenu),
    MenuPopup("帮助(&H)", kHelpMenu),
};

}  // namespace

// The span stays valid for the whole run because the table has static storage.
std::span<const zt::ui::MenuItemDef> MainMenu128() { return kMenu128; }

}  // namespace ztd

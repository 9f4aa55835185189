/*
 * Describes the main menu as constant tables and hands them out as spans. The popups refer to the
 * item arrays, so those arrays have to be defined before the menu bar's table. The spans point to
 * static data and stay valid while the program runs.
 */
#include "stovik/ui/res_menu.h"

#include <array>

#include "platform/ui/raster_printout.h"

namespace stovik {
namespace {

using zt::ui::MenuCommand;
using zt::ui::MenuPopup;
using zt::ui::MenuSeparator;

// In a label, the letter after & is the access key and the part after the tab is the shortcut, as
// wxWidgets menus read them.
constexpr std::array kFileMenu = {
    MenuCommand(kIdFileOpen, "打开(&O)...\tCtrl+O"),
    MenuCommand(kIdFileSave, "保存(&S)...\tCtrl+S"),
    MenuSeparator(),
    MenuCommand(zt::ui::kIdFilePrint, "打印(&T)...\tCtrl+P"),
    MenuCommand(zt::ui::kIdFilePrintPreview, "打印预览(&V)"),
    MenuCommand(zt::ui::kIdFilePrintSetup, "打印设置(&R)..."),
    MenuSeparator(),
    MenuCommand(kIdSettings, "设置参数(&P)"),
    MenuSeparator(),
    MenuCommand(kIdAppExit, "退出(&X)"),
};

constexpr std::array kViewMenu = {
    MenuCommand(kIdDensity, "动态度目"),
};

constexpr std::array kHelpMenu = {
    MenuCommand(kIdAppAbout, "关于 Stovik(&A)..."),
};

constexpr std::array kMenu128 = {
    MenuPopup("文件(&F)", kFileMenu),
    MenuPopup("查看", kViewMenu),
    MenuPopup("帮助(&H)", kHelpMenu),
};

// The settings command is the one entry with a status text here.
constexpr std::array kHelp = {
    MenuHelp{kIdSettings, "设置机头长度等信息"},
};

}  // namespace

std::span<const zt::ui::MenuItemDef> MainMenu128() { return kMenu128; }
std::span<const MenuHelp> MainMenuHelp() { return kHelp; }

}  // namespace stovik

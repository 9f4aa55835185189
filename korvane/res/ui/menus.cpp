/*
 * Describes the menus as constant arrays of commands, check items, separators and pop-ups, and
 * hands them out as spans. The arrays have static storage, so the spans stay valid for the whole
 * run. A pop-up's array has to be defined above the menu that names it, and the order of entries
 * is the order shown.
 */
#include "korvane/res/ui/menus.h"

#include <array>

namespace korvane {
namespace {

using zt::ui::MenuCheck;
using zt::ui::MenuCommand;
using zt::ui::MenuItemDef;
using zt::ui::MenuPopup;
using zt::ui::MenuSeparator;

// The text behind the tab is the shortcut shown beside the item. New, open, save and print use the
// same ids as their keys in accelerator table 127, so a changed id or key has to be changed in
// both places.
constexpr std::array kFileMenu = {
    MenuCommand(57600, "新建(&N)\tCtrl+N"),
    MenuCommand(57601, "打开(&O)...\tCtrl+O"),
    MenuCommand(57602, "关闭(&C)"),
    MenuCommand(57603, "保存(&S)\tCtrl+S"),
    MenuCommand(57604, "另存为(&A)..."),
    MenuSeparator(),
    MenuCommand(57607, "打印(&P)...\tCtrl+P"),
    MenuCommand(57609, "打印预览(&V)"),
    MenuCommand(57606, "打印设置(&R)..."),
    MenuSeparator(),
    MenuCommand(32806, "导入DAT(&I)"),
    MenuCommand(33008, "导入鞋样(&H)"),
    MenuCommand(32942, "浏览衣片(&L)"),
    MenuSeparator(),
    MenuCommand(57665, "退出(&X)"),
};

// Undo and redo carry their keys inside the label, with no tab, so they are plain text. The ids of
// undo, redo, cut, copy and paste match those in accelerator table 127.
constexpr std::array kEditMenu = {
    MenuCommand(32720, "撤消 CTRL + Z(&U)"),
    MenuCommand(32721, "恢复 CTRL + Y(&R)"),
    MenuSeparator(),
    MenuCommand(32777, "剪切(&T)"),
    MenuCommand(32775, "复制(&C)"),
    MenuCommand(32776, "粘贴(&P)"),
    MenuSeparator(),
    MenuCommand(32882, "全选(&A)"),
    MenuCommand(32883, "取消选择框(&B)"),
};

// Each entry is a check item or a separator. The table gives only id and label, so the ticks have
// to be set by the code that uses the menu.
constexpr std::array kViewMenu = {
    MenuCheck(59392, "工具栏(T)"),
    MenuCheck(59393, "状态栏(&S)"),
    MenuSeparator(),
    MenuCheck(32601, "提示信息(&I)"),
    MenuCheck(32602, "网格线(G)"),
    MenuCheck(32603, "中心线(&X)"),
    MenuCheck(32605, "绘图同时镜像复制"),
    MenuSeparator(),
    MenuCheck(32606, "常用工具栏(&M)"),
    MenuCheck(32607, "绘图工具栏(&P)"),
    MenuCheck(32608, "色码表(&C)"),
    MenuCheck(32609, "全景窗口"),
};

// Each access letter occurs once in this menu; a new entry needs a letter that is still free. The
// ids do not follow the display order.
constexpr std::array kSettingsMenu = {
    MenuCommand(36003, "展开(&L)"),
    MenuCommand(36004, "续片(&E)"),
    MenuCommand(36005, "度目(&D)"),
    MenuCommand(36006, "速度(&S)"),
    MenuCommand(36007, "纱嘴停放点(&R)"),
    MenuCommand(36009, "纱嘴组(&Y)"),
    MenuCommand(36008, "纱嘴起始位置(&P)"),
    MenuCommand(36011, "背面提花(&F)"),
    MenuCommand(32984, "提花纱嘴(&T)"),
    MenuCommand(32922, "纱嘴分离(&B)"),
    MenuSeparator(),
    MenuCommand(36018, "使用者巨集(&U)"),
    MenuCommand(32967, "纱嘴度目分段(&G)"),
    MenuCommand(36020, "清边(&C)"),
};

// The access letters C, W, D, A, F, R, S and M are all taken here.
constexpr std::array kCompileMenu = {
    MenuCommand(32780, "解译(&C)"),
    MenuCommand(33003, "警告预览(&W)"),
    MenuSeparator(),
    MenuCommand(36010, "纱嘴方向(&D)"),
    MenuCommand(36031, "纱嘴自动带入带出(&A)"),
    MenuCommand(36043, "纱嘴填充(&F)"),
    MenuSeparator(),
    MenuCommand(36002, "主程式(&R)"),
    MenuCommand(32834, "编织模拟(&S)"),
    MenuCommand(32842, "控制模拟(&M)"),
};

// The expansions of drawn blocks live beside the modules: in "编译" their access keys
// would repeat those of "解译", "主程式" and "编织模拟".
constexpr std::array kModuleMenu = {
    MenuCommand(36024, "导入模块(&I)"),
    MenuCommand(36025, "导出模块(&O)"),
    MenuSeparator(),
    MenuCommand(32895, "小图展开(&S)"),
    MenuCommand(32920, "小图恢复(&R)"),
    MenuCommand(32952, "并针展开(&C)"),
    MenuCommand(32953, "局部提花展开"),
};

// Only the first four commands have access keys; the entries below the separator are reached by
// arrow keys or mouse.
constexpr std::array kToolsMenu = {
    MenuCommand(32701, "选项(&O)"),
    MenuCommand(32889, "快捷键(&A)"),
    MenuCommand(32890, "水平镜像(&M)"),
    MenuCommand(32919, "恢复出厂设置(&C)"),
    MenuSeparator(),
    MenuCommand(32845, "启动画图程序"),
    MenuCommand(32846, "启动计算器程序"),
    MenuCommand(36001, "启动日系参数和主程式"),
    MenuCommand(33009, "外厂转换"),
    MenuCommand(32850, "我的电脑"),
    MenuCommand(32851, "启动浏览器"),
    MenuCommand(32888, "定位目标位置"),
};

constexpr std::array kHelpMenu = {
    MenuCommand(32832, "技术手册(&H)"),
    MenuCommand(32908, "升级记录(&R)"),
    MenuCommand(32891, "在线升级(&U)"),
    MenuSeparator(),
    MenuCommand(57664, "关于 PLAIVO(&A)..."),
};

// The file menu has to stay first, because kFileMenuIndex is 0. The letters F, E, V, S, C, M, T
// and H are each used once along the bar.
constexpr std::array kMenu129 = {
    MenuPopup("文件(&F)", kFileMenu),   MenuPopup("编辑(&E)", kEditMenu),
    MenuPopup("查看(&V)", kViewMenu),   MenuPopup("设置(&S)", kSettingsMenu),
    MenuPopup("编译(&C)", kCompileMenu), MenuPopup("模块(&M)", kModuleMenu),
    MenuPopup("工具(&T)", kToolsMenu),  MenuPopup("帮助(&H)", kHelpMenu),
};

// The characters in brackets have no ampersand and so are label text, not access keys. The ids run
// without a gap from 32927 to 32940 in the order shown.
constexpr std::array kMenu303 = {
    MenuCommand(32927, "平摇(0)"),     MenuCommand(32928, "收针(-)"),     MenuCommand(32929, "平收(P)"),
    MenuCommand(32930, "放针(+)"),     MenuCommand(32931, "边记(B)"),     MenuCommand(32932, "过肩(G)"),
    MenuCommand(32933, "抽边开始(K)"), MenuCommand(32934, "抽边停止(T)"), MenuCommand(32935, "记号(J)"),
    MenuCommand(32936, "落布收(L)"),   MenuCommand(32937, "吊线(D)"),     MenuCommand(32938, "内加(N)"),
    MenuCommand(32939, "外加(W)"),     MenuCommand(32940, "收针分离(F)"),
};

// These two entries are the pop-up's fixed content, before any drives are put into it.
constexpr std::array kMachinePopup = {
    MenuCommand(37001, "无"),
    MenuCommand(37002, "自定义"),
};

constexpr std::array kCopyToPopup = {
    MenuCommand(32884, "文件"),
    MenuCommand(32885, "花样图"),
    MenuCommand(32886, "引塔夏"),
    MenuCommand(32887, "度目图"),
};

// Separators count as positions: three blocks of 3, 5 and 5 items with a separator after each fill
// 0 to 15, which puts "上机" at 16. "清边" here is 36021, while the entry of that name in the settings
// menu is 36020.
constexpr std::array kMenu146 = {
    MenuCommand(32899, "取色"),
    MenuCommand(32945, "设为中心线"),
    MenuCommand(32830, "插入位图"),
    MenuSeparator(),
    MenuCommand(36028, "平铺"),
    MenuCommand(36030, "色选择"),
    MenuCommand(32897, "调整尺寸..."),
    MenuCheck(32610, "锁定中心线"),
    MenuCommand(36026, "插入删除设定"),
    MenuSeparator(),
    MenuCommand(36021, "清边"),
    MenuCommand(36019, "修边"),
    MenuCommand(32833, "自动编号(鞋样)"),
    MenuCommand(36022, "成型区域外擦除"),
    MenuCommand(36023, "取消成型区域"),
    MenuSeparator(),
    MenuPopup("上机", kMachinePopup),
    MenuPopup("复制到", kCopyToPopup),
    MenuSeparator(),
    MenuCommand(32909, "修边2"),
    MenuSeparator(),
    MenuCommand(32957, "假二度描绘"),
    MenuSeparator(),
    MenuCommand(32898, "属性"),
};
// Only the kind is tested, and "复制到" at 17 is a pop-up too. Whoever adds or removes an item above
// has to keep "上机" itself at kMachinePopupPosition.
static_assert(kMenu146[kMachinePopupPosition].kind == MenuItemDef::Kind::kPopup);

// These four ids appear again in menu 417, so an id alone does not tell which table the command is
// for.
constexpr std::array kMenu390 = {
    MenuCommand(36015, "插行(&I)"),
    MenuCommand(36016, "删行(&D)"),
    MenuCommand(36017, "重置该行(&R)"),
    MenuCommand(36027, "重置所有(&A)"),
};

// Copy and paste have ids of their own here, apart from 32775 and 32776 in the edit menu.
constexpr std::array kMenu417 = {
    MenuCommand(36015, "插行(&I)"),
    MenuCommand(36016, "删行(&D)"),
    MenuCommand(36017, "重置该行(&R)"),
    MenuCommand(36029, "重置该页(&P)"),
    MenuCommand(36027, "重置所有(&A)"),
    MenuCommand(32993, "复制(&C)"),
    MenuCommand(32994, "粘贴(&V)"),
};

constexpr std::array kMenu393 = {
    MenuCommand(36012, "改变尺寸"),
};

}  // namespace

std::span<const MenuItemDef> MainMenu129() { return kMenu129; }

std::span<const MenuItemDef> ShapeActionMenu303() { return kMenu303; }

std::span<const MenuItemDef> PatternContextMenu146() { return kMenu146; }

std::span<const MenuItemDef> GauzeFillMenu390() { return kMenu390; }

std::span<const MenuItemDef> ShapeTableMenu417() { return kMenu417; }

std::span<const MenuItemDef> BackJqdMenu393() { return kMenu393; }

}  // namespace korvane

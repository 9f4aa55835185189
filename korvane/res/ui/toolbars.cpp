/*
 * Holds the two button tables as compile-time arrays and hands them out as spans. ToolBarImages
 * draws by each entry's id and files the picture under its image number.
 */
#include "korvane/res/ui/toolbars.h"

#include <array>
#include <string_view>

namespace korvane {
namespace {

using zt::ui::kToolSeparator;
using zt::ui::ToolDef;

constexpr ToolDef Tool(int id, int image, std::string_view prompt) { return {id, image, prompt}; }
// The -1 is no usable index; ToolBarImages skips separators by id before it casts the image number
// to size_t.
constexpr ToolDef Separator() { return {kToolSeparator, -1, {}}; }

// Image numbers skip separators: 32806 has 3 and 32775, after the separator, has 4. An id without
// a case in DrawTool gets a blank picture.
constexpr std::array kStandard398 = {
    Tool(57600, 0, "新建\n新建"),
    Tool(57601, 1, "打开\n打开"),
    Tool(57603, 2, "保存\n保存"),
    Tool(32806, 3, "Dat\nDat"),
    Separator(),
    Tool(32775, 4, "复制\n复制"),
    Tool(32777, 5, "剪切\n剪切"),
    Tool(32776, 6, "粘贴\n粘贴"),
    Separator(),
    Tool(32720, 7, "撤消\n撤消"),
    Tool(32721, 8, "恢复\n恢复"),
    Separator(),
    Tool(32811, 9, "功能条复制\n功能条复制"),
    Tool(32812, 10, "功能条撤消\n功能条撤消"),
    Separator(),
    Tool(33017, 11, "滑动描绘\n滑动描绘"),
    Separator(),
    Tool(36003, 12, "展开设置\n展开设置"),
    Tool(36004, 13, "续片设置\n续片设置"),
    Tool(36005, 14, "度目设置\n度目设置"),
    Tool(36006, 15, "速度设置\n速度设置"),
    Tool(36007, 16, "停放点和回转距设置\n停放点和回转距设置"),
    Tool(36009, 17, "纱嘴组设置\n纱嘴组设置"),
    Tool(36008, 18, "起始位置设置\n起始位置设置"),
    Tool(32780, 19, "解译\n解译"),
    Tool(32834, 20, "编织模拟\n编织模拟"),
};

constexpr std::array kTools195 = {
    Tool(32845, 0, "画图\n画图"),       Tool(32846, 1, "计算器\n计算器"), Tool(32832, 2, "技术支持\n技术支持"),
    Tool(32850, 3, "我的电脑\n我的电脑"), Tool(32851, 4, "浏览器\n浏览器"), Tool(32888, 5, "文件夹\n文件夹"),
};

}  // namespace

// The span refers to a static array, so it stays valid after the return.
std::span<const ToolDef> StandardToolBar398() { return kStandard398; }
std::span<const ToolDef> ToolsToolBar195() { return kTools195; }

}  // namespace korvane

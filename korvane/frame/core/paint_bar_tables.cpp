/*
 * Describes the paint bar's buttons in one constant table and answers questions about them by
 * button index: command, status text, tip and right-press command. The position in the table is
 * the index, so rows must stay in the order of the buttons on the bar. PaintBarRightRelease is the
 * exception, as it takes a command id rather than an index. A right click therefore goes from the
 * index to a command through PaintBarRightPressCommand, and from that command to a dialog or
 * action.
 */
#include "korvane/frame/core/paint_bar_tables.h"

#include <array>

namespace korvane {
namespace {

// Selects how the tip continues after the name: nothing, a letter in brackets, a colon and a
// letter, or fixed text.
enum class Suffix { kNone, kKey, kColonKey, kText };

// One row of the table. Which of key and text counts depends on suffix; the unused one is left at
// 0 or empty and is never read.
struct PaintButton {
    int command;
    std::string_view name;
    Suffix suffix;
    int key;                // the key letter's slot, for kKey and kColonKey
    std::string_view text;  // the fixed suffix, for kText
    std::string_view status;
    bool rightPress;  // a right press sends the button's own command
};

// Builds a row with a changeable key letter, and its right press is always on. A keyed button
// without a right press, such as 36014, has to be written out in full.
constexpr PaintButton Key(int command, std::string_view name, int key, std::string_view status) {
    return {command, name, Suffix::kKey, key, {}, status, true};
}
constexpr PaintButton Fixed(int command, std::string_view name, std::string_view text, std::string_view status,
                            bool rightPress) {
    return {command, name, Suffix::kText, 0, text, status, rightPress};
}
// Right press is off unless the row asks for it, as 32798 and 32813 do.
constexpr PaintButton Plain(int command, std::string_view name, std::string_view status, bool rightPress = false) {
    return {command, name, Suffix::kNone, 0, {}, status, rightPress};
}

// Index 34 ("提花修边") is an operation; a right press on it does nothing.
constexpr std::array<PaintButton, kPaintBarButtonCount> kButtons = {{
    Key(32786, "画笔", 0, "画点"),
    Key(32787, "直线", 1, "画线"),
    Key(32769, "折线", 2, "画折线"),
    Key(32768, "曲线", 3, "画曲线"),
    Key(32788, "空心矩形", 4, "空心矩形,按住SHIFT画正方形"),
    Key(32789, "实心矩形", 5, "实心矩形,按住SHIFT画正方形"),
    Key(32790, "空心椭圆", 6, "空心椭圆,按住SHIFT画圆"),
    Key(32791, "实心椭圆", 7, "实心椭圆,按住SHIFT画圆"),
    Key(32792, "空心菱形", 8, "空心菱形"),
    Key(32793, "实心菱形", 9, "实心菱形"),
    {32794, "填充", Suffix::kColonKey, 10, {}, "填充(shift-填充行,ctrl-填充列)", true},
    Key(32799, "文字", 11, "文字"),
    Plain(32798, "无操作", "无操作", true),
    Key(32770, "魔术棒", 19, "魔术棒"),
    Key(32821, "行复制", 13, "行复制"),
    Key(32785, "圈选", 12, "圈选区域"),
    Key(32795, "线性重复", 14, "线性重复"),
    Key(32796, "矩形重复", 15, "矩形重复"),
    Fixed(32781, "圈内擦除", "(Ctrl + I)", "圈内擦除", false),
    Fixed(32782, "圈外擦除", "(Ctrl + U)", "圈外擦除", false),
    Fixed(32783, "全部擦除", "(Ctrl + D)", "全部擦除", false),
    Fixed(32763, "换色", "(Ctrl + R)", "换色对话框", true),
    Fixed(32814, "非当前颜色", "(Ctrl + W)", "复制所选色码以外的色码", true),
    Fixed(32815, "当前颜色", "(Ctrl + K)", "复制所选色码", true),
    Key(32801, "插入空列", 16, "插入空列"),
    Key(32802, "插入实列", 17, "插入实列"),
    Key(32800, "删除列", 18, "删除列"),
    Key(32804, "插入空行", 20, "插入空行，按住SHIFT不放仅插一侧图"),
    Key(32805, "插入实行", 21, "插入实行，按住SHIFT不放仅插一侧图"),
    Key(32803, "删除行", 22, "删除行，按住SHIFT不放仅删一侧图"),
    {36014, "成型", Suffix::kKey, 23, {}, "成型", false},
    Plain(32771, "色置换", "色置换"),
    Fixed(32809, "左右交换", "(Ctrl + H)", "左右交换", false),
    Fixed(32810, "上下交换", "(Ctrl + Q)", "上下交换", false),
    Plain(32991, "提花修边", "提花修边"),
    Key(32764, "旋转", 24, "旋转"),
    Key(32767, "拉伸", 25, "拉伸目标"),
    Plain(32813, "多重复制", "多重复制", true),
    Fixed(32820, "小图填充", "(Ctrl + M)", "小图填充", true),
    Fixed(32772, "边框", "(Ctrl + F)", "边框", true),
    Fixed(32773, "上边框", "(Ctrl + T)", "上边框", true),
    Fixed(32774, "下边框", "(Ctrl + B)", "下边框", true),
    Fixed(36032, "框内插行", "(Ctrl + L)", "框内插行", false),
    Fixed(36033, "框内删行", "(Ctrl + E)", "框内删行", false),
    Fixed(36034, "框内插列", "(Ctrl + J)", "框内插列", false),
    Fixed(36035, "框内删列", "(Ctrl + G)", "框内删列", false),
    Plain(32894, "Package", "Package小图平铺"),
    Plain(32816, "动作与纱嘴", "显示动作与纱嘴"),
    Plain(32817, "花样编辑", "花样编辑"),
    Plain(32818, "引塔夏", "引塔夏"),
    Plain(32819, "复合", "度目图"),
    Plain(32822, "花样->引塔夏", "花样->引塔夏"),
    Plain(32823, "引塔夏->花样", "引塔夏->花样"),
    Plain(32824, "花样->复合", "花样->复合"),
    Plain(32825, "复合->花样", "复合>花样"),
    Plain(32826, "引塔夏->复合", "引塔夏->复合"),
    Plain(32827, "复合->引塔夏", "复合->引塔夏"),
    Plain(32907, "变针距", "1x1横向扩展(变针距)"),
    Plain(32605, "对称绘图", "绘图同时镜像复制"),
    Plain(32910, "收针分离", "收针分离"),
    Plain(32941, "阴影", "阴影"),
    Plain(32943, "反编译", "导入上机文件"),
    Plain(32807, "色屏蔽", "屏蔽颜色"),
    Plain(32722, "模块替换", "智能格式刷"),
    Plain(32762, "自动收针", "自动输入收针符号"),
    Plain(33002, "隐藏空行", "隐藏空行"),
}};

// The one range check for all index lookups. A negative index or one past the last button gives
// null, which the callers turn into -1 or an empty text.
const PaintButton* ButtonAt(int index) {
    return index >= 0 && index < kPaintBarButtonCount ? &kButtons[static_cast<size_t>(index)] : nullptr;
}

}  // namespace

// The ids are not in step with the index: index 13 sends 32770 and index 14 sends 32821. Index 58
// sends 32605, the same id as the View menu's mirror-drawing switch.
int PaintBarCommand(int index) {
    const PaintButton* button = ButtonAt(index);
    return button != nullptr ? button->command : -1;
}

// The view points into constant text, so the caller may keep it.
std::string_view PaintBarStatusText(int index) {
    const PaintButton* button = ButtonAt(index);
    return button != nullptr ? button->status : std::string_view();
}

// Builds the tip afresh from the letters passed in, so a changed key letter shows at the next
// call. Index 18 gives "圈内擦除(Ctrl + I)" whatever the letters are.
std::string PaintBarTipText(int index, const ToolKeyLetters& letters) {
    const PaintButton* button = ButtonAt(index);
    if (button == nullptr) return {};
    std::string text(button->name);
    switch (button->suffix) {
    case Suffix::kKey:
        text += '(';
        // The slot is not the button index: index 13 reads slot 19 and index 15 reads slot 12. The
        // table uses slots 0 to 25, so letters must hold at least 26 entries.
        text += letters[static_cast<size_t>(button->key)];
        text += ')';
        break;
    case Suffix::kColonKey:
        text += ": ";
        // With 'F' in slot 10 the fill button reads "填充: F", without brackets.
        text += letters[static_cast<size_t>(button->key)];
        break;
    case Suffix::kText:
        text += button->text;
        break;
    case Suffix::kNone:
        break;
    }
    return text;
}

// Returns -1 both for an index off the bar and for a button whose right press is off, such as
// index 32; the caller cannot tell the two apart.
int PaintBarRightPressCommand(int index) {
    const PaintButton* button = ButtonAt(index);
    return button != nullptr && button->rightPress ? button->command : -1;
}

// Every command listed here belongs to a button whose right press is on. Example: index 35 gives
// 32764 on the press, and that gives kRotateDlg on the release. The -1 of a button without a right
// press falls to kNothing.
PaintRightRelease PaintBarRightRelease(int command) {
    switch (command) {
    case 32786: return PaintRightRelease::kPointDlg;
    case 32787: return PaintRightRelease::kLineDlg;
    // Both ellipses and both rhombuses share one dialog. The rectangles, 32788 and 32789, are not
    // listed and give kNothing.
    case 32790:
    case 32791:
    case 32792:
    case 32793: return PaintRightRelease::kRhombusDlg;
    case 32794: return PaintRightRelease::kFillDlg;
    case 32820: return PaintRightRelease::kFillPicDlg;
    case 32764: return PaintRightRelease::kRotateDlg;
    case 32768: return PaintRightRelease::kCurveDlg;
    case 32799: return PaintRightRelease::kTextFont;
    case 32767: return PaintRightRelease::kZoom;
    default: return PaintRightRelease::kNothing;
    }
}

}  // namespace korvane

#pragma once
// The paint bar's 66 buttons as tables, by button index (0-65): the command each sends,
// its tip text, its status-bar text, what a right press on it selects and what the
// release of the right button opens.

#include <string>
#include <string_view>

#include "korvane/frame/core/tool_keys.h"

namespace korvane {

inline constexpr int kPaintBarButtonCount = 66;
// Sent when the right button comes up on the text tool: the pattern view's text font.
inline constexpr int kTextFontCommand = 32797;

// The command of button `index`; -1 for an index outside the bar.
int PaintBarCommand(int index);
// The status-bar text of button `index`; empty outside the bar.
std::string_view PaintBarStatusText(int index);
// The tip of button `index`: its name, and for a tool with a key letter that letter of
// `letters` in parentheses ("画笔(P)"; the fill tool "填充: F"), or a fixed suffix
// ("圈内擦除(Ctrl + I)"). Empty outside the bar.
std::string PaintBarTipText(int index, const ToolKeyLetters& letters);
// The command a right press on button `index` sends to select its tool; -1 when the
// press does nothing.
int PaintBarRightPressCommand(int index);

// What the release of the right button opens, by the right press's command.
enum class PaintRightRelease {
    kNothing,
    kPointDlg,    // CPointSetDlg
    kLineDlg,     // CLineSetDlg
    kRhombusDlg,  // CRhombusSetDlg: the ellipses and diamonds
    kFillDlg,     // CFillSetDlg
    kFillPicDlg,  // CFillPicSetDlg
    kRotateDlg,   // CRotateSetDlg
    kCurveDlg,    // CCurveSetDlg
    kTextFont,    // the command kTextFontCommand
    kZoom,        // CZoomSetDlg on the selection's size, then the selection scaled
};
PaintRightRelease PaintBarRightRelease(int command);

}  // namespace korvane

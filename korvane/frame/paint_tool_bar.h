#pragma once
// CPaintToolBar: the drawing and editing buttons at the left edge of the main frame, 66
// buttons in three columns. A left click sends the button's command to the frame; a
// right press on a tool button selects that tool and the release of the right button
// opens the tool's option dialog; the tip window asks the bar for the text of the
// button under the pointer.

#include <functional>
#include <string>

#include "korvane/frame/core/tool_keys.h"
#include "platform/ui/mfc/zt_tool_grid.h"

class CZTTooltip;

namespace korvane {

class CMainFrame;

// The text of the bar's tool in the tip window; the tip's text provider answers it with
// GetTipText.
inline constexpr const char* kPaintToolBarTipText = "PAINTTOOLBAR";
// The id of the bar's tool in the tip window: its tips take the plain preset.
inline constexpr uint32_t kPaintToolBarTipId = 0xFFFF;

class CPaintToolBar : public zt::ui::ZtToolGrid {
public:
    // The tool key letters, read each time a tip is made, so that a change shows at once.
    using KeyLetters = std::function<ToolKeyLetters()>;

    // `frame`: the main frame the bar belongs to, its parent; its active design takes the
    // tools a right press selects.
    CPaintToolBar(CMainFrame* frame, wxWindowID id, KeyLetters letters);

    // The command a right press on the button under the client point (x, y) sends; -1
    // for a button without one and for no button.
    int GetToolCommand(int x, int y) const;
    // The tip of the button under the client point (x, y); empty for no button.
    std::string GetTipText(int x, int y) const;
    // Registers the bar as the tool kPaintToolBarTipText of `tip`.
    void RegisterTip(CZTTooltip& tip);

private:
    void OnRightPress(int index);
    void OnRightRelease(int index);
    // The option dialog of the zoom tool on the selection's size; confirmed, the frame
    // has the selection scaled.
    void RunZoomDialog();

    CMainFrame* frame_;
    KeyLetters letters_;
};

}  // namespace korvane

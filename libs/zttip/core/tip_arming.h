#pragma once
// When the tip shows and hides: the program's input is relayed here; a resting cursor
// over a tool arms the show timer, its step shows the tip, the hide timer or any key
// or click hides it again.

#include <cstdint>
#include <string>

#include "libs/zttip/core/tip_tools.h"

namespace zttip {

inline constexpr uint32_t kTipShowTimer = 256;
inline constexpr uint32_t kTipHideTimer = 257;

// A window under a screen point and the point in that window's client coordinates.
struct TipHit {
    TipWindowId window = 0;
    TipPoint client;
};

// What the arming needs of the windows, the cursor, the timers and the program.
class ITipArmingHost {
public:
    virtual ~ITipArmingHost() = default;

    // The window under a screen point; children of the program's windows that are
    // disabled count only with includeDisabled.
    virtual TipHit WindowAt(TipPoint screen, bool includeDisabled) = 0;
    virtual TipPoint CursorPos() = 0;
    virtual bool HasActiveWindow() = 0;
    virtual bool IsTipVisible() = 0;
    virtual bool IsCursorOverTip() = 0;

    // The tip text of a tool for a client point of the window under the cursor; empty
    // shows no tip.
    virtual std::string ResolveText(const tagToolInfo& tool, TipPoint client) = 0;
    // Whether a tool may arm now.
    virtual bool MayArm(const tagToolInfo& tool) = 0;

    virtual void SetTimer(uint32_t id, uint32_t ms) = 0;
    virtual void KillTimer(uint32_t id) = 0;

    // Shows the current tool's tip at the cursor (screen point); false when nothing
    // was shown.
    virtual bool DisplayTip(TipPoint cursor) = 0;
    virtual void HideWindow() = 0;
};

class TipArming {
public:
    TipArming(TipTools& tools, ITipArmingHost& host) : m_tools(tools), m_host(host) {}

    // A key press or a mouse button press or double click.
    void OnPressed() { HideTip(); }
    // The mouse moved to a screen point.
    void OnMouseMove(TipPoint screen);
    void OnTimer(uint32_t id);
    void HideTip();
    // The tip window paints: a pending tool becomes the shown one. False when no tool
    // was pending.
    bool OnTipPainted();
    // Tools went away: nothing pending or shown refers to them any more.
    void ForgetTools();

    // Resolves the text of tool `index` for the cursor at a client point into `record`
    // (the tool with the defaults merged in); false for an invalid index or an empty text.
    bool GetToolText(int index, TipPoint client, tagToolInfo& record);

    int PendingTool() const { return m_pending; }
    int ShownTool() const { return m_shown; }
    // The tool being shown or about to be: its text resolved, the defaults merged in.
    const tagToolInfo& Current() const { return m_current; }
    TipPoint LastPoint() const { return m_lastPoint; }

private:
    // The tool under a screen point and the point in its window's client coordinates.
    int FindTool(TipPoint screen, TipPoint* client);
    void ArmTool(int index, TipPoint client, bool delay);
    void ShowStep();

    TipTools& m_tools;
    ITipArmingHost& m_host;
    TipPoint m_lastPoint{-1, -1};
    int m_pending = -1;
    int m_shown = -1;
    tagToolInfo m_current;
};

}  // namespace zttip

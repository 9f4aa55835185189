#pragma once
// The balloon tip of the design, simulation and build-up programs: one shaped pop-up
// that shows the mark-up text of the tool under the resting cursor, and the program's
// mailbox for messages from the other programs.

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>

#include <wx/event.h>
#include <wx/popupwin.h>
#include <wx/region.h>
#include <wx/weakref.h>

#include "libs/zttip/core/markup.h"
#include "libs/zttip/core/tip_arming.h"
#include "libs/zttip/core/tip_place.h"
#include "libs/zttip/core/tip_tools.h"
#include "libs/zttip/wx_tip_canvas.h"
#include "platform/ui/mailbox_source.h"
#include "platform/ui/mfc/zt_timers.h"

class wxDC;
class wxWindow;

namespace zttip {

// What each program decides for itself. An unset member takes its default.
struct TipHooks {
    // The text of a tool's tip for a point in the client coordinates of the window under
    // the cursor; empty shows no tip. Default: the stored text.
    std::function<std::string(const tagToolInfo& tool, TipPoint client)> tipText;
    // Whether the tool under the cursor may arm now. Default: always.
    std::function<bool(const tagToolInfo& tool)> relayPolicy;
    // A message from another program (the copied data). Default: dropped.
    std::function<void(uint32_t dwData, std::span<const uint8_t> bytes)> copyData;
    // Whether the program has an active window. Default: wx's active window or any
    // active top-level window.
    std::function<bool()> hasActiveWindow;
    // The pictures of the mark-up and the tools' icons. Default: none.
    TipResourceLoader loadResource;
};

}  // namespace zttip

class CZTTooltip : public wxEvtHandler, public zt::ui::ZtTimers, private zttip::ITipArmingHost {
public:
    CZTTooltip();
    ~CZTTooltip() override;
    CZTTooltip(const CZTTooltip&) = delete;
    CZTTooltip& operator=(const CZTTooltip&) = delete;

    // Takes the program's mailbox name ("CZTTooltip", "CZTKnitTip", "CZTBuildupTip");
    // messages wait until Create. False when another program holds the name.
    bool RegisterWindowClass(std::string_view name);
    // Makes the tip window for `owner`, sets the system's tip font and the size preset,
    // and starts handling the mailbox. False when the window cannot be made.
    bool Create(wxWindow* owner, bool balloon);
    void SetHooks(zttip::TipHooks hooks);

    // A tool for `window` (or the part `rect` of its client area). A tool with the same
    // window and an equal rectangle is replaced. The tool leaves when its window goes.
    void AddTool(wxWindow* window, std::string_view text, uint32_t icon = 0, const zttip::TipRect* rect = nullptr,
                 uint32_t id = 0);
    // Refused (false) for an empty name, id 0 or a kind of 3 or more.
    bool AddImage(std::string_view name, uint32_t id, uint8_t kind, zt::COLORREF transparent);
    void RemoveAllTools();

    void SetColor(int index, zt::COLORREF colour);
    void SetSizePreset(bool balloon) { m_tools.SetSizePreset(balloon); }
    void SetDelayTime(uint32_t kind, uint32_t ms) { m_tools.SetDelayTime(kind, ms); }
    void SetFont(const zt::LOGFONT& font) { m_font = font; }
    // Tool -1 (or an index outside the list): the default; otherwise that tool's own value.
    void SetStyles(uint32_t flags, int tool = -1) { m_tools.SetStyles(flags, tool); }
    void ModifyStyles(uint32_t add, uint32_t remove, int tool = -1) { m_tools.ModifyStyles(add, remove, tool); }
    void SetDirection(uint32_t direction, int tool = -1) { m_tools.SetDirection(direction, tool); }
    void SetTipFlags(uint32_t flags, int tool = -1) { m_tools.SetTipFlags(flags, tool); }
    void SetBkEffect(uint32_t effect, uint8_t step, int tool = -1) { m_tools.SetBkEffect(effect, step, tool); }
    // The look the simulation and build-up programs give their tips: a pale cyan
    // gradient (colours 18-20, effect 13 in steps of 10) and tip flag 1.
    void SetCompanionLook();

    // Every input event of the program (its wxApp::FilterEvent): key presses and button
    // presses hide the tip, moves arm it.
    void RelayEvent(const wxEvent& event);
    // The tool `index` with its text resolved for the cursor's position; 0 for an
    // invalid index or an empty text.
    int GetToolText(int index, zttip::tagToolInfo& record);
    void HideTip() { m_arming.HideTip(); }

    // The system's GUI font as the tip font: its pixel height, weight 400.
    static zt::LOGFONT GetSystemTipFont();
    // The size of a mark-up text in the tip font.
    zttip::TipSize MeasureText(std::string_view text);

    wxPopupWindow* GetTipWindow() const { return m_tip.get(); }
    const zttip::TipTools& Tools() const { return m_tools; }
    const zt::LOGFONT& GetFont() const { return m_font; }

protected:
    void OnTimer(uint32_t id) override;

private:
    // ITipArmingHost
    zttip::TipHit WindowAt(zttip::TipPoint screen, bool includeDisabled) override;
    zttip::TipPoint CursorPos() override;
    bool HasActiveWindow() override;
    bool IsTipVisible() override;
    bool IsCursorOverTip() override;
    std::string ResolveText(const zttip::tagToolInfo& tool, zttip::TipPoint client) override;
    bool MayArm(const zttip::tagToolInfo& tool) override;
    void SetTimer(uint32_t id, uint32_t ms) override { ZtTimers::SetTimer(id, ms); }
    void KillTimer(uint32_t id) override { ZtTimers::KillTimer(id); }
    bool DisplayTip(zttip::TipPoint cursor) override;
    void HideWindow() override;

    void ShowTipAt(const zttip::TipPlacement& placement, zttip::TipPoint cursor);
    void OnPaint(wxPaintEvent& event);
    void OnDraw(wxDC& dc, zttip::TipRect rect);
    void OnToolDestroyed(wxWindowDestroyEvent& event);
    void OnTipDestroyed(wxWindowDestroyEvent& event);
    zttip::TipMarkupContext MarkupContext() const;

    zttip::TipTools m_tools;
    zttip::TipArming m_arming{m_tools, *this};
    zttip::CTipMarkup m_markup;
    zttip::TipHooks m_hooks;
    zt::LOGFONT m_font{};
    zt::ui::MailboxSource m_mailbox;
    wxWeakRef<wxPopupWindow> m_tip;
    wxWindow* m_owner = nullptr;

    // The tip on screen: resolved direction, measured sizes, its regions in the tip's
    // client coordinates.
    uint32_t m_direction = 1;
    zttip::TipSize m_textSize;
    zttip::TipSize m_iconSize;
    wxRegion m_tipRegion;
    wxRegion m_shadowRegion;
    wxRegion m_windowRegion;
};

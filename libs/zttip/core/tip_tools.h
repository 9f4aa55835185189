#pragma once
// The tip's tools and settings: which windows (or parts of them) have tips, their texts,
// the defaults every tool takes unless it overrides them, the colour and size tables,
// the delays and the named images of the mark-up.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "libs/zttip/core/markup.h"
#include "libs/zttip/core/tip_canvas.h"

namespace zttip {

// A window as the tip logic sees it: an opaque handle, 0 for none.
using TipWindowId = uintptr_t;

struct TipPoint {
    int32_t x = 0;
    int32_t y = 0;
    bool operator==(const TipPoint&) const = default;
};

// Style flags.
inline constexpr uint32_t kTipStyleAnchor = 0x01;
inline constexpr uint32_t kTipStyleShadow = 0x02;
inline constexpr uint32_t kTipStyleRounded = 0x04;
inline constexpr uint32_t kTipStyleTextCentred = 0x08;
inline constexpr uint32_t kTipStyleTextBottom = 0x10;
inline constexpr uint32_t kTipStyleIconCentred = 0x20;
inline constexpr uint32_t kTipStyleIconBottom = 0x40;
inline constexpr uint32_t kTipStyleShowInactive = 0x100;
inline constexpr uint32_t kTipStyleDisabledChildren = 0x200;

// Behaviour flags.
inline constexpr uint32_t kTipFollowCursor = 0x01;
inline constexpr uint32_t kTipKeepWhileInside = 0x04;
inline constexpr uint32_t kTipKeepUnderCursor = 0x08;
inline constexpr uint32_t kTipNoHideTimer = 0x10;

// Override bits of a tool: its own value wins over the default.
inline constexpr uint32_t kTipOverrideStyle = 0x01;
inline constexpr uint32_t kTipOverrideEffect = 0x02;
inline constexpr uint32_t kTipOverrideDirection = 0x08;
inline constexpr uint32_t kTipOverrideBehaviour = 0x10;

// A tool with this id shows its tips with the plain size preset.
inline constexpr uint32_t kTipPlainId = 0xFFFF;

// Colour table entries with a fixed job.
inline constexpr size_t kTipColourText = 17;
inline constexpr size_t kTipColourBack1 = 18;
inline constexpr size_t kTipColourBack2 = 19;
inline constexpr size_t kTipColourBack3 = 20;
inline constexpr size_t kTipColourShadow = 24;
inline constexpr size_t kTipColourBorder = 25;

// The size table.
enum TipSizeIndex : size_t {
    kTipCornerWidth,
    kTipCornerHeight,
    kTipMarginX,
    kTipMarginY,
    kTipShadowX,
    kTipShadowY,
    kTipAnchorWidth,
    kTipAnchorHeight,
    kTipAnchorOffset,
    kTipFrameWidth,
    kTipFrameHeight,
    kTipSizeCount
};
using TipSizeTable = std::array<int32_t, kTipSizeCount>;

TipSizeTable TipSizePreset(bool balloon);

// The default colour table with the system's info-text, info-background and
// button-shadow colours.
TipColorTable DefaultTipColours(COLORREF infoText, COLORREF infoBack, COLORREF buttonShadow);

// The info colours the tips take from the system: its own pair when the text is darker
// than the ground, else (a theme that draws its tips light on dark) the classic black on
// pale yellow, since the mark-up and the programs' own tip grounds are light.
struct TipInfoColours {
    COLORREF text;
    COLORREF back;
};
TipInfoColours ReadableInfoColours(COLORREF infoText, COLORREF infoBack);

// One tool. An empty rectangle covers the whole window.
struct tagToolInfo {
    TipWindowId window = 0;
    uint32_t id = 0;
    TipRect rect;
    uint32_t icon = 0;  // icon resource id left of the text; 0 none
    std::string text;
    uint32_t overrideMask = 0;
    uint32_t style = 0;
    uint32_t direction = 0;
    uint32_t effect = 0;
    uint32_t behaviour = 0;
    uint8_t effectStep = 0;
};

// The settings of a tool that does not override them.
struct TipDefaults {
    uint32_t style = kTipStyleAnchor | kTipStyleShadow | kTipStyleRounded | kTipStyleIconCentred;
    uint32_t direction = 1;
    uint32_t behaviour = 0;
    uint32_t effect = 0;
    uint8_t effectStep = 2;
};

class TipTools {
public:
    TipTools();

    // Replaces the tool with the same window and an equal rectangle, else appends.
    void AddTool(const tagToolInfo& tool);
    // Refused (false, nothing stored) for an empty name, id 0 or a kind of 3 or more.
    bool AddImage(std::string_view name, uint32_t id, uint8_t kind, COLORREF transparent);
    void RemoveAllTools() { m_tools.clear(); }
    // Drops every tool of a window that is gone; returns how many there were.
    size_t RemoveWindow(TipWindowId window);

    // With tool -1 or any index outside the list these change the default; with a valid
    // index the tool's own value and its override bit.
    void SetStyles(uint32_t flags, int tool = -1);
    void ModifyStyles(uint32_t add, uint32_t remove, int tool = -1);
    void SetDirection(uint32_t direction, int tool = -1);
    void SetTipFlags(uint32_t flags, int tool = -1);
    void SetBkEffect(uint32_t effect, uint8_t step, int tool = -1);

    // Indexes outside the table are ignored.
    void SetColor(size_t index, COLORREF colour);
    void SetSizePreset(bool balloon) { m_sizes = TipSizePreset(balloon); }
    // Kind 2 the hide delay, 3 the show delay; other kinds are ignored.
    void SetDelayTime(uint32_t kind, uint32_t ms);

    // The first tool of `window` whose rectangle contains `client` (the window's client
    // coordinates) or is empty; -1 when none.
    int FindTool(TipWindowId window, TipPoint client) const;
    // A copy of the tool with the defaults merged in where it has no own value.
    tagToolInfo Merged(int index) const;

    bool IsValid(int index) const { return index >= 0 && static_cast<size_t>(index) < m_tools.size(); }
    const std::vector<tagToolInfo>& Tools() const { return m_tools; }
    const std::vector<tagTipImage>& Images() const { return m_images; }
    const TipDefaults& Defaults() const { return m_defaults; }
    const TipColorTable& Colours() const { return m_colours; }
    TipColorTable& Colours() { return m_colours; }
    const TipSizeTable& Sizes() const { return m_sizes; }
    uint32_t ShowDelay() const { return m_showDelay; }
    uint32_t HideDelay() const { return m_hideDelay; }

private:
    std::vector<tagToolInfo> m_tools;
    std::vector<tagTipImage> m_images;
    TipDefaults m_defaults;
    TipColorTable m_colours{};
    TipSizeTable m_sizes = TipSizePreset(true);
    uint32_t m_showDelay = 100;
    uint32_t m_hideDelay = 5000;
};

}  // namespace zttip

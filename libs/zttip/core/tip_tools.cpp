/*
 * Keeps the list of tools, the defaults they fall back on, and the colour, size and image tables.
 * The setters write either to the defaults or, for a valid index, to the tool together with an
 * override bit, and Merged reads those bits to build the effective settings. Tools are addressed
 * by their position in the list, so an index is good only until tools are removed.
 */
#include "libs/zttip/core/tip_tools.h"

namespace zttip {

// The values follow the order of TipSizeIndex. The plain preset has no corners, shadow or anchor,
// just margins of 3 and 1 and a frame of 1.
TipSizeTable TipSizePreset(bool balloon) {
    if (balloon) return {16, 16, 12, 12, 4, 4, 12, 16, 16, 1, 1};
    return {0, 0, 3, 1, 0, 0, 0, 0, 0, 1, 1};
}

// The positions must agree with the kTipColour constants: 17 is the text, 18 to 20 the
// backgrounds, 24 the shadow and 25 the border. The three backgrounds start out equal.
TipColorTable DefaultTipColours(COLORREF infoText, COLORREF infoBack, COLORREF buttonShadow) {
    return {0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080, 0x008080, 0x808080, 0xFF0000,
            0x00FF00, 0xFFFF00, 0x0000FF, 0xFF00FF, 0x00FFFF, 0xC0C0C0, 0xFFFFFF, 0,        infoText,
            infoBack, infoBack, infoBack, 0xEE0000, 0x8B1A55, 0x0000FF, buttonShadow, infoText};
}

namespace {

constexpr TipInfoColours kClassicInfo{0x000000, 0xE1FFFF};

// Weighted brightness of a COLORREF (0x00BBGGRR), 0-255000.
uint32_t Brightness(COLORREF c) { return 299 * (c & 0xFF) + 587 * ((c >> 8) & 0xFF) + 114 * ((c >> 16) & 0xFF); }

}  // namespace

// White on black compares 255000 with 0 and gives the classic pair. Equal brightness does too, as
// the text would be unreadable.
TipInfoColours ReadableInfoColours(COLORREF infoText, COLORREF infoBack) {
    return Brightness(infoText) < Brightness(infoBack) ? TipInfoColours{infoText, infoBack} : kClassicInfo;
}

// Until the window layer sets the system's colours: the classic ones.
TipTools::TipTools() : m_colours(DefaultTipColours(kClassicInfo.text, kClassicInfo.back, 0x808080)) {}

void TipTools::AddTool(const tagToolInfo& tool) {
    for (tagToolInfo& t : m_tools) {
        if (t.window == tool.window && t.rect == tool.rect) {
            // The whole record is replaced, override bits included, but the tool keeps its index.
            t = tool;
            return;
        }
    }
    m_tools.push_back(tool);
}

bool TipTools::AddImage(std::string_view name, uint32_t id, uint8_t kind, COLORREF transparent) {
    if (name.empty() || id == 0 || kind >= 3) return false;
    m_images.push_back({std::string(name), id, kind, transparent});
    return true;
}

size_t TipTools::RemoveWindow(TipWindowId window) {
    // Tools behind a removed one move down, so a caller that holds indexes must drop them when the
    // result is above 0.
    return std::erase_if(m_tools, [&](const tagToolInfo& t) { return t.window == window; });
}

void TipTools::SetStyles(uint32_t flags, int tool) {
    if (!IsValid(tool)) {
        m_defaults.style = flags;
        return;
    }
    m_tools[tool].style = flags;
    m_tools[tool].overrideMask |= kTipOverrideStyle;
}

void TipTools::ModifyStyles(uint32_t add, uint32_t remove, int tool) {
    uint32_t style = m_defaults.style;
    // A tool without its own style starts from the default, and SetStyles then pins the result to
    // it, so later changes of the default no longer reach it. Removing 0x02 from the default 0x27
    // gives the tool 0x25. A bit in both `add` and `remove` ends up set.
    if (IsValid(tool) && (m_tools[tool].overrideMask & kTipOverrideStyle)) style = m_tools[tool].style;
    SetStyles((style & ~remove) | add, tool);
}

void TipTools::SetDirection(uint32_t direction, int tool) {
    if (!IsValid(tool)) {
        m_defaults.direction = direction;
        return;
    }
    m_tools[tool].direction = direction;
    m_tools[tool].overrideMask |= kTipOverrideDirection;
}

void TipTools::SetTipFlags(uint32_t flags, int tool) {
    if (!IsValid(tool)) {
        m_defaults.behaviour = flags;
        return;
    }
    m_tools[tool].behaviour = flags;
    m_tools[tool].overrideMask |= kTipOverrideBehaviour;
}

void TipTools::SetBkEffect(uint32_t effect, uint8_t step, int tool) {
    if (!IsValid(tool)) {
        m_defaults.effect = effect;
        m_defaults.effectStep = step;
        return;
    }
    m_tools[tool].effect = effect;
    m_tools[tool].effectStep = step;
    m_tools[tool].overrideMask |= kTipOverrideEffect;
}

void TipTools::SetColor(size_t index, COLORREF colour) {
    if (index < m_colours.size()) m_colours[index] = colour;
}

void TipTools::SetDelayTime(uint32_t kind, uint32_t ms) {
    if (kind == 2) m_hideDelay = ms;
    if (kind == 3) m_showDelay = ms;
}

int TipTools::FindTool(TipWindowId window, TipPoint client) const {
    if (window == 0) return -1;
    for (size_t i = 0; i < m_tools.size(); ++i) {
        const tagToolInfo& t = m_tools[i];
        if (t.window != window) continue;
        const TipRect& r = t.rect;
        const bool empty = r.left >= r.right || r.top >= r.bottom;
        // The order of adding decides: a whole-window tool added before one for a part of the same
        // window hides the latter.
        if (empty || (client.x >= r.left && client.x < r.right && client.y >= r.top && client.y < r.bottom)) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

tagToolInfo TipTools::Merged(int index) const {
    // An invalid index gives an empty tool that carries all the defaults.
    tagToolInfo t = IsValid(index) ? m_tools[index] : tagToolInfo{};
    if (!(t.overrideMask & kTipOverrideStyle)) t.style = m_defaults.style;
    if (!(t.overrideMask & kTipOverrideEffect)) {
        t.effect = m_defaults.effect;
        t.effectStep = m_defaults.effectStep;
    }
    if (!(t.overrideMask & kTipOverrideDirection)) t.direction = m_defaults.direction;
    if (!(t.overrideMask & kTipOverrideBehaviour)) t.behaviour = m_defaults.behaviour;
    return t;
}

}  // namespace zttip

#pragma once
// How big the tip is and where it goes: the window size of a tip from its text and icon
// sizes, and its screen rectangle next to the cursor, turned to the other side where
// it would leave the screen.

#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>

#include "libs/zttip/core/tip_tools.h"

namespace zttip {

// The tip's size (w, h) for a text block and an icon of these sizes: margins, anchor
// and, with the shadow style, the shadow offsets included.
TipSize TipBoxSize(TipSize text, TipSize icon, uint32_t style, const TipSizeTable& sizes);

// Sizes of what a tip holds, measured by the window layer.
struct TipMeasurer {
    std::function<TipSize(std::string_view text)> text;
    std::function<TipSize(uint32_t icon)> icon;
};

// The size of the tip for `current` (a tool with its text resolved and the defaults
// merged in): puts the tool's size preset into `tools` (plain for id 0xFFFF) and
// measures; nothing for a tool with neither text nor icon.
std::optional<TipSize> PrepareTipSize(TipTools& tools, const tagToolInfo& current, const TipMeasurer& measure);

struct TipPlacement {
    TipRect rect;            // screen rectangle of size (w, h)
    uint32_t direction = 0;  // the direction the body opens to after turning
    bool operator==(const TipPlacement&) const = default;
};

// Direction 0 above left, 1 above right, 2 below left, 3 below right of the cursor.
// A side that does not fit is turned once per axis, the turned result is kept even when
// it does not fit either. Only the low two bits of the direction count.
TipPlacement PlaceTip(TipPoint cursor, TipSize size, uint32_t direction, TipSize screen, uint32_t style,
                      const TipSizeTable& sizes);

}  // namespace zttip

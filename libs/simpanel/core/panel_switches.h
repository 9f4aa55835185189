#pragma once

#include <optional>

#include "platform/win/types.h"

// The panel's on/off controls without a window: the round selector lamps and the
// square state (carrier) buttons. A click flips them; the owner reads the flag.
namespace simpanel {

// The flag after a click: 0 becomes 1, any other value 0.
inline int Flipped(int on) { return on == 0 ? 1 : 0; }

// A state button's interior: yellow when on, else the button face (none).
inline std::optional<zt::COLORREF> StateInterior(int on) {
    if (on == 0) return std::nullopt;
    return zt::RGB(255, 255, 0);
}

// A lamp sits in the square of the smaller side of its client area, top-left kept.
struct LampShape {
    int side = 0;
    int cx = 0;
    int cy = 0;
    int radius = 0;
};
LampShape LampShapeOf(int width, int height);

// The colour of a shaded rim point at (dx, dy) from the centre (y downward), lit from
// the upper left: weight · bright + (1 − weight) · dark per channel, weight =
// (1 + cos d) / 2 with d the angle between the point's direction and the light's.
zt::COLORREF RimColour(int dx, int dy, zt::COLORREF bright, zt::COLORREF dark);

}  // namespace simpanel

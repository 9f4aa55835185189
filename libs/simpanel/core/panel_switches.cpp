/*
 * Computes a round lamp's geometry and the shading of its rim, without drawing anything.
 */
#include "libs/simpanel/core/panel_switches.h"

#include <algorithm>
#include <cmath>

namespace simpanel {
namespace {

constexpr double kLight = -2.356;  // the upper left, in radians

uint8_t Mix(uint8_t bright, uint8_t dark, double weight) {
    return static_cast<uint8_t>(weight * bright + (1.0 - weight) * dark);
}

}  // namespace

LampShape LampShapeOf(int width, int height) {
    LampShape s;
    s.side = std::max(0, std::min(width, height));
    s.cx = s.side / 2;
    s.cy = s.side / 2;
    // Leaves a one-pixel margin: side 21 gives centre 10 and radius 9. Sides 0 and 1 give radius
    // -1.
    s.radius = s.side / 2 - 1;
    return s;
}

zt::COLORREF RimColour(int dx, int dy, zt::COLORREF bright, zt::COLORREF dark) {
    const double d = std::atan2(static_cast<double>(dy), static_cast<double>(dx)) - kLight;
    // The weight is 1 facing the light and 0 opposite it. The cosine repeats every full turn, so
    // the jump in atan2's range does no harm to d.
    const double w = (1.0 + std::cos(d)) / 2.0;
    return zt::RGB(Mix(zt::GetRValue(bright), zt::GetRValue(dark), w),
                   Mix(zt::GetGValue(bright), zt::GetGValue(dark), w),
                   Mix(zt::GetBValue(bright), zt::GetBValue(dark), w));
}

}  // namespace simpanel

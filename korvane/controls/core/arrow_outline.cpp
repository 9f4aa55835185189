/*
 * Works out the corners from the box's size alone, with one branch for each direction. Only a box
 * strictly wider than high takes the first branch, so a square one gets the arrow pointing down.
 */
#include "korvane/controls/core/arrow_outline.h"

namespace korvane {

std::array<OutlinePoint, 7> ArrowOutline(int left, int top, int right, int bottom) {
    const double w = right - left, h = bottom - top;
    const auto px = [](double v) { return static_cast<int>(v); };
    if (h < w) {
        // The added pixel evens the shaft about the tip: height 20 from top 0 gives 6 and 14, with
        // the tip at 10.
        const int shaftTop = px(top + 0.25 * h + 1), shaftBottom = px(top + 0.66 * h + 1);
        const int head = px(left + 0.66 * w);
        return {{{left, shaftTop},
                 {head, shaftTop},
                 {head, top},
                 {right, px(top + 0.5 * h)},
                 {head, bottom},
                 {head, shaftBottom},
                 {left, shaftBottom}}};
    }
    const int shaftLeft = px(left + 0.25 * w), shaftRight = px(left + 0.75 * w);
    const int head = px(top + 0.66 * h);
    return {{{shaftLeft, top},
             {shaftLeft, head},
             {left, head},
             {px(left + 0.5 * w), bottom},
             {right, head},
             {shaftRight, head},
             {shaftRight, top}}};
}

}  // namespace korvane

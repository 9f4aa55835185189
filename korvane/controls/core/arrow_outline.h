#pragma once
// The outline of the arrow button's arrow, fitted to the button's rectangle.

#include <array>

namespace korvane {

struct OutlinePoint {
    int x = 0;
    int y = 0;
    bool operator==(const OutlinePoint&) const = default;
};

// The seven corners of the arrow for the rectangle (left, top)-(right, bottom),
// in drawing order (the outline closes back to the first): an arrow pointing
// right when the rectangle is wider than high, else one pointing down. The
// fractions of the width and height are cut to whole pixels.
std::array<OutlinePoint, 7> ArrowOutline(int left, int top, int right, int bottom);

}  // namespace korvane

/*
 * Turns the ruler's scroll position and cell size into the numbers to draw, and a ruler x back
 * into a column; nothing is stored between calls.
 */
#include "korvane/view/core/needle_ruler.h"

namespace korvane {
namespace {

constexpr zt::COLORREF kRed = 255;
constexpr zt::COLORREF kBlack = 0;

// Whether the ruler numbers its i-th cell from the left edge.
bool Labelled(int i, int s) {
    // Positions count from the left edge of the window, so scrolling by one cell changes which
    // columns are numbered.
    if (s <= 2) return i % 20 == 19;
    if (s <= 5) return i % 10 == 9;
    if (s <= 11) return i % 5 == 4;
    if (s <= 19) return i % 2 == 1;
    return true;
}

}  // namespace

std::vector<NeedleLabel> NeedleLabels(int s, int sx, int clientWidth) {
    std::vector<NeedleLabel> labels;
    if (s < 1) return labels;
    const int first = sx / s + 1;
    // The pixels of the first cell already scrolled off, by which each label moves left. With s =
    // 10 and sx = 25, first is 3 and frac 5, so position 4 is column 7 at x = 35.
    const int frac = sx % s;
    const int cells = clientWidth / s + 2;
    for (int i = 0; i < cells; ++i) {
        if (!Labelled(i, s)) continue;
        const int column = first + i;
        labels.push_back({column, i * s - frac, column % 10 == 0 ? kRed : kBlack});
    }
    return labels;
}

int NeedleLabelX(const NeedleLabel& label, int s, int textWidth) {
    return textWidth < s ? label.left + (s - textWidth) / 2 : label.left;
}

int ColumnAtX(int s, int sx, int x) {
    if (s < 1) return 0;
    // Adding the cut-off pixels before dividing inverts NeedleLabels: with s = 10, sx = 25 and x =
    // 35 this is 2 + 4 + 1 = 7.
    return sx / s + (x + sx % s) / s + 1;
}

}  // namespace korvane

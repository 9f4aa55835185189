#include "korvane/view/core/row_ruler.h"

namespace korvane {
namespace {

constexpr zt::COLORREF kRed = 255;
constexpr zt::COLORREF kBlack = 0;

bool Labelled(int row, int c) {
    if (c < 3) return row % 10 == 0;
    if (c <= 8) return row % 5 == 0;
    if (c <= 10) return row % 2 == 0;
    return true;
}

// The row at the top line of the ruler, one above the first row in view.
int TopLine(int c, int H, int s) { return (c * H - s) / c + 1; }

// Lines the ruler draws: the view's height and two more for the partial cells.
int Lines(int c, int clientHeight) { return clientHeight / c + 2; }

}  // namespace

std::vector<RulerLabel> RulerLabels(int c, int H, int s, int clientHeight, int textHeight) {
    std::vector<RulerLabel> labels;
    if (c < 1) return labels;
    const int first = TopLine(c, H, s);
    // The text sits centred in its cell, the cells shifted by the part of a cell scrolled.
    const int offset = (c * H - s) % c + (c - textHeight) / 2;
    const int lines = Lines(c, clientHeight);
    for (int k = 0; k < lines; ++k) {
        const int row = first - k;
        if (row < 1) break;
        if (!Labelled(row, c)) continue;
        labels.push_back({row, (k - 1) * c + offset, row % 10 == 0 ? kRed : kBlack});
    }
    return labels;
}

int RowAtY(int c, int H, int s, int y) {
    if (c < 1) return 0;
    return (c * H - y - s) / c + 1;
}

int GetScrollForRows(int first, int last, int c, int H, int s, int clientHeight) {
    if (c < 1) return s;
    const int top = (c * H - s) / c;
    const int lines = Lines(c, clientHeight);
    if (first > top - lines + 2 && last < top) return s;
    if (last < top) return s + (top - lines + 3 - first) * c;
    return s - (last - top + 1) * c;
}

}  // namespace korvane

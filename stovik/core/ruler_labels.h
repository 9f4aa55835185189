#pragma once

#include <string>
#include <vector>

#include "stovik/core/view_geometry.h"

// What the two rulers beside the simulation view write and where, at the view's cell
// size and scroll position. The fewer pixels a cell has, the sparser the labels.
namespace stovik {

// A label of the line ruler: row `row` ("%03d") drawn with its top at y, x = 3.
struct LineRulerLabel {
    int row = 0;
    int y = 0;
    bool operator==(const LineRulerLabel&) const = default;
};

// A label of the needle ruler: needle `needle` ("%d"). centred: the text's middle goes
// to x; else its left edge does.
struct NeedleRulerLabel {
    int needle = 0;
    int x = 0;
    bool centred = true;
    bool operator==(const NeedleRulerLabel&) const = default;
};

// The width of the red bar behind a marked row of the line ruler.
inline constexpr int kLineRulerMarkWidth = 40;

// Rows 0 … image rows that the ruler labels, each 5 pixels above the middle of its row.
std::vector<LineRulerLabel> LineRulerLabels(const ViewGeometry& view);
// The top y of the red bar of every marked row 0 … image rows (one cell high).
std::vector<int> LineRulerMarkTops(const ViewGeometry& view, const RowMarks& marks, int machineKind);
std::string LineRulerText(int row);

// The needles between two labels of the needle ruler: every needle from a cell of 14
// pixels, every second from 10, every fifth from 6, every tenth below, and sparser
// (20, 50, 100, ...) where labels `widestLabel` pixels wide would run together.
int NeedleRulerStep(int cell, int widestLabel);
// Needles that the ruler labels, up to one past the image's last column.
std::vector<NeedleRulerLabel> NeedleRulerLabels(const ViewGeometry& view, int widestLabel = 0);

}  // namespace stovik

#include "stovik/core/ruler_labels.h"

#include <cstdio>
#include <iterator>

#include "stovik/core/line_ruler.h"

namespace stovik {
namespace {

// The first label and the step between labels at a cell size: every cell from 14
// pixels, every second from 10, every fifth from 6, every tenth below.
struct LabelStep {
    int first;
    int step;
};

LabelStep LineStep(int cell) {
    if (cell >= 14) return {0, 1};
    if (cell >= 10) return {0, 2};
    if (cell >= 6) return {5, 5};
    return {10, 10};
}

}  // namespace

std::vector<LineRulerLabel> LineRulerLabels(const ViewGeometry& view) {
    const int s = view.cell;
    const int rows = view.rows;
    const LabelStep step = LineStep(s);
    std::vector<LineRulerLabel> labels;
    for (int i = step.first; i <= rows; i += step.step) {
        labels.push_back({i, (rows - i) * s - view.scrollY + s / 2 - 5});
    }
    return labels;
}

std::vector<int> LineRulerMarkTops(const ViewGeometry& view, const RowMarks& marks, int machineKind) {
    std::vector<int> tops;
    for (const int row : BuildMarks(view, marks, machineKind)) tops.push_back((view.rows - row) * view.cell - view.scrollY);
    return tops;
}

std::string LineRulerText(int row) {
    char text[16];
    std::snprintf(text, sizeof text, "%03d", row);
    return text;
}

int NeedleRulerStep(int cell, int widestLabel) {
    static constexpr int kSteps[] = {1, 2, 5, 10, 20, 50, 100, 200, 500, 1000, 2000, 5000, 10000};
    const int least = cell >= 14 ? 1 : cell >= 10 ? 2 : cell >= 6 ? 5 : 10;
    for (const int step : kSteps) {
        // Two pixels between neighbouring labels.
        if (step >= least && step * cell >= widestLabel + 2) return step;
    }
    return kSteps[std::size(kSteps) - 1];
}

std::vector<NeedleRulerLabel> NeedleRulerLabels(const ViewGeometry& view, int widestLabel) {
    const int s = view.cell;
    const int x = view.scrollX;
    const int step = NeedleRulerStep(s, widestLabel);
    std::vector<NeedleRulerLabel> labels;
    if (step == 1) {
        // Every needle of the visible cells, placed against the partly scrolled first one.
        for (int i = 0; i <= view.columns; ++i) labels.push_back({x / s + i + 1, i * s + s / 2 - x % s, true});
        return labels;
    }
    const bool centred = s >= 6;
    for (int n = step; n <= view.columns + 1; n += step) {
        labels.push_back({n, (n - 1) * s - x + (centred ? s / 2 : 0), centred});
    }
    return labels;
}

}  // namespace stovik

/*
 * Prepares the contents of the bars beside the view as plain lists and texts, without painting.
 * RowLabels supplies the lines that RulerTexts turns into strings, and both treat kNoRow as the
 * sign of a line without a pass.
 */
#include "dezad/core/rulers.h"

#include "dezad/core/view_geometry.h"

namespace dezad {

std::vector<tagROWLABEL> RowLabels(const std::vector<tagPASSDATA>& passes, int firstPass,
                                   int rows) {
    std::vector<tagROWLABEL> labels;
    if (passes.empty()) return labels;
    const int count = static_cast<int>(passes.size());
    // Counting down to firstPass - 1 yields rows + 1 labels: firstPass 0 and rows 3 give passes 2,
    // 1, 0 and one blank line.
    for (int i = firstPass + rows - 1; i >= firstPass - 1; --i) {
        if (i < 0 || i >= count) {
            labels.push_back({kNoRow, kNoRow, kNoRow, 0});
            continue;
        }
        const tagPASSDATA& p = passes[static_cast<size_t>(i)];
        labels.push_back({p.wFrontRow, p.wBackRow, p.wLine, p.bDirection});
    }
    return labels;
}

std::optional<RulerLineTexts> RulerTexts(const tagROWLABEL& label) {
    if (label.wFront == kNoRow || label.wBack == kNoRow) return std::nullopt;
    // Row 0 means no row on that bed: front 0 and back 12 read "F12" and "B12".
    const int front = label.wFront != 0 ? label.wFront : label.wBack;
    const int back = label.wBack != 0 ? label.wBack : label.wFront;
    const bool rightward = label.bDirection == 1;
    return RulerLineTexts{"B" + std::to_string(back), "F" + std::to_string(front),
                          "C" + std::to_string(label.wLine), rightward ? ">>>>" : "<<<<",
                          rightward ? kRightwardFill : kLeftwardFill};
}

int RulerRowAt(int y, int offset) { return (y + offset) / kRowHeight; }

std::vector<NeedleRulerCell> NeedleRulerCells(int offset, int firstNeedle, int clientWidth) {
    std::vector<NeedleRulerCell> cells;
    // Rounds up to include a cut last cell: offset 5 and width 100 give 6 cells, the first from -4
    // to 15.
    const int n = (offset + clientWidth + kCellWidth - 1) / kCellWidth;
    for (int k = 0; k < n; ++k) {
        const int left = kCellWidth * k - offset + 1;
        cells.push_back({left, left + kCellWidth - 1, firstNeedle + k});
    }
    return cells;
}

}  // namespace dezad

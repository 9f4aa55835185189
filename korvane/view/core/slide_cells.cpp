/*
 * Packs the kept cells of each row or column of a box against one end and zeroes the rest. Left
 * and right work on rows, up and down on columns; the lambdas hide that difference, so one loop
 * serves all four directions. A missing layer or a box off the canvas is refused before the edit
 * is opened.
 */
#include "korvane/view/core/slide_cells.h"

#include <algorithm>
#include <vector>

#include "korvane/document/doc_edit.h"
#include "korvane/document/korvane_doc.h"

namespace korvane {

bool SlideCells(CKorvaneDoc& doc, int layer, const zt::RECT& box, SlideDirection direction,
                const SlideExclusion& excluded) {
    uint8_t* plane = doc.GetPlane(layer);
    if (plane == nullptr) return false;
    const int32_t left = std::max(box.left, 1), right = std::min(box.right, doc.GetWidth());
    const int32_t bottom = std::max(box.bottom, 1), top = std::min(box.top, doc.GetHeight());
    if (left > right || bottom > top) return false;
    const int32_t stride = doc.GetRowStride();
    const auto cell = [&](int32_t x, int32_t y) -> uint8_t& {
        return plane[static_cast<size_t>(y - 1) * stride + (x - 1)];
    };
    const bool horizontal = direction == SlideDirection::kLeft || direction == SlideDirection::kRight;
    // Towards the first cell of each line: left, and down (rows counted from the bottom).
    const bool towardsFirst = direction == SlideDirection::kLeft || direction == SlideDirection::kDown;
    // For a slide to the right the predicate replaces the zero test, so a 0 that it does not
    // exclude moves like any other code.
    const auto kept = [&](uint8_t code) {
        if (direction != SlideDirection::kRight) return code != 0;
        return excluded ? !excluded(code) : code != 0;
    };

    DocEdit edit(doc, UndoFlagOf(layer));
    const int32_t lines = horizontal ? top - bottom + 1 : right - left + 1;
    const int32_t length = horizontal ? right - left + 1 : top - bottom + 1;
    const auto at = [&](int32_t line, int32_t i) -> uint8_t& {
        return horizontal ? cell(left + i, bottom + line) : cell(left + line, bottom + i);
    };
    // Kept cells are collected before the line is rewritten in place, since packing could
    // overwrite cells not yet read.
    std::vector<uint8_t> moved;
    for (int32_t line = 0; line < lines; ++line) {
        moved.clear();
        for (int32_t i = 0; i < length; ++i)
            if (kept(at(line, i))) moved.push_back(at(line, i));
        // With 6 cells and 2 kept, a slide right or up starts at 4: cells 4 and 5 take the codes,
        // 0 to 3 become 0.
        const int32_t start = towardsFirst ? 0 : length - static_cast<int32_t>(moved.size());
        for (int32_t i = 0; i < length; ++i) {
            const int32_t k = i - start;
            at(line, i) = k >= 0 && k < static_cast<int32_t>(moved.size()) ? moved[k] : 0;
        }
    }
    // From 1-based inclusive edges to a 0-based origin and size: columns 3 to 7 give col 2, cols
    // 5.
    edit.Commit(DocRect{left - 1, bottom - 1, right - left + 1, top - bottom + 1});
    return true;
}

}  // namespace korvane

/*
 * Holds the cells a drawing writes as a rectangle of codes, with a mark for those inside it that
 * stay untouched. Drawn finds the cells by running the drawing twice, and Add merges a later shape
 * over an earlier one. Changes and WriteInto compare and apply the result to real strip rows, both
 * reading through At. Changes has to be asked before WriteInto, since afterwards the rows hold the
 * codes and no difference is left.
 */
#include "korvane/view/core/strip_shape.h"

#include <algorithm>

#include "korvane/document/korvane_doc.h"

namespace korvane {

StripShape StripShape::Drawn(int32_t height, const std::function<void(uint8_t* rows)>& draw) {
    StripShape shape;
    if (height <= 0) return shape;
    // Drawn on rows of 0 and on rows of 255: a cell the drawing writes holds the same
    // code in both, a cell it leaves holds its blank in each.
    const size_t bytes = static_cast<size_t>(height) * kStripStride;
    std::vector<uint8_t> low(bytes, 0), high(bytes, 0xFF);
    draw(low.data());
    draw(high.data());
    const auto written = [&](int32_t c, int32_t r) {
        const size_t at = static_cast<size_t>(r) * kStripStride + static_cast<size_t>(c);
        // A written 5 reads 5 and 5, and a written 0 reads 0 and 0, so erasing counts as writing;
        // an untouched cell reads 0 and 255.
        return low[at] == high[at];
    };
    // The bounds start inside out, so the first written cell sets all four, and right stays -1
    // when there is none.
    int32_t left = kStripWidth, right = -1, bottom = height, top = -1;
    for (int32_t r = 0; r < height; ++r) {
        for (int32_t c = 0; c < kStripWidth; ++c) {
            if (!written(c, r)) continue;
            left = std::min(left, c);
            right = std::max(right, c);
            bottom = std::min(bottom, r);
            top = std::max(top, r);
        }
    }
    if (right < 0) return shape;
    shape.rect_ = {left, bottom, right - left + 1, top - bottom + 1};
    // Entries are wider than a byte, so kNone (-1) cannot collide with a code from 0 to 255.
    shape.codes_.assign(static_cast<size_t>(shape.rect_.cols) * static_cast<size_t>(shape.rect_.rows), kNone);
    for (int32_t r = bottom; r <= top; ++r) {
        for (int32_t c = left; c <= right; ++c) {
            if (!written(c, r)) continue;
            shape.codes_[static_cast<size_t>(r - bottom) * static_cast<size_t>(shape.rect_.cols) +
                         static_cast<size_t>(c - left)] = low[static_cast<size_t>(r) * kStripStride + static_cast<size_t>(c)];
        }
    }
    return shape;
}

std::optional<uint8_t> StripShape::At(int32_t col, int32_t row) const {
    if (col < rect_.col || row < rect_.row || col >= rect_.col + rect_.cols || row >= rect_.row + rect_.rows)
        return std::nullopt;
    // With rect_ at column 10, row 4 and 3 columns wide, cell (11, 5) is entry (5 - 4) * 3 + (11 -
    // 10) = 4.
    const int16_t code = codes_[static_cast<size_t>(row - rect_.row) * static_cast<size_t>(rect_.cols) +
                                static_cast<size_t>(col - rect_.col)];
    if (code == kNone) return std::nullopt;
    return static_cast<uint8_t>(code);
}

void StripShape::Add(const StripShape& over) {
    if (over.Empty()) return;
    if (Empty()) {
        *this = over;
        return;
    }
    const int32_t left = std::min(rect_.col, over.rect_.col), bottom = std::min(rect_.row, over.rect_.row);
    // Right and top are one past the last cell. Columns 2-4 and 7-8 give left 2 and right 9, so 7
    // columns, with 5 and 6 left at kNone.
    const int32_t right = std::max(rect_.col + rect_.cols, over.rect_.col + over.rect_.cols);
    const int32_t top = std::max(rect_.row + rect_.rows, over.rect_.row + over.rect_.rows);
    // Built aside, because At still reads this shape's own rectangle and codes during the merge.
    StripShape both;
    both.rect_ = {left, bottom, right - left, top - bottom};
    both.codes_.assign(static_cast<size_t>(both.rect_.cols) * static_cast<size_t>(both.rect_.rows), kNone);
    for (int32_t r = bottom; r < top; ++r) {
        for (int32_t c = left; c < right; ++c) {
            std::optional<uint8_t> code = over.At(c, r);
            if (!code) code = At(c, r);
            if (code)
                both.codes_[static_cast<size_t>(r - bottom) * static_cast<size_t>(both.rect_.cols) +
                            static_cast<size_t>(c - left)] = *code;
        }
    }
    *this = std::move(both);
}

std::optional<DocRect> StripShape::Changes(const uint8_t* strip, int32_t height) const {
    if (strip == nullptr) return std::nullopt;
    int32_t left = kStripWidth, right = -1, bottom = height, top = -1;
    for (int32_t r = rect_.row; r < std::min(rect_.row + rect_.rows, height); ++r) {
        for (int32_t c = rect_.col; c < rect_.col + rect_.cols; ++c) {
            const std::optional<uint8_t> code = At(c, r);
            // Cells that already hold their code do not widen the rectangle, so it can be smaller
            // than rect_.
            if (!code || strip[static_cast<size_t>(r) * kStripStride + static_cast<size_t>(c)] == *code) continue;
            left = std::min(left, c);
            right = std::max(right, c);
            bottom = std::min(bottom, r);
            top = std::max(top, r);
        }
    }
    if (right < 0) return std::nullopt;
    return DocRect{left, bottom, right - left + 1, top - bottom + 1};
}

void StripShape::WriteInto(uint8_t* strip, int32_t height) const {
    if (strip == nullptr) return;
    for (int32_t r = rect_.row; r < std::min(rect_.row + rect_.rows, height); ++r) {
        for (int32_t c = rect_.col; c < rect_.col + rect_.cols; ++c) {
            if (const std::optional<uint8_t> code = At(c, r))
                strip[static_cast<size_t>(r) * kStripStride + static_cast<size_t>(c)] = *code;
        }
    }
}

}  // namespace korvane

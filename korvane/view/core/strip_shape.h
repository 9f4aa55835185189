#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "korvane/document/doc_change.h"

// The cells a pending action of the function-strip view would write: the tool's own
// shape, kept apart from the strip rows until the action commits them. The view draws
// them over the strip it shows; the commit writes them and nothing else.
namespace korvane {

class StripShape {
public:
    // The cells that `draw` writes into strip rows of the given height (kStripStride
    // bytes a row, row 1 first; columns 1-130), with the codes it writes. The drawing
    // is run on blank rows, never on the strip: it must write its cells whatever they
    // hold.
    static StripShape Drawn(int32_t height, const std::function<void(uint8_t* rows)>& draw);

    bool Empty() const { return codes_.empty(); }
    // The rectangle around the cells (0-based strip columns and rows).
    const DocRect& Rect() const { return rect_; }
    // The code written at a 0-based strip column and row; none where nothing is written.
    std::optional<uint8_t> At(int32_t col, int32_t row) const;
    // `over` drawn after this shape: the cells of both, those of `over` where they meet.
    void Add(const StripShape& over);
    // The rectangle around the cells whose writing would change the strip rows of the
    // given height; none when they hold those codes already.
    std::optional<DocRect> Changes(const uint8_t* strip, int32_t height) const;
    // Writes the cells into the strip rows (cells beyond the height are left out).
    void WriteInto(uint8_t* strip, int32_t height) const;

private:
    static constexpr int16_t kNone = -1;

    DocRect rect_;
    // rect_.cols × rect_.rows entries, bottom row first: the code, or kNone.
    std::vector<int16_t> codes_;
};

}  // namespace korvane

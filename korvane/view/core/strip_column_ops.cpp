// The strip tools' column operations: the column fill, the linked columns of a shape and
// the values the colour change lists.

#include <algorithm>

#include "korvane/document/korvane_doc.h"
#include "korvane/view/core/select_box.h"
#include "korvane/view/core/strip_tools.h"

namespace korvane {
namespace {

// No range check: callers must first bring column into 1..kStripWidth and row into 1..height.
size_t At(int32_t column, int32_t row) {
    return static_cast<size_t>(row - 1) * kStripStride + static_cast<size_t>(column - 1);
}
uint8_t& Cell(uint8_t* strip, int32_t column, int32_t row) { return strip[At(column, row)]; }

void Hook(const std::function<void()>& beforeWrite) {
    // Calling an empty std::function throws, so this test is what makes the hook optional.
    if (beforeWrite) beforeWrite();
}

// A start column of a shape and the columns that follow it.
struct LinkedColumns {
    int32_t start;
    int32_t count;
    // The first `count` entries are used. They must ascend, because CopyToLinkedCols takes its
    // changed rectangle from the first and the last of them.
    int32_t targets[5];
};

constexpr LinkedColumns kLinkedColumns[] = {
    {25, 5, {36, 40, 44, 48, 116}},  // knit-time density: speed, rollers, board tension
    {26, 5, {37, 41, 45, 49, 117}},  // transfer-time density: the same for transfers
    {36, 3, {40, 44, 48}},           // knit-time speed: the rollers
    {37, 3, {41, 45, 49}},           // transfer-time speed: the rollers
};

}  // namespace

// Recolours the run of equal codes around (column, row) within one column. A start inside a valid
// box limits the run to the box's rows; a start outside makes it step over the boxed cells and go
// on beyond them.
std::optional<DocRect> FillColumnRun(uint8_t* strip, int32_t height, const CSelectBox* box, int32_t column,
                                     int32_t row, uint8_t v, const std::function<void()>& beforeWrite) {
    if (strip == nullptr || column < 1 || column > kStripWidth || row < 1 || row > height) return std::nullopt;
    const uint8_t u = Cell(strip, column, row);
    // Leaves before the hook, so a fill with the code already there triggers no callback.
    if (u == v) return std::nullopt;
    const bool boxed = box != nullptr && box->IsValid();
    int32_t low = 1, high = height;
    bool passOverBox = false;
    if (boxed && box->Contains(column, row)) {
        const zt::RECT rect = box->GetRect();
        low = std::max(rect.bottom, 1);
        high = std::min(rect.top, height);
    } else {
        passOverBox = boxed;
    }
    Hook(beforeWrite);
    int32_t first = row, last = row;
    const auto run = [&](int32_t from, int32_t step) {
        for (int32_t r = from; r >= low && r <= high; r += step) {
            // Boxed cells are neither tested nor changed. With rows 2 to 7 alike, the box on 4 and
            // 5 and a start at 2, rows 2, 3, 6 and 7 are written.
            if (passOverBox && box->Contains(column, r)) continue;
            uint8_t& cell = Cell(strip, column, r);
            if (cell != u) return;
            cell = v;
            first = std::min(first, r);
            last = std::max(last, r);
        }
    };
    // The downward pass takes the start row itself. The upward one begins a row higher, because
    // the start row no longer holds u and would end it at once.
    run(row, -1);
    run(row + 1, 1);
    // Spans first to last written row, including boxed rows passed over in between.
    return DocRect{column - 1, first - 1, 1, last - first + 1};
}

// start.x picks the source column and end.x plays no part. start.y must lie on the strip, while
// end.y is cut to it.
std::optional<DocRect> CopyToLinkedCols(uint8_t* strip, int32_t height, zt::POINT start, zt::POINT end,
                                        const std::function<void()>& beforeWrite) {
    if (strip == nullptr) return std::nullopt;
    const auto links = std::find_if(std::begin(kLinkedColumns), std::end(kLinkedColumns),
                                    [&](const LinkedColumns& l) { return l.start == start.x; });
    if (links == std::end(kLinkedColumns)) return std::nullopt;
    const int32_t low = std::max(std::min(start.y, end.y), 1);
    const int32_t high = std::min(std::max(start.y, end.y), height);
    if (start.y < 1 || start.y > height || low > high) return std::nullopt;
    Hook(beforeWrite);
    const int32_t* targets = links->targets;
    for (int32_t r = low; r <= high; ++r) {
        const uint8_t value = Cell(strip, start.x, r);
        for (int32_t i = 0; i < links->count; ++i) Cell(strip, targets[i], r) = value;
    }
    const int32_t left = targets[0], right = targets[links->count - 1];
    // Covers the untouched columns between the targets too: from column 25 they reach from 36 to
    // 116, giving col 35 and cols 81.
    return DocRect{left - 1, low - 1, right - left + 1, high - low + 1};
}

StripColorChange StripValuesPresent(const uint8_t* strip, int32_t height, const CSelectBox* box) {
    StripColorChange result;
    if (strip == nullptr) return result;
    zt::RECT rect{1, height, kStripWidth, 1};
    if (box != nullptr && box->IsValid()) {
        rect = box->GetRect();
        // Set for a valid box even if, once cut to the strip, it holds no cell.
        result.inBox = true;
    }
    const int32_t left = std::max(rect.left, 1), right = std::min(rect.right, kStripWidth);
    const int32_t bottom = std::max(rect.bottom, 1), top = std::min(rect.top, height);
    for (int32_t r = bottom; r <= top; ++r) {
        // The stored byte is itself the index, so repeated values mark the same entry.
        for (int32_t c = left; c <= right; ++c) result.present[strip[At(c, r)]] = 1;
    }
    return result;
}

}  // namespace korvane

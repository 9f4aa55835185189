/*
 * Trims stitches at the edges of rows between pairs of range marks. FindTrimRanges reads the marks
 * from the strip, and TrimEdgeRanges walks each range once per direction, handing single rows to
 * TrimEdgeStitch, whose result steers the spacing between trims. The plane changes in place as the
 * walk goes down, so later rows and the second pass see the cells already trimmed.
 */
#include "korvane/document/trim_edges.h"

#include <vector>

#include "ulmo/model/zt_opt.h"

namespace korvane {
namespace {

constexpr uint8_t kRangeOpen = 2;
constexpr uint8_t kRangeClose = 3;
constexpr uint8_t kTrimmedCode = 186;
constexpr uint8_t kRaisedCode = 8;

bool IsStitch(uint8_t v) { return v != 0 && v != 16 && v != 186 && v != 255; }
// A 255 is neither a stitch nor an empty cell, so this is not the opposite of IsStitch.
bool IsEmptyCell(uint8_t v) { return v == 0 || v == 16 || v == 186; }
bool IsTrimmable(uint8_t v) { return (v >= 1 && v <= 3) || (v >= 8 && v <= 10); }

// Plane 0 read and written by 1-based cell, nothing outside the grid.
class Cells {
public:
    Cells(uint8_t* plane, int32_t width, int32_t height)
        : plane_(plane), width_(width), height_(height), stride_(static_cast<size_t>((width + 3) / 4 * 4)) {}

    // Reading 0 outside lets TrimEdgeStitch probe two cells inwards or below row 1 without checks
    // of its own.
    uint8_t Get(int32_t col, int32_t row) const { return Inside(col, row) ? *At(col, row) : 0; }
    void Set(int32_t col, int32_t row, uint8_t v) {
        if (Inside(col, row)) *At(col, row) = v;
    }
    bool Stitch(int32_t col, int32_t row) const { return IsStitch(Get(col, row)); }

private:
    bool Inside(int32_t col, int32_t row) const { return col >= 1 && col <= width_ && row >= 1 && row <= height_; }
    uint8_t* At(int32_t col, int32_t row) const { return plane_ + static_cast<size_t>(row - 1) * stride_ + col - 1; }

    uint8_t* plane_;
    int32_t width_, height_;
    size_t stride_;
};

uint8_t Direction(const uint8_t* rows, int32_t row) {
    return rows[static_cast<size_t>(row - 1) * ZT_OPT::kSize + ZT_OPT::kGauzeDrt];
}

// One pass over a range from b - 1 down to a + 2, trimming rows of direction `drt`.
void TrimPass(uint8_t* plane, const uint8_t* rows, int32_t width, int32_t height, int32_t a, int32_t b,
              uint8_t drt) {
    // Starting at 2 lets the first row with a direction qualify. Rows of both directions count:
    // with 1, 2, 1, 2, 1 and drt 1, a trim at the first row leaves the counter at 2 on the third,
    // so the fifth is next. A failed trim does not reset it, and the next matching row is tried at
    // once.
    int counter = 2;
    for (int32_t r = b - 1; r >= a + 2; --r) {
        const uint8_t d = Direction(rows, r);
        if (d == 0) continue;
        ++counter;
        if (counter > 2 && d == drt && TrimEdgeStitch(plane, rows, width, height, r)) counter = 0;
    }
}

}  // namespace

bool TrimEdgeStitch(uint8_t* plane, const uint8_t* rows, int32_t width, int32_t height, int32_t row) {
    if (plane == nullptr || rows == nullptr || row < 1 || row > height) return false;
    Cells cells(plane, width, height);
    int stitches = 0;
    for (int32_t c = 1; c <= width; ++c) stitches += cells.Stitch(c, row) ? 1 : 0;
    // Having stitches also guarantees that the search for the edge stops inside the grid.
    if (stitches <= 4) return false;
    const uint8_t drt = Direction(rows, row);
    // A carriage running left to right turns at the right edge.
    const int in = drt == 1 ? -1 : 1;
    const int out = -in;
    int32_t edge = drt == 1 ? width : 1;
    while (!cells.Stitch(edge, row)) edge += in;
    if (!IsTrimmable(cells.Get(edge, row))) return false;
    const int32_t below = row - 1, above = row + 1;
    if (row > 1 && row < height) {
        if (!cells.Stitch(edge, below) && !cells.Stitch(edge, above)) return false;
        // The row counts as trimmed with no cell changed, so the spacing in TrimPass restarts
        // here.
        if (cells.Stitch(edge + out, below) && cells.Stitch(edge + out, above)) return true;
    }
    if (row != 1 && !cells.Stitch(edge, below) && !cells.Stitch(edge + in, below) &&
        !cells.Stitch(edge + 2 * in, below))
        return false;
    cells.Set(edge, row, kTrimmedCode);
    // In row 1 the row below reads empty, so both cells become 186.
    if (IsEmptyCell(cells.Get(edge, below)) && !cells.Stitch(edge + out, below))
        cells.Set(edge + in, row, kTrimmedCode);
    if (row > 2 && Direction(rows, below) == drt && cells.Stitch(edge, below)) {
        const int32_t low = row - 2;
        if (IsEmptyCell(cells.Get(edge, low)) && !cells.Stitch(edge + out, low)) cells.Set(edge, low, kRaisedCode);
    }
    return true;
}

std::vector<TrimRange> FindTrimRanges(const uint8_t* rows, int32_t endRow) {
    std::vector<TrimRange> ranges;
    // Rows count from 1, so 0 means no open range. A closing mark without an opening one is passed
    // over, and a range left open at endRow is dropped.
    int32_t open = 0;
    for (int32_t r = 1; rows != nullptr && r <= endRow; ++r) {
        const uint8_t mark = rows[static_cast<size_t>(r - 1) * ZT_OPT::kSize + ZT_OPT::kEndMark];
        if (mark == kRangeOpen) {
            open = r;
        } else if (mark == kRangeClose && open != 0) {
            ranges.push_back({open, r});
            open = 0;
        }
    }
    return ranges;
}

void TrimEdgeRanges(uint8_t* plane, const uint8_t* rows, int32_t width, int32_t height,
                    const std::vector<TrimRange>& ranges) {
    for (const TrimRange& range : ranges) {
        // A range reaching past the plane is skipped whole, not cut short.
        if (range.last > height) continue;
        TrimPass(plane, rows, width, height, range.first, range.last, 1);
        TrimPass(plane, rows, width, height, range.first, range.last, 2);
    }
}

}  // namespace korvane

// The XYQ tail: the row-pattern table's column groups laid over the tail's width, the
// right edge and overhang starting four rows above the body.
#include <algorithm>
#include <cassert>

#include "korvane/shaping/piece_builder.h"
#include "korvane/shaping/tail_frame.h"

namespace korvane {

namespace {

constexpr int kXyqColumns = 22;
constexpr int kXyqRows = 20;
constexpr int kXyqRightStart = 4;  // first tail row of the right edge and overhang

// Table column `base` + offset rem modulus (the remainder keeps the offset's sign, so a
// negative offset reaches the group's left neighbours; every caller stays in the table).
int XyqColumn(int base, int offset, int modulus) {
    const int column = base + offset % modulus;
    assert(column >= 0 && column < kXyqColumns);
    return column;
}

// The code a boundary column takes: the table's code, or when that is empty the other
// bed of its neighbour's front knitting.
uint8_t XyqBoundary(uint8_t code, uint8_t neighbour) {
    if (code != 0) return code;
    return neighbour == 8 ? 9 : 8;
}

}  // namespace

void WriteTailXyq(const PieceBuilder& form, const TailFrame& frame, const XyqTable& table) {
    const int e1 = frame.TL + frame.L;
    const int e2 = frame.TR + frame.R;
    // The table has codes for its 20 rows only.
    const int rows = std::min(frame.n, kXyqRows);
    const auto run = [&](int t, int from, int to, int base, int origin, int modulus) {
        for (int x = from; x <= to; ++x) frame.Put(x, t, table[t][XyqColumn(base, x - origin, modulus)]);
    };

    for (int t = 0; t < rows; ++t) {
        for (int k = 0; k < 3; ++k) frame.Put(frame.TL + k, t, table[t][k]);
        run(t, frame.TL + 3, e1 - 1, 3, frame.TL + 3, 4);
    }
    if (frame.TL < e1) {
        const uint8_t code = XyqBoundary(table[0][XyqColumn(3, frame.L - 4, 4)], table[0][XyqColumn(3, frame.L - 5, 4)]);
        for (int t = 0; t < rows; ++t) frame.Put(e1 - 1, t, code);
    }

    for (int t = kXyqRightStart; t < rows; ++t) {
        for (int k = 0; k < 3; ++k) frame.Put(e2 - k, t, table[t][kXyqColumns - 1 - k]);
        for (int x = e2 - 3; x > frame.TR; --x) frame.Put(x, t, table[t][XyqColumn(18, -(e2 - 3 - x), 4)]);
    }
    if (frame.TR < e2) {
        const uint8_t code = XyqBoundary(table[kXyqRows - 1][XyqColumn(18, -(frame.R - 4), 4)],
                                         table[kXyqRows - 1][XyqColumn(18, -(frame.R - 5), 4)]);
        for (int t = 1; t < rows; ++t) frame.Put(frame.TR + 1, t, code);
    }

    const int neckMode = form.GetNeckMode();
    const bool plainBody = form.GetNeckRow() < 1 || neckMode == 1 || neckMode == 2 || neckMode == 10 || neckMode == 11;
    if (plainBody) {
        for (int t = 0; t < rows; ++t) run(t, e1, frame.TR, 7, e1, 2);
    } else {
        // Left of the neck window, right of it, over it; then its two edge columns.
        const uint8_t before = table[0][XyqColumn(9, frame.NL2 - 1 - frame.NL1, 4)];
        const uint8_t last = before == 9   ? 8
                             : before == 8 ? 9
                                           : table[0][XyqColumn(9, frame.NL2 - frame.NL1, 4)];
        for (int t = 0; t < rows; ++t) {
            run(t, e1, frame.NL1 - 1, 7, e1, 2);
            run(t, frame.NL2 + 1, frame.TR, 13, frame.NL2 + 1, 2);
            run(t, frame.NL1, frame.NL2, 9, frame.NL1, 4);
            frame.Put(frame.NL1, t, 8);
            frame.Put(frame.NL2, t, last);
        }
    }

    WriteCentreMarks(form, frame);
    WriteSizeMarks(form, frame, frame.x0 + e1, frame.tailBase + 1, frame.tailBase + 2);
}

}  // namespace korvane

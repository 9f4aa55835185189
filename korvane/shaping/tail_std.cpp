// The STD tail: twelve rows of front knitting over the body with a row pair of alternating
// beds over the left overhang, then rows of alternating beds across the whole tail.
#include <cstdlib>

#include "korvane/shaping/piece_builder.h"
#include "korvane/shaping/tail_frame.h"

namespace korvane {

namespace {

constexpr uint8_t kStdFront = 8;           // "前编织(无连接)"
constexpr uint8_t kStdFakeTransfer = 197;  // "前编织,假翻针至后"
constexpr int kStdPlainRows = 12;          // tail rows 0-11 carry the front knitting

// Front and back knitting alternating with the parity of v; a column left of the piece
// (negative v) keeps to 8 and 9 as well.
uint8_t StdAlternate(int v) { return static_cast<uint8_t>(kStdFront + std::abs(v % 2)); }

void StdRun(const TailFrame& frame, int t, int from, int to, uint8_t code) {
    for (int x = from; x <= to; ++x) frame.Put(x, t, code);
}

}  // namespace

void WriteTailStd(const PieceBuilder& form, const TailFrame& frame) {
    const int a = frame.L >= 0 ? frame.TL + frame.L : frame.TL;
    const int e = frame.TR + frame.R;

    // The row pair over the left overhang, only where both of its rows lie in the plane:
    // row 0 reads 9, 8, 9 ... leftward, row 1 (two systems) the other bed above it.
    if (frame.tailBase >= 0 && frame.tailBase + 1 < frame.height) {
        uint8_t code = kStdFront;
        for (int x = a - 1; x >= frame.TL; --x) {
            const int col = frame.x0 + x;
            if (col < 0 || col >= frame.width) continue;
            if (frame.systems == 2) frame.Put(x, 1, code);
            code = code == kStdFront ? kStdFront + 1 : kStdFront;
            frame.Put(x, 0, code);
        }
    }

    for (int t = 0; t < kStdPlainRows; ++t) StdRun(frame, t, a, frame.TR, kStdFront);
    if (frame.R < 0) StdRun(frame, kStdPlainRows - 1, e + 1, frame.TR, kStdFakeTransfer);

    // A checkerboard over the neck's width, centred on the top edge.
    if (frame.hasNeck) {
        const int neckWidth = frame.NL2 - frame.NL1 + 1;
        const int odd = frame.topWidth % 2 == 1 && neckWidth % 2 == 0 ? 1 : 0;
        const int s = a + (frame.topWidth - neckWidth) / 2 + odd;
        for (int t = 0; t < kStdPlainRows; ++t) {
            for (int x = s; x < s + neckWidth; ++x) frame.Put(x, t, StdAlternate(t + x));
        }
    }

    // The rows above: both beds alternating along the row and from row to row. A negative
    // left overhang first marks the body's columns on the first row (two systems: rows).
    for (int t = kStdPlainRows; t < frame.n; ++t) {
        int start = 0;
        if (frame.L < 0) {
            if (frame.systems == 1 && t == kStdPlainRows) StdRun(frame, t, a, e, kStdFakeTransfer);
            if (frame.systems == 2 && t == kStdPlainRows) StdRun(frame, t, a, e, kStdFront);
            if (frame.systems == 2 && t == kStdPlainRows + 1) StdRun(frame, t, a, e, kStdFakeTransfer);
            start = a - frame.L;
        } else {
            const int lastBodyRow = frame.systems == 2 ? kStdPlainRows + 1 : kStdPlainRows;
            start = t <= lastBodyRow ? a : frame.TL;
        }
        for (int x = start; x <= e; ++x) frame.Put(x, t, StdAlternate(t + x + frame.L));
    }

    WriteCentreMarks(form, frame);
    WriteSizeMarks(form, frame, frame.x0 + a, frame.tailBase + 1, frame.tailBase + 2);
}

}  // namespace korvane

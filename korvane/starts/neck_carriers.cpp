// The necks of pieces whose shoulders already carry their carriers: the jacquard neck
// (mode 12), the intarsia neck (mode 16) and the lifted neck (mode 8).

#include <algorithm>

#include "korvane/document/korvane_doc.h"
#include "korvane/document/strip_carriers.h"
#include "korvane/starts/neck_frame.h"
#include "korvane/starts/neck_openings.h"
#include "ulmo/model/ccpl.h"

namespace korvane {

namespace {

constexpr uint8_t kNeckMarker = 159;         // "圆领收针"
constexpr uint8_t kNeckToFrontKnit = 70;     // "翻针至前,前编织"

// The needles strictly between the shoulders of the first neck row, kept before the
// generator changes anything and marked 159 at its end.
struct NeckMarker {
    explicit NeckMarker(const NeckFrame& f)
        : from(f.LastStitch(f.N - 1, 1, f.M) + 1), to(f.FirstStitch(f.N - 1, f.M + 1, f.grids.width) - 1) {}
    void Put(NeckFrame& f) const { f.PutNeedles(f.N - 1, from, to, kNeckMarker); }
    int from, to;
};

// The closing code of row U − 3 over columns first … last: 70 with planes 1 and 2 cleared.
void CloseBelowTop(NeckFrame& f, int row, int first, int last) {
    for (int column = first; column <= last; ++column) {
        f.Put(column, row, kNeckToFrontKnit);
        f.Put(column, row, 0, 1);
        f.Put(column, row, 0, 2);
    }
}

// A shoulder's closing row, alone beside the neck: a plain row knitted by the carrier of
// the shoulder's top. The closing codes 70 bind no carrier, and as a jacquard row without
// a carrier colour the compile would knit them with no pass at all.
void CloseWithCarrier(NeckFrame& f, int row, int carrier) {
    f.CarrierOnFirst(row, carrier);
    f.SetStrip(row, kStripKnitType, 0);
    f.SetStrip(row, kStripSubMode, 0);
}

// The closing rows as MakeJacquardNeck leaves them below: row U − 3 holds the left's 70
// beside the right shoulder's last row, row U − 2 the left's top beside the right's 70,
// row U − 1 the right's top. The right shoulder's rows from U − 3 up rise above the
// left's closing rows: two rows, or one where the right shoulder has already ended below
// row U − 3.
bool RightClosesLast(NeckFrame& f, int gauze, int rightTop) {
    const int U = f.U, rightEnd = f.grids.width - 1;
    const int rise = f.RightHasStitch(U - 3) ? 2 : 1;
    if (!f.OpenRows(U, rise)) return false;
    for (int row = U - 1; row >= U - 3; --row) f.MoveCells(row, row + rise, f.M, rightEnd);
    CloseWithCarrier(f, U - 3, gauze);
    CloseWithCarrier(f, U - 2 + rise, rightTop);
    // The right's top is knitted as the left's, whose carrier its colour names: the rows
    // the rise opened took no knit type, and a plain row without a carrier would knit it
    // in the pass of the row below.
    f.SetStrip(U - 1 + rise, kStripKnitType, f.GetStrip(U - 2, kStripKnitType));
    f.SetStrip(U - 1 + rise, kStripSubMode, f.GetStrip(U - 2, kStripSubMode));
    return true;
}

// The same with the left's closing rows (U − 3 and U − 2) rising above the right's top;
// the left's top is knitted as the right's.
bool LeftClosesLast(NeckFrame& f, int gauze, int rightTop) {
    const int U = f.U;
    if (!f.OpenRows(U, 2)) return false;
    f.MoveCells(U - 2, U + 1, 0, f.M - 1);
    f.MoveCells(U - 3, U, 0, f.M - 1);
    CloseWithCarrier(f, U, gauze);
    CloseWithCarrier(f, U - 2, rightTop);
    f.SetStrip(U + 1, kStripKnitType, f.GetStrip(U - 1, kStripKnitType));
    f.SetStrip(U + 1, kStripSubMode, f.GetStrip(U - 1, kStripSubMode));
    return true;
}

// Whether plane 0 holds a cell in row `first` or above.
bool KnittedFrom(const NeckFrame& f, int first) {
    for (int row = std::max(first, 0); row < f.grids.height; ++row)
        if (f.FirstAny(row, 1, f.grids.width) <= f.grids.width) return true;
    return false;
}

}  // namespace

bool MakeJacquardNeck(CKorvaneDoc& doc, const PieceResult& made, int piece, int x, int y) {
    NeckFrame f(doc, piece, x, y, made.settings);
    if (!f.HasNeck()) return true;
    if (!f.Fits()) return false;
    const int gauze = f.settings.gauze1;
    if (!IsCarrier(gauze)) return false;
    const int N = f.N, U = f.U, M = f.M, width = f.grids.width;
    const std::array<uint8_t, 16>& pairOf = doc.GauzePairTable();
    // The carrier of the right shoulder's top: Gauze1's pair, Gauze1 when it has none.
    const int pair = pairOf[static_cast<size_t>(gauze - 1)];
    const int rightTop = IsCarrier(pair) ? pair : gauze;
    const NeckMarker marker(f);
    // The right shoulder is the right part of its rows, up to the canvas's edge: an
    // outline that reaches past the start width on the right (a vent's edge strip) keeps
    // its last needles there, and left behind on the left shoulder's carrier or in their
    // rows they would tear the shoulder apart.
    const int rightEnd = width - 1;

    for (int row = N - 1; row <= U - 2; ++row) {
        for (int column = M; column <= rightEnd; ++column) {
            const uint8_t code = f.Get(column, row);
            const int carrier = CCPL::GetGauzeFromYarnColor(code);
            if (!IsCarrier(carrier)) continue;
            const int pair = pairOf[static_cast<size_t>(carrier - 1)];
            // A code past 255 would name no carrier at all: such a cell keeps its carrier.
            if (IsCarrier(pair) && code + pair - carrier <= 255)
                f.Put(column, row, static_cast<uint8_t>(code + pair - carrier));
        }
    }
    // Nothing knitted above the body's top: the closing rows end the piece.
    const bool atTop = !KnittedFrom(f, U - 1);
    bool bothClose = false;
    if (U - 3 >= 0 && U - 2 < f.grids.height) {
        const int leftFirst = std::min(f.FirstStitch(U - 2, 1, M), f.FirstStitch(U - 3, 1, M));
        const int leftLast = std::max(f.LastStitch(U - 2, 1, M), f.LastStitch(U - 3, 1, M));
        const int rightFirst = std::min(f.FirstStitch(U - 2, M + 1, width), f.FirstStitch(U - 3, M + 1, width));
        const int rightLast = std::max(f.LastStitch(U - 2, M + 1, width), f.LastStitch(U - 3, M + 1, width));
        f.PutNeedles(U - 2, leftFirst, leftLast, static_cast<uint8_t>(160 + gauze));
        CloseBelowTop(f, U - 3, leftFirst - 1, leftLast - 1);
        f.PutNeedles(U - 2, rightFirst, rightLast, static_cast<uint8_t>(160 + rightTop));
        CloseBelowTop(f, U - 3, rightFirst - 1, rightLast - 1);
        bothClose = leftFirst <= leftLast && rightFirst <= rightLast;
    }
    if (!f.OpenRows(U - 1, 1)) return false;
    for (int row = U - 1; row >= N; --row) {
        f.MoveCells(row - 1, row, M, rightEnd);
        f.SetStrip(row, kStripCarrier1, 0);
        f.SetStrip(row, kStripCarrier2, 0);
        f.SetStrip(row, kStripKnitType, f.GetStrip(row - 1, kStripKnitType));
        f.SetStrip(row, kStripSubMode, f.GetStrip(row - 1, kStripSubMode));
    }
    // Each shoulder's closing rows (70, then its top) are knitted by a carrier of their
    // own, Gauze1 on the left and its pair on the right, which has not gone row by row with
    // the other shoulder's carrier: in a row that both shoulders knit it may stand on the
    // other side from that carrier, and the compile stops ("V领纱嘴方向不一致"). So one
    // shoulder's closing rows rise above the other's, and no row holds a closing beside
    // the other shoulder. Each closing carrier knits two rows and comes back to its side;
    // at the piece's top the last of them must also leave the carriage on the left, where
    // the machine ends: the one that starts on the left closes last.
    const auto startsLeft = [&](int carrier) {
        return doc.GauzeStartSides()[static_cast<size_t>(carrier - 1)] == 0;
    };
    const bool leftLast = atTop && bothClose && startsLeft(gauze) && !startsLeft(rightTop);
    if (leftLast ? !LeftClosesLast(f, gauze, rightTop) : !RightClosesLast(f, gauze, rightTop))
        return false;
    if (f.info.baseWidth < 3) {
        f.MarkVPoint(N - 2);
    } else if ((f.info.flags & kShapeInfoNeckShoulder) == 0) {
        marker.Put(f);
    }
    return true;
}

bool MakeIntarsiaNeck(CKorvaneDoc& doc, const PieceResult& made, int piece, int x, int y) {
    NeckFrame f(doc, piece, x, y, made.settings);
    if (!f.HasNeck()) return true;
    if (!f.Fits()) return false;
    const int N = f.N, M = f.M, width = f.grids.width;
    const NeckMarker marker(f);
    // The top's last rows knit both shoulders in one pass each, the carriage ending on the
    // left: the right carrier then stands at the neck, and a row of its own takes it out to
    // the right before the tail section (or a piece stacked above) knits across the neck.
    // With nothing knitted above, that row would only leave the carriage on the right,
    // where the piece cannot end ("结束行机头运行在右边"), and the right carrier away from
    // its start side, so the top ends with the shoulders' rows.
    const bool crossedAbove = KnittedFrom(f, f.U - 1);
    if (crossedAbove && !f.OpenRows(f.U - 1, 1)) return false;
    const int s = f.U - 2;
    if (1 < s && s < f.grids.height - 1) {
        const uint8_t* sample = f.RowCells(s - 2);
        int left = CCPL::HasYarnColor(sample, 1, M), right = CCPL::HasYarnColor(sample, M + 1, width);
        if (!IsCarrier(left)) left = f.settings.gauze2;
        if (!IsCarrier(right)) right = f.settings.secondYarn;
        if (!IsCarrier(left) || !IsCarrier(right)) return false;
        int changedFirst = width + 1, changedLast = 0;
        for (int column = 0; column < width; ++column) {
            const int carrier = column < M ? left : right;
            const uint8_t below = f.Get(column, s - 1);
            if (CCPL::IsBackKnitColor(below, 0) || CCPL::IsFullKnitColor(below)) {
                f.Put(column, s - 1, kNeckToFrontKnit);
            } else if (CCPL::IsFrntKnitColor(below)) {
                f.Put(column, s - 1, static_cast<uint8_t>(160 + carrier));
            }
            const uint8_t top = f.Get(column, s);
            if (CCPL::IsBackKnitColor(top, 0) || CCPL::IsFullKnitColor(top) || CCPL::IsFrntKnitColor(top)) {
                f.Put(column, s, static_cast<uint8_t>(160 + carrier));
                if (column >= M) {
                    changedFirst = std::min(changedFirst, column + 1);
                    changedLast = column + 1;
                }
            }
        }
        f.VNeckRow(s - 1, 1);
        f.VNeckRow(s, 1);
        if (crossedAbove) {
            f.PutNeedles(s + 1, changedFirst, changedLast, 1);
            f.SetStrip(s + 1, kStripKnitType, 0);
            f.SetStrip(s + 1, kStripSubMode, 0);
            f.CarrierOnFirst(s + 1, right);
        }
    }
    if (f.info.baseWidth <= 2) {
        f.MarkVPoint(N - 2);
    } else {
        marker.Put(f);
    }
    return true;
}

bool MakeLiftedNeck(CKorvaneDoc& doc, const PieceResult& made, int piece, int x, int y) {
    NeckFrame f(doc, piece, x, y, made.settings);
    if (!f.HasNeck()) return true;
    if (!f.Fits()) return false;
    const int second = f.settings.secondYarn;
    if (!IsCarrier(second)) return false;
    const int N = f.N, U = f.U, M = f.M;
    if (f.info.baseWidth <= 1) f.MarkVPoint(N - 2);

    if (!f.OpenRows(N - 1, 1, true)) return false;
    f.SetStripCarrier(N - 1, kStripCarrier1, second);
    for (int row = N; row <= U - 2; ++row) f.MoveCells(row, row - 1, M, f.E - 1);
    if (!f.OpenRows(U - 2, 1, true)) return false;
    f.MoveCells(U, U - 2, M, f.E - 1);
    const int inUse = CarrierFromStrip(f.GetStrip(U - 2, kStripCarrier1));
    if (!IsCarrier(inUse)) return false;
    f.SetStripCarrier(U - 2, kStripCarrier1, second);
    for (int row = N; row <= U - 3; ++row) f.KeptCarrierSplitRow(row, 1, M + 1, f.E, inUse, second);
    return true;
}

}  // namespace korvane

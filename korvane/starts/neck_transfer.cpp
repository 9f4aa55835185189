// The necks closed by transfers instead of waste knitting (mode 7): the base of the neck
// is moved to the back and front and knitted off over 21 rows opened under the neck.

#include <algorithm>

#include "korvane/document/korvane_doc.h"
#include "korvane/document/strip_carriers.h"
#include "korvane/starts/neck_frame.h"
#include "korvane/starts/neck_openings.h"
#include "ulmo/model/stitch_codes.h"

namespace korvane {

namespace {

constexpr int kStripSingleRow = 73;  // 1 or 2 on the single rows of the sequence
constexpr uint8_t kTransferTuck = 4;       // "前吊目"
constexpr uint8_t kTransferToBack = 100;   // "翻针至后"

int BaseRemainder(const NeckFrame& f) { return f.info.baseWidth % 2; }
int HalfBase(const NeckFrame& f) { return (f.info.baseWidth + 1) / 2; }

// The last column of the piece counted from L0.
int PieceEnd(const NeckFrame& f) { return f.L0 + f.info.width - 1; }

// First non-empty column of the row's left part from L0; L0 when none.
int LeftStart(const NeckFrame& f, int row) {
    const int found = f.FirstAny(row, f.L0 + 1, f.M) - 1;
    return found <= f.M - 1 ? found : f.L0;
}

// Plane 0's columns first … last of row `to` take those of row `from`.
void TakeCells(NeckFrame& f, int to, int from, int first, int last) {
    for (int column = first; column <= last; ++column) f.Put(column, to, f.Get(column, from));
}

// The 21 rows that close the base, opened at N − 1.
bool WriteClosing(NeckFrame& f) {
    const int N = f.N, c0 = f.M - HalfBase(f);
    if (!f.OpenRows(N - 1, 21, true)) return false;
    f.PutNeedles(N - 1, c0 + 1, c0 + 1, kTransferToBack);
    f.PutNeedles(N, c0 + 1, c0 + 10, ZtStitch::kBackNoSelect);
    f.PutNeedles(N + 1, c0 + 1, c0 + 1, ZtStitch::kTransferToFront);
    f.PutNeedles(N + 2, c0 + 1, c0 + 10, ZtStitch::kBackNoSelect);
    for (int row = N + 3; row <= N + 15; ++row) f.PutBase(row, ZtStitch::kFrontKnitNoLink);
    for (int row = N - 1; row <= N + 15; ++row) f.SetStrip(row, kStripCarrier1, 1);
    for (int row = N + 16; row <= N + 17; ++row) {
        f.PutBase(row, ZtStitch::kFrontDrop);
        f.SetStrip(row, kStripCarrier1, 0);
    }
    const int tuck = f.M + HalfBase(f) - BaseRemainder(f);
    f.Put(tuck, N + 18, kTransferTuck);
    for (int column = tuck - 10; column < tuck; ++column)
        f.Put(column, N + 18, ZtStitch::kBackNoSelect);
    f.SetStrip(N + 18, kStripCarrier1, 1);
    f.SetStrip(N + 18, kStripSingleRow, 2);
    for (const int column : {39, 43, 47}) f.SetStrip(N - 2, column, f.GetStrip(N - 3, column));
    f.VNeckSections(N - 1, 17);
    f.VNeckSections(N + 18, 1);
    return true;
}

// Rows first … last: split rows whose left part (from L0) knits with `left` and whose
// right part (after column M) with `right`.
void TransferSplitRows(NeckFrame& f, int first, int last, int left, int right) {
    const int M = f.M, end = PieceEnd(f);
    for (int row = first; row <= last; ++row) f.KeptCarrierSplitRow(row, f.L0 + 1, M + 2, end + 1, left, right);
}

// Moves the left part (L0 … M − 1) of each of `count` rows from `first` down from the
// row above.
void LowerLeftPart(NeckFrame& f, int first, int count) {
    for (int row = first; row < first + count; ++row) f.MoveCells(row + 1, row, f.L0, f.M - 1);
}

}  // namespace

bool MakeTransferNeck(CKorvaneDoc& doc, const PieceResult& made, int piece, int x, int y) {
    NeckFrame f(doc, piece, x, y, made.settings);
    if (!f.HasNeck()) return true;
    if (!f.Fits()) return false;
    const uint8_t inUseStrip = f.GetStrip(f.N - 1, kStripCarrier1);
    const int inUse = CarrierFromStrip(inUseStrip);
    const int second = f.settings.secondYarn;
    if (!IsCarrier(inUse) || !IsCarrier(second)) return false;
    const int N = f.N, Z = f.Z, M = f.M, W = HalfBase(f), c0 = M - W, end = PieceEnd(f);

    int n = N, z = Z;
    if (f.info.neckRow % 2 == 0) {
        for (int column = c0; column < c0 + f.info.baseWidth; ++column) f.Put(column, N - 1, 1);
        ++n;
        --z;
    }
    int t = n + z - 1;
    if (z % 2 != 0) {
        f.DeleteRow(t - 1);
    } else {
        t = n + z;
    }
    if (!f.OpenRows(t - 1, 3, true)) return false;
    for (const int row : {t - 1, t + 1}) {
        f.SetStrip(row, kStripCarrier1, 0);
        f.SetStrip(row, kStripCarrier2, 1);
    }
    f.SetStrip(t, kStripCarrier1, inUseStrip);
    f.SetStrip(t, kStripCarrier2, 0);
    f.SetStrip(t - 1, kStripSingleRow, 1);
    const int from = LeftStart(f, t - 2);
    TakeCells(f, t - 1, t + 3, M + W - BaseRemainder(f) - 10, end);
    TakeCells(f, t, t + 2, from, end);
    TakeCells(f, t + 1, t + 3, from, end);
    for (int column = f.L0; column <= from - 1; ++column) f.Put(column, t + 2, 0);

    if (!f.OpenRows(t - 2, 1, true)) return false;
    f.MoveCells(t - 1, t - 2, f.L0, M - 1);
    f.SetStrip(t - 2, kStripCarrier1, 0);
    f.SetStripCarrier(t - 2, kStripCarrier2, second);

    if (!WriteClosing(f)) return false;
    LowerLeftPart(f, N + 19, Z - 2);
    f.SetStrip(N + 19, kStripCarrier1, 0);
    f.SetStripCarrier(N + 19, kStripCarrier2, second);
    TransferSplitRows(f, N + 20, N + Z + 16, second, inUse);
    return true;
}

bool MakeTransferNeck1(CKorvaneDoc& doc, const PieceResult& made, int piece, int x, int y) {
    NeckFrame f(doc, piece, x, y, made.settings);
    if (!f.HasNeck()) return true;
    if (!f.Fits()) return false;
    const int second = f.settings.secondYarn;
    if (!IsCarrier(second)) return false;
    const int N = f.N, U = f.U, Z = f.Z, M = f.M, W = HalfBase(f), end = PieceEnd(f);

    // The top: three rows over the body, the strip rows of the top body row above it.
    if (!f.OpenRows(U - 1, 2, true) || !f.OpenRows(U - 1, 1)) return false;
    const int from = LeftStart(f, U - 2);
    f.MoveCells(U - 2, U - 1, from, M - 1);
    TakeCells(f, U, U + 2, M + W - BaseRemainder(f) - 10, end);
    f.SetStrip(U, kStripSingleRow, 1);
    TakeCells(f, U + 1, U + 3, from, end);
    for (int column = f.L0; column <= from - 1; ++column) f.Put(column, U + 2, 0);

    const uint8_t inUseStrip = f.GetStrip(N - 2, kStripCarrier1);
    const int inUse = CarrierFromStrip(inUseStrip);
    if (!IsCarrier(inUse)) return false;
    if (!WriteClosing(f)) return false;
    LowerLeftPart(f, N + 19, Z);
    TransferSplitRows(f, N + 20, N + Z + 17, inUse, second);
    f.SetStripCarrier(N + Z + 18, kStripCarrier1, second);
    f.SetStripCarrier(N + Z + 19, kStripCarrier1, second);

    // A second transfer group at the right end of the neck's first row.
    const int lastNeedle = f.LastAny(N - 2, 1, f.grids.width);
    const int last = lastNeedle >= 1 ? lastNeedle - 1 : f.grids.width - 1;
    if (!f.OpenRows(N - 2, 4, true)) return false;
    f.Put(last - 1, N - 2, kTransferToBack);
    for (int column = last - 9; column <= last; ++column) {
        f.Put(column, N - 1, ZtStitch::kBackNoSelect);
        f.Put(column, N + 1, ZtStitch::kBackNoSelect);
    }
    f.Put(last - 1, N, ZtStitch::kTransferToFront);
    for (int row = N - 2; row <= N + 1; ++row) f.CarrierOnFirst(row, second);
    return true;
}

}  // namespace korvane

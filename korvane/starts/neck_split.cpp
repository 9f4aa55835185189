// The split necks of modes 3 and 13: the shoulders knitted by two carriers side by side
// in split rows, or one after the other in alternating blocks.

#include <algorithm>

#include "korvane/document/korvane_doc.h"
#include "korvane/shaping/piece_result.h"
#include "korvane/shaping/shape_tables.h"
#include "korvane/starts/neck_blocks.h"
#include "korvane/starts/neck_frame.h"
#include "korvane/starts/neck_openings.h"
#include "ulmo/model/stitch_codes.h"

namespace korvane {

namespace {

// The top body row r below the tail: ties in the gap between the shoulders where the
// first tail row has back stitches, and the 8, 0, 9, 0 … pattern under the left overhang.
void TieTopRow(NeckFrame& frame, const PieceResult& made, int r) {
    // LastStitch and FirstStitch count needles from 1, while Get and Put take columns from 0,
    // hence the n - 1 below. A back stitch above needle 45 puts a back stitch on needle 45 of row
    // r and a front stitch on needle 47, unless 47 already belongs to the right shoulder.
    const int lastLeft = frame.LastStitch(r, 1, frame.M);
    const int firstRight = frame.FirstStitch(r, frame.M + 1, frame.grids.width);
    for (int n = lastLeft + 1; n < firstRight; ++n) {
        if (frame.Get(n - 1, r + 1) != ZtStitch::kBackKnitNoLink) continue;
        frame.Put(n - 1, r, ZtStitch::kBackKnitNoLink);
        if (n + 2 < firstRight) frame.Put(n + 1, r, ZtStitch::kFrontKnitNoLink);
    }
    if (made.geometry.tailLeft.empty()) return;
    const int from = frame.x + made.geometry.tailLeft.front().x - 1;
    const int overhang = made.spec.overhang[0];
    for (int q = 0; q < overhang; ++q) {
        // Even places alternate front and back, and odd places stay empty, except that an even
        // overhang ends on a back stitch. An overhang of 6 gives front, 0, back, 0, front, back.
        uint8_t code = q % 2 == 1         ? 0
                       : (q / 2) % 2 == 0 ? ZtStitch::kFrontKnitNoLink
                                          : ZtStitch::kBackKnitNoLink;
        if (q == overhang - 1 && q % 2 == 1) code = ZtStitch::kBackKnitNoLink;
        frame.Put(from + q, r, code);
        frame.Put(from + q, r + 1, code);
    }
}

}  // namespace

// gauze1 knits the right shoulder and SecondCarrier the left. With k at 0 both shoulders share
// split rows, otherwise they alternate in blocks. A false result can come after rows were opened
// or deleted, so it does not mean that the canvas is unchanged.
bool MakeSplitNeck(CKorvaneDoc& doc, const PieceResult& made, int piece, int x, int y) {
    NeckFrame f(doc, piece, x, y, made.settings);
    if (!f.HasNeck()) return true;
    if (!f.Fits()) return false;
    const int right = f.settings.gauze1;
    const int left = f.SecondCarrier();
    if (!IsCarrier(left) || !IsCarrier(right)) return false;
    const int N = f.N, U = f.U, M = f.M;

    if (f.k == 0 && !f.OpenRows(N - 1, 1, true)) return false;
    // The row just opened at N - 1 pushed the top body row up by one, so it is found at U - 1
    // instead of U - 2.
    const int r = f.k == 0 ? U - 1 : U - 2;
    if (r > 0 && r < f.grids.height) f.FillShoulderStep(r);
    if (IsFreeTail(f.info.tailMode)) {
        f.DeleteRow(r);
    } else {
        TieTopRow(f, made, r);
    }
    const int subMode = f.SystemsSubMode();
    if (f.k == 0) {
        f.CarrierOnFirst(N - 1, right);
        // Split rows keep both strip carriers at 0, because BindLeft and BindRight bind the
        // carriers to the cells further down.
        for (int row = N; row <= U - 3; ++row) {
            f.SetStrip(row, kStripKnitType, ZtKnit::kVNeck);
            f.SetStrip(row, kStripSubMode, static_cast<uint8_t>(subMode));
            f.SetStrip(row, kStripCarrier1, 0);
            f.SetStrip(row, kStripCarrier2, 0);
        }
        f.CarrierBySystems(U - 2, left);
    }
    // The gap between the shoulders is measured before the blocks or the lowering of the right
    // part rearrange row N; the neck base is built from these values at the end.
    const int s = f.LastStitch(N, 1, M) + 1;
    const int e = f.FirstStitch(N, M, f.grids.width) - 1;

    if (f.k > 0) {
        // The remainder is rounded down to an even number of rows: Z = 23 and k = 4 give 5 whole
        // blocks and 3 rows over, of which rest keeps 2.
        const int whole = f.Z / f.k;
        const int rest = (f.Z - f.k * whole) / 2 * 2;
        if (!f.ShoulderBlocks(NeckBlocks(whole, f.k, rest), [&](int row) { f.CarrierBySystems(row, left); },
                              [&](int row) { f.CarrierOnFirst(row, right); }))
            return false;
        return AddNeckBaseBlock(f, s, e, N, left, false, f.S);
    }
    // The right part drops one row into the row opened at N - 1. Going upwards, each row is read
    // before the next step overwrites it; downwards, the top row would be copied all the way down.
    for (int row = N; row <= U - 2; ++row) f.MoveCells(row, row - 1, M, f.E - 2);
    f.EvenShoulderTurns(N, U - 2);
    for (int row = N; row <= U - 3; ++row) {
        f.BindLeft(row, left);
        f.BindRight(row, right);
        f.SplitRow(row, subMode, left, right);
    }
    return AddNeckBaseBlock(f, s, e, N, right, true, f.S);
}

// Here gauze1 knits the left shoulder and secondYarn the right, and in split rows the right part
// is raised instead of lowered. That leaves row N - 1 to the left shoulder and the newly opened
// top row to the right.
bool MakeSplitNeckSecondYarn(CKorvaneDoc& doc, const PieceResult& made, int piece, int x, int y) {
    NeckFrame f(doc, piece, x, y, made.settings);
    if (!f.HasNeck()) return true;
    if (!f.Fits()) return false;
    const int left = f.settings.gauze1;
    const int right = f.settings.secondYarn;
    if (!IsCarrier(left) || !IsCarrier(right)) return false;
    const int N = f.N, U = f.U, M = f.M, width = f.grids.width;
    const int s = f.LastStitch(N - 1, 1, M) + 1;
    const int e = f.FirstStitch(N - 1, M, width) - 1;

    if (f.k > 0) {
        // Rounding up and taking one block off keeps the last block between 1 and k rows for a
        // positive Z: Z = 10 and k = 4 give two blocks of 4 and a rest of 2, Z = 8 gives one block
        // of 4 and a rest of 4.
        const int count = (f.Z + f.k - 1) / f.k;
        const int rest = f.Z - f.k * (count - 1);
        if (!f.ShoulderBlocks(NeckBlocks(count - 1, f.k, rest), [&](int row) { f.CarrierOnFirst(row, left); },
                              [&](int row) { f.CarrierOnFirst(row, right); }))
            return false;
    } else {
        if (!f.OpenRows(U - 1, 1)) return false;
        // Raising the cells has to run from the top down, so that row + 1 has already been moved
        // on when it is overwritten.
        for (int row = U - 2; row >= N - 1; --row) f.MoveCells(row, row + 1, M, f.E - 2);
        const int subMode = f.SystemsSubMode();
        for (int row = N; row <= U - 1; ++row) {
            // FirstAny answers with a column past the range when it finds nothing. Only rows with
            // both parts become split rows; a row with one part gets that side's carrier as a
            // plain row, and an empty row keeps its strip.
            const bool hasLeft = f.FirstAny(row, 1, M) <= M;
            const bool hasRight = f.FirstAny(row, M + 1, width) <= width;
            if (hasLeft && hasRight) {
                f.BindLeft(row, left);
                f.BindRight(row, right);
                f.SetStrip(row, kStripKnitType, ZtKnit::kVNeck);
                f.SetStrip(row, kStripSubMode, static_cast<uint8_t>(subMode));
                f.SetStrip(row, kStripCarrier1, 0);
                f.SetStrip(row, kStripCarrier2, 0);
            } else if (hasLeft || hasRight) {
                f.CarrierOnFirst(row, hasLeft ? left : right);
                f.SetStrip(row, kStripKnitType, 0);
                f.SetStrip(row, kStripSubMode, 0);
            }
        }
    }
    return AddNeckBaseStrip(f, s, e, N - 1, true, f.S);
}

bool MakeShoulderNeck(CKorvaneDoc& doc, const PieceResult& made, int piece, int x, int y) {
    NeckFrame f(doc, piece, x, y, made.settings);
    if (!f.HasNeck()) return true;
    if (!f.Fits()) return false;
    int first = f.settings.gauze1;
    int second = f.settings.secondYarn;
    bool swapped = false;
    if (f.S == 2 && IsCarrier(f.settings.gauze2)) {
        second = f.settings.gauze2;
    } else if (IsCarrier(second) && doc.GauzeStartSides()[static_cast<size_t>(second - 1)] != 0) {
        std::swap(first, second);
        swapped = true;
    }
    if (!IsCarrier(first) || !IsCarrier(second)) return false;
    const int N = f.N, U = f.U, M = f.M, width = f.grids.width;
    // Read before the row is opened, since index N - 1 is a different row afterwards.
    int s0 = 0, e0 = 0;
    if (f.info.baseWidth > 2) {
        s0 = f.LastStitch(N - 1, 1, M);
        e0 = f.FirstStitch(N - 1, M + 1, width);
    }
    f.SetStrip(N - 1, kStripCarrier1, 0);
    f.SetStripCarrier(N - 1, kStripCarrier2, second);
    if (!f.OpenRows(N - 1, 1, true)) return false;
    // The left part is lowered through row F, so rows N to F - 1 hold both shoulders and row F
    // only the right one, which is why first alone knits it.
    const int F = swapped ? U - 1 : U - 2;
    for (int row = N; row <= F; ++row) f.MoveCells(row, row - 1, 0, M - 1);
    for (int row = N; row <= F - 1; ++row) {
        f.BindColumns(row, 0, M - 1, second);
        f.BindColumns(row, M, f.E - 2, first);
        f.SplitRow(row, 1, second, first);
    }
    if (swapped) {
        f.CarrierOnFirst(U - 1, first);
    } else {
        f.CarrierOnFirst(U - 2, first);
        const int lastLeft = f.LastStitch(U - 1, 1, M);
        const int firstRight = f.FirstStitch(U - 1, M + 1, width);
        // Without the swap, row U - 1 stays above the split rows, and its gap between the
        // shoulders is filled from the row above.
        for (int n = lastLeft + 1; n < firstRight; ++n) f.Put(n - 1, U - 1, f.Get(n - 1, U));
    }
    const ShapeRowList& vneckLeft = doc.GetShapePiece(piece).vneck[0];
    const int rows = GetShoulderRows(vneckLeft);
    const int needles = GetShoulderNeedles(vneckLeft);
    // The base starts above the shoulder's own rows and reaches needles - 1 further on each side:
    // s0 = 40 and e0 = 61 with 3 needles give 38 to 63.
    return AddNeckBaseBlock(f, s0 - needles + 1, e0 + needles - 1, N + rows, second, false, f.S);
}

}  // namespace korvane

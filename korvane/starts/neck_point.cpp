// The necks without waste knitting: the staggered neck of mode 6 (shoulder blocks only),
// the point neck of mode 9 (closed by a V point) and the shoulder-only neck of mode 10.

#include <algorithm>

#include "korvane/document/korvane_doc.h"
#include "korvane/shaping/piece_result.h"
#include "korvane/starts/neck_blocks.h"
#include "korvane/starts/neck_frame.h"
#include "korvane/starts/neck_openings.h"
#include "ulmo/model/stitch_codes.h"

namespace korvane {

bool MakeStaggeredNeck(CKorvaneDoc& doc, const PieceResult& made, int piece, int x, int y) {
    NeckFrame f(doc, piece, x, y, made.settings);
    if (!f.HasNeck()) return true;
    if (!f.Fits()) return false;
    const int left = f.settings.gauze1, right = f.settings.secondYarn;
    if (!IsCarrier(left) || !IsCarrier(right)) return false;
    // Blocks of 2 × Rollers rows whatever NECK_SPRT says, but never below 2.
    const int h = std::max(2, 2 * f.settings.rollers);
    // h is even, so rounding Z down loses no whole block, and an odd row stays in the remainder: Z
    // = 15 with h = 4 gives three whole blocks and a last one of 3 rows.
    const int whole = (f.Z / 2 * 2) / h;
    return f.ShoulderBlocks(NeckBlocks(whole, h, f.Z - whole * h), [&](int row) { f.CarrierOnFirst(row, left); },
                            [&](int row) { f.CarrierBySystems(row, right); });
}

// Settles which carrier knits which shoulder, measures the base gap, then rearranges the shoulders
// in blocks (k > 0) or split rows (k = 0) and closes the gap. When the carriers are swapped the
// base sits one row lower, at N − 1; the blocks, the opened row and the V point must agree on
// that.
bool MakePointNeck(CKorvaneDoc& doc, const PieceResult& made, int piece, int x, int y) {
    NeckFrame f(doc, piece, x, y, made.settings);
    if (!f.HasNeck()) return true;
    if (!f.Fits()) return false;
    int left = f.SecondCarrier();
    int right = f.settings.gauze1;
    // IsCarrier has to be tested before the lookup, because the side table is indexed by carrier −
    // 1 and a yarn of 0 would read outside it.
    const bool swapped = !(f.S == 2 && IsCarrier(f.settings.gauze2)) && IsCarrier(f.settings.secondYarn) &&
                         doc.GauzeStartSides()[static_cast<size_t>(f.settings.secondYarn - 1)] != 0;
    if (swapped) std::swap(left, right);
    if (!IsCarrier(left) || !IsCarrier(right)) return false;
    const int N = f.N, U = f.U, M = f.M, width = f.grids.width;

    int t = U - 2;
    if (f.k == 0 && !swapped) {
        // The top body row is doubled; the lower copy keeps only the left shoulder.
        if (!f.OpenRows(U - 2, 1)) return false;
        for (int plane = 0; plane < kPlaneCount; ++plane)
            for (int column = 0; column < width; ++column)
                f.Put(column, U - 2, f.Get(column, U - 1, plane), plane);
        f.CarrierBySystems(U - 2, left);
        for (int plane = 0; plane < kPlaneCount; ++plane)
            for (int column = M; column <= f.E - 1; ++column) f.Put(column, U - 2, 0, plane);
        t = U - 1;
    }
    if (!swapped) {
        // Fills the empty run around M from the row above, outwards until a filled cell is met.
        // With cells 38 to 44 empty and M = 41, the first loop takes 41 down to 38 and the second
        // 42 to 44.
        for (int column = M; column >= 0 && f.Get(column, t) == 0; --column) f.Put(column, t, f.Get(column, t + 1));
        for (int column = M + 1; column < width && f.Get(column, t) == 0; ++column)
            f.Put(column, t, f.Get(column, t + 1));
    }
    // Measured before the shoulders are rearranged: when swapped, the k = 0 branch opens a row at
    // N − 1, the very row read here.
    const int s = f.LastStitch(N - 1, 1, M) + 1;
    const int e = f.FirstStitch(N - 1, M + 1, width) - 1;

    if (f.k > 0) {
        f.FillShoulderStep(U - 2);
        const int rows = swapped ? f.Z : f.Z - 2;
        // Rounded up, so the last block holds 1 to k rows: with k = 4, 14 rows make three blocks
        // of 4 and one of 2, and 12 rows make three of 4. Zero rows would ask for −1 whole blocks,
        // hence the empty list.
        const int count = (rows + f.k - 1) / f.k;
        const std::vector<int> blocks = rows > 0 ? NeckBlocks(count - 1, f.k, rows - f.k * (count - 1))
                                                 : std::vector<int>{};
        if (!f.AlternateBlocks(swapped ? N - 1 : N, M, f.E - 1, blocks,
                               [&](int row) { f.CarrierBySystems(row, left); },
                               [&](int row) { f.CarrierOnFirst(row, right); }))
            return false;
    } else {
        const int u = swapped ? 0 : 1;
        if (!f.OpenRows(N - 1 + u, 1, true)) return false;
        // Working upwards, the left part drops one row into the row opened below it. Clearing the
        // source shows only in row U − 1, since the next pass refills each lower row: swapped
        // leaves that row to the right carrier, otherwise it keeps its left cells.
        for (int row = N + u; row <= U - 1; ++row) {
            for (int plane = 0; plane < kPlaneCount; ++plane) {
                for (int column = std::max(x - 1, 0); column <= std::min(M - 1, width - 1); ++column) {
                    f.Put(column, row - 1, f.Get(column, row, plane), plane);
                    if (swapped) f.Put(column, row, 0, plane);
                }
            }
        }
        const int a = f.FirstStitch(U - 2, 1, M), b = f.FirstStitch(U - 3, 1, M);
        // Row U − 2 is trimmed to start where the row below it does. With a = 20 and b = 23,
        // columns 20 to 22 are cleared and column 23 is taken from row U − 3.
        if (a + 1 < b) {
            for (int column = a - 1; column <= b - 2; ++column) f.Put(column, U - 2, 0);
            f.MoveCells(U - 3, U - 2, b - 1, b - 1);
        } else {
            f.MoveCells(U - 3, U - 2, M, M);
        }
        for (int row = N + u; row <= U - 2; ++row) {
            f.BindLeft(row, left);
            f.BindRight(row, right);
            f.SplitRow(row, f.SystemsSubMode(), left, right);
        }
        if (swapped) {
            f.CarrierOnFirst(U - 1, right);
        } else {
            f.CarrierBySystems(N, left);
        }
    }
    if (s < e) return AddNeckPoint(f, s, e, swapped ? N - 1 : N, swapped);
    return true;
}

bool MakeShoulderOnlyNeck(CKorvaneDoc& doc, const PieceResult& made, int piece, int x, int y) {
    NeckFrame f(doc, piece, x, y, made.settings);
    if (!f.HasNeck()) return true;
    if (!f.Fits()) return false;
    const int right = f.settings.gauze1, left = f.SecondCarrier();
    if (!IsCarrier(left) || !IsCarrier(right)) return false;
    const int N = f.N, U = f.U, M = f.M;

    // The shoulder ends: the top body row closed between the outer edges, the neck edges
    // marked.
    const PieceGeometry& g = made.geometry;
    if (!g.leftEdge.empty() && !g.rightEdge.empty()) {
        const int xl = x + g.leftEdge.back().x, xr = x + g.rightEdge.back().x;
        for (int column = xl - 1; column <= xr - 1; ++column)
            if (f.Get(column, U - 2) == 0) f.Put(column, U - 2, 1);
    }
    if (!g.neckLeftEdge.empty() && !g.neckRightEdge.empty()) {
        f.Put(x + g.neckLeftEdge.back().x - 1, U - 2, ZtStitch::kMoveOneLeft);
        f.Put(x + g.neckRightEdge.back().x - 1, U - 2, ZtStitch::kMoveOneLeft);
    }

    if (f.k == 0) {
        // Rows U − 4 and U − 3 of the right part go up by two, the lower ones by one, from the top
        // down so that none is overwritten before it is read. With U = 30, rows 26 and 27 land in
        // 28 and 29, then 25 goes to 26, and so on until N − 1 goes to N.
        if (!f.OpenRows(U - 2, 2, true)) return false;
        f.MoveCells(U - 4, U - 2, M, f.E - 2);
        f.MoveCells(U - 3, U - 1, M, f.E - 2);
        f.CarrierBySystems(U - 3, left);
        for (int row = U - 4; row >= N; --row) f.MoveCells(row - 1, row, M, f.E - 2);
        const int rightEnd = f.L0 + f.info.width;  // needle of column L0 + piece width − 1
        // Column M stays as it is: the left part ends before it, the right after it.
        for (int row = N; row <= U - 4; ++row) f.KeptCarrierSplitRow(row, f.L0 + 1, M + 2, rightEnd, left, right);
    } else {
        const int whole = f.Z / f.k;
        // Rounded down to an even number: Z = 15 with k = 4 gives three whole blocks and a last
        // one of 2 rows, so one row stays outside the blocks.
        const int rest = (f.Z - f.k * whole) / 2 * 2;
        if (!f.ShoulderBlocks(NeckBlocks(whole, f.k, rest), [&](int row) { f.CarrierBySystems(row, left); },
                              [&](int row) { f.CarrierOnFirst(row, right); }))
            return false;
    }
    f.CarrierBySystems(N - 1, left);
    return true;
}

}  // namespace korvane

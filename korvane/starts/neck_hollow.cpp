// V-necks narrower than three needles at the base (modes 4 and 14): the first narrowings,
// up to the hollow length, are knitted in alternating shoulder blocks, the rest in split
// rows.

#include "korvane/starts/neck_hollow.h"

#include <algorithm>
#include <cmath>

#include "korvane/document/korvane_doc.h"
#include "korvane/shaping/piece_result.h"
#include "korvane/starts/neck_frame.h"
#include "korvane/starts/neck_openings.h"
#include "korvane/starts/neck_pair_rows.h"

namespace korvane {

namespace {

// Whole turns of a step; a value that is not a sensible count gives none.
int WholeTurns(float turns) {
    if (!std::isfinite(turns) || std::fabs(turns) > 1.0e6F) return 0;
    return static_cast<int>(turns);
}

bool IsNarrowing(uint8_t op) { return op == 'F' || op == '-'; }

}  // namespace

int HollowBlocks(const ShapeRowList& vneckLeft, int hollowLength, int blockHeight) {
    if (vneckLeft.empty() || blockHeight < 1) return 0;
    long long width = 0, rows = 0;
    size_t stop = vneckLeft.size() - 1;
    for (size_t i = 0; i < vneckLeft.size(); ++i) {
        const tagSHAPEROW& row = vneckLeft[i];
        const int turns = WholeTurns(row.turns);
        if (turns == 0) continue;
        if (IsNarrowing(row.op)) {
            const long long grown = static_cast<long long>(row.repeat) * 2 * GetRowNeedles(&row);
            if (width + grown >= hollowLength) {
                stop = i;
                break;
            }
            width += grown;
        }
        rows += static_cast<long long>(turns) * row.rowsPerTurn * row.repeat;
    }
    const tagSHAPEROW& last = vneckLeft[stop];
    int repeats = 1;
    for (; repeats <= last.repeat; ++repeats) {
        width += 2LL * GetRowNeedles(&last);
        if (width >= hollowLength) break;
    }
    const long long L = StepRows(last) & 0xFF;
    return static_cast<int>(2 * ((rows + L * repeats + 3) / blockHeight));
}

bool MakeHollowVNeck(CKorvaneDoc& doc, const PieceResult& made, int piece, int x, int y) {
    NeckFrame f(doc, piece, x, y, made.settings);
    if (!f.HasNeck()) return true;
    if (!f.Fits()) return false;
    const int N = f.N, U = f.U, M = f.M;
    const bool oddNeck = f.info.neckRow % 2 == 1;
    int left = 0, right = 0;
    if (f.S == 2) {
        left = f.SecondCarrier();
        right = f.settings.gauze1;
    } else {
        left = oddNeck ? f.settings.gauze1 : f.settings.secondYarn;
        right = oddNeck ? f.settings.secondYarn : f.settings.gauze1;
    }
    if (!IsCarrier(left) || !IsCarrier(right)) return false;
    // Blocks of 2 × Rollers rows, never below 2.
    const int h = std::max(2, 2 * f.settings.rollers);

    f.MarkVPoint(N - 1);
    for (const int column : {39, 43, 47}) f.SetStrip(N - 1, column, f.GetStrip(N - 2, column));

    if (f.settings.neckSprt) {
        int rows = f.Z - 1;
        if (rows % 2 != 0) {
            --rows;
            if (IsFreeTail(f.info.tailMode)) {
                f.DeleteRow(U - 2);
            } else {
                f.CopyGap(U - 2, U - 1);
            }
        }
        if (rows <= 0) return true;
        const int whole = rows / h;
        return f.AlternateBlocks(N, M, f.E - 1, NeckBlocks(whole, h, rows - whole * h),
                                 [&](int row) { f.CarrierBySystems(row, left); },
                                 [&](int row) { f.CarrierOnFirst(row, right); });
    }

    // The neck's rows that its hollow knits in blocks. A neck that narrows less than the
    // hollow length is a hollow all the way up, and the measure then counts past its
    // top: the blocks stop below the top body row, an even number of rows, so that they
    // never take the tail's rows and each shoulder's carrier ends where it began.
    const int hollow = HollowBlocks(doc.GetShapePiece(piece).vneck[0], f.settings.hollowLength, h) / 2 * h;
    const int blockRows = std::min(hollow, std::max(0, f.Z - 2) / 2 * 2);
    // Each pair of blocks: the right shoulder's rows below, the left shoulder's moved up
    // above them.
    if (!f.AlternateBlocks(N, f.L0, M - 1, NeckBlocks(blockRows / h, h, blockRows % h),
                           [&](int row) { f.CarrierOnFirst(row, right); },
                           [&](int row) { f.CarrierBySystems(row, left); }))
        return false;
    const bool oneSystemOdd = f.S == 1 && oddNeck;
    // The right shoulder's rows move down one, into the last left block's row, whose right
    // part is empty. Without blocks that would be the V point's row, whose right part it
    // would overwrite: its own row is opened above the V point instead.
    const int top = U + blockRows - (oneSystemOdd ? 0 : 1);
    const int opened = blockRows == 0 && N - 1 <= top - 3 ? 1 : 0;
    if (opened != 0 && !f.OpenRows(N, 1)) return false;
    const int T = top + opened;
    const int first = N + 2 * blockRows - 1 + opened;
    for (int row = first; row <= T - 3; ++row) f.MoveCells(row + 1, row, M, f.E - 1);
    if (oneSystemOdd) {
        f.CarrierOnFirst(T - 2, left);
    } else {
        f.CarrierBySystems(T - 2, left);
        if (IsFreeTail(f.info.tailMode)) {
            f.DeleteRow(T - 1);
        } else {
            f.CopyGap(T - 1, T);
            if (!made.geometry.tailLeft.empty()) {
                const int from = x + made.geometry.tailLeft.front().x - 1;
                for (int column = from; column < from + made.spec.overhang[0]; ++column) {
                    f.Put(column, T - 1, f.Get(column, T));
                    f.Put(column, T - 2, f.Get(column, T));
                }
            }
        }
    }
    for (int row = first; row <= T - 3; ++row) {
        f.BindLeft(row, left);
        f.BindRight(row, right);
        f.SplitRow(row, f.SystemsSubMode(), left, right);
    }
    return true;
}

bool MakeHollowVNeckPairs(CKorvaneDoc& doc, const PieceResult& made, int piece, int x, int y) {
    NeckFrame f(doc, piece, x, y, made.settings);
    if (!f.HasNeck()) return true;
    if (!f.Fits()) return false;
    const NeckPairs pairs(f);
    if (!pairs.Valid()) return false;
    const int N = f.N, U = f.U, M = f.M;

    const int P = HollowBlocks(doc.GetShapePiece(piece).vneck[0], f.settings.hollowLength, 4);
    if (!f.AlternateBlocks(N - 1, f.L0, M - 1, NeckBlocks(P / 2, 4, 0), [&](int row) { pairs.PairCarriers(row); },
                           [&](int row) { pairs.GauzeCarriers(row); }))
        return false;
    const int K = N - 1 + 4 * P;
    const int T = U - 1 + 2 * P;
    if (!LiftRightPart(f, T, K + 1)) return false;
    PairedTop(pairs, K + 2, T, (T - K - 2) % 4 == 0);
    f.CarrierOnFirst(K, f.settings.gauze1);
    f.SetStrip(K + 1, kStripCarrier1, 0);
    f.SetStripCarrier(K + 1, kStripCarrier2, f.settings.gauze2);
    return true;
}

}  // namespace korvane
